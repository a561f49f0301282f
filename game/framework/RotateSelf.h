#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNames.h"

namespace game {

// Turns its object a full circle every `speed` seconds, `time` times (-1: without end), from its first
// frame.
class RotateSelf : public engine::Component {
public:
    engine::RotateMode rotateMode = engine::RotateMode::FastBeyond360;
    float speed = 3;
    int time = -1;
    engine::Ease ease = engine::Ease::Linear;

    void Start() override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
