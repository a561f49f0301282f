#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNames.h"

namespace game {

// Swings its object between +deltaZ and -deltaZ degrees about z.
class RotateZSelf : public engine::Component {
public:
    float deltaZ = 30;
    float duration = 2;
    engine::Ease ease = engine::Ease::Linear;

    void OnEnable() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
