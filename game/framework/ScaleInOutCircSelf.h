#pragma once

#include "engine/scene/Component.h"

namespace game {

// Scales its object between 1 and `endValue` with in-out circular easing.
class ScaleInOutCircSelf : public engine::Component {
public:
    float endValue = 0;
    float duration = 1;

    void OnEnable() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
