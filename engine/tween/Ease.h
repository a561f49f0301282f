#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easing curves: map a tween's progress in [0, 1] to the eased progress (0 at 0, 1 at 1; Elastic and
// Back overshoot in between).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // Runs back and forth between 0 and 1, `amplitude` legs in all (default 2: there and back), so it
    // ends at 1 for an odd count and at 0 for an even one.
    Flash,
};

// The ease of a tween that sets none. Sequences default to Linear.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for `t` (clamped to [0, 1]). `amplitude` is the overshoot of Back (default 1.70158),
// the amplitude of Elastic (default 1) or the leg count of Flash; `period` is the period of Elastic
// (default 0.3, 0.45 for InOutElastic). Zero or less means the default.
float EaseValue(Ease ease, float t, float amplitude = 0, float period = 0);

// "InOutSine" and back.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
