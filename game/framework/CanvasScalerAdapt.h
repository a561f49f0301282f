#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class CanvasScaler;
}

namespace game {

// On its first frame, matches the canvas to the screen's shape: a tall phone screen (width over height
// at most 0.6666667) takes `phoneMatchWidthOrHeight`, any other `padMatchWidthOrHeight`.
class CanvasScalerAdapt : public engine::Component {
public:
    static constexpr float kPhoneAspect = 0.6666667f;

    engine::Ref<engine::CanvasScaler> canvasScaler;
    float padMatchWidthOrHeight = 0.5f;
    float phoneMatchWidthOrHeight = 0;

    void Start() override;
    void Describe(engine::FieldVisitor& v) override;
};

}  // namespace game
