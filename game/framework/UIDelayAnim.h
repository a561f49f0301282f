#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// Hides its panel and keeps it from catching taps for `delayTime` seconds after every activation (0: one
// frame), then shows it.
class UIDelayAnim : public engine::Component {
public:
    float delayTime = 0;
    engine::Ref<engine::CanvasGroup> canvasGroup;  // on its own object, added when missing

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Reveal(float seconds);
};

}  // namespace game
