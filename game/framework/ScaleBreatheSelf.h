#pragma once

#include "engine/scene/Component.h"

namespace game {

// Breathes its object's scale between `deltaFactor` and `targetScale`.
class ScaleBreatheSelf : public engine::Component {
public:
    float deltaFactor = 0.8f;
    float duration = 0.5f;
    float targetScale = 0.9f;

    void OnEnable() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
