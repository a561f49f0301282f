#pragma once

#include "game/framework/TweenModifierType.h"

namespace game {

// A back-and-forth slide of the animated object: one leg takes `duration` seconds and ends at the world
// coordinate `endValue`.
struct FrameAnimationTweenModifier {
    TweenModifierType type = TweenModifierType::movex_yoyo;
    float duration = 0;
    float endValue = 0;
};

}  // namespace game
