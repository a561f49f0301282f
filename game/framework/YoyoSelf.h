#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

// Bobs its object between where it was created and that point moved by (deltaX, deltaY).
class YoyoSelf : public engine::Component {
public:
    float deltaX = 0;
    float deltaY = 0;
    float duration = 0;
    float delay = 0;
    engine::Vector3 originPos{};  // read once, when created
    engine::Vector3 targetPos{};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
