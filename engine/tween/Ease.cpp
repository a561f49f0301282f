/*
 * Computes eased progress from a table that holds one "in" curve per family. EaseValue settles the
 * end points, Flash and Linear first, then turns the enum value into a table row and a shape,
 * fills in default parameters and mirrors the curve as the shape asks. The enum order and the
 * table order must therefore agree, which a static_assert checks. The name lookups scan the
 * EnumNames table in either direction.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/tween/TweenNames.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas with n = d * d, so each piece meets the next at 1. The first reaches 1 at t = 1 /
// 2.75; the second dips to 0.75 at t = 1.5 / 2.75 and is back at 1 by 2 / 2.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic oscillation around 1 for t in (0, 1], decaying as 2^(-10 t).
float ElasticOut(float t, float amplitude, float period) {
    // asin needs an argument of at most 1, so smaller amplitudes are raised to 1. The shift `s`
    // makes the sine -1 / a at t = 0, so the curve starts at 0; for a = 1 and period 0.3 it is
    // 0.075.
    float a = amplitude < 1 ? 1 : amplitude;
    float s = period / (2 * kPi) * std::asin(1 / a);
    return a * std::exp2(-10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float Flash(float t, float amplitude) {
    int legs = amplitude > 0 ? static_cast<int>(std::lround(amplitude)) : 2;
    // An amplitude such as 0.3 rounds to 0 legs and still gets one.
    if (legs < 1) legs = 1;
    float x = t * static_cast<float>(legs);
    int leg = static_cast<int>(x);
    // At t = 1 `x` equals the leg count, one past the last leg, so the end value is given
    // directly. With 3 legs, t = 0.4 gives x = 1.2, which is the returning leg at 0.8.
    if (leg >= legs) return (legs % 2 == 1) ? 1.0f : 0.0f;
    float f = x - static_cast<float>(leg);
    return (leg % 2 == 0) ? f : 1 - f;
}

// Every curve family is its "in" curve; Out mirrors it (1 - in(1 - t)) and InOut runs it at double
// speed to the middle and mirrored after. The enum lists each family as In, Out, InOut, from InSine on.
enum class Shape { In, Out, InOut };

using InCurve = float (*)(float t, float amplitude, float period);

struct Family {
    Ease first;  // its In member
    InCurve in;
    // Back reads this as its overshoot, Elastic as its amplitude; the other curves ignore it.
    float amplitude = 0;  // defaults for a tween that gives none
    float period = 0;
    float inOutPeriod = 0;
    float inOutAmplitudeScale = 1;
};

float Power(float t, int n) {
    float v = t;
    for (int i = 1; i < n; ++i) v *= t;
    return v;
}

// Row i serves the three enum values from InSine + 3 * i, so a new family needs its row at the
// matching place.
constexpr Family kFamilies[] = {
    {Ease::InSine, [](float t, float, float) { return 1 - std::cos(t * kPi / 2); }},
    {Ease::InQuad, [](float t, float, float) { return Power(t, 2); }},
    {Ease::InCubic, [](float t, float, float) { return Power(t, 3); }},
    {Ease::InQuart, [](float t, float, float) { return Power(t, 4); }},
    {Ease::InQuint, [](float t, float, float) { return Power(t, 5); }},
    {Ease::InExpo, [](float t, float, float) { return std::exp2(10 * t - 10); }},
    {Ease::InCirc, [](float t, float, float) { return 1 - std::sqrt(1 - t * t); }},
    {Ease::InElastic, [](float t, float a, float p) { return 1 - ElasticOut(1 - t, a, p); }, 1, 0.3f, 0.45f},
    {Ease::InBack, [](float t, float s, float) { return (s + 1) * t * t * t - s * t * t; }, kBackOvershoot, 0,
     0, 1.525f},
    {Ease::InBounce, [](float t, float, float) { return 1 - OutBounce(1 - t); }},
};

constexpr bool FamiliesFollowTheEnum() {
    for (size_t i = 0; i < std::size(kFamilies); ++i)
        if (static_cast<int>(kFamilies[i].first) != static_cast<int>(Ease::InSine) + 3 * static_cast<int>(i))
            return false;
    // Also proves that the last family ends right before Flash, so no enum value between them
    // lacks a row.
    return static_cast<int>(Ease::InOutBounce) + 1 == static_cast<int>(Ease::Flash);
}
static_assert(FamiliesFollowTheEnum(), "each family is In, Out, InOut in the enum, in table order");

}  // namespace

float EaseValue(Ease ease, float t, float amplitude, float period) {
    if (!(t > 0)) return 0;  // NaN too
    if (ease == Ease::Flash) return Flash(t > 1 ? 1 : t, amplitude);
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // InOutQuad is 5 past InSine: 5 / 3 picks row 1 (Quad) and 5 % 3 picks InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Family& family = kFamilies[static_cast<size_t>(index / 3)];
    const Shape shape = static_cast<Shape>(index % 3);
    float a = amplitude > 0 ? amplitude : family.amplitude;
    float p = period > 0 ? period : shape == Shape::InOut ? family.inOutPeriod : family.period;
    // This scales an amplitude given by the caller as well as the default; Back goes from 1.70158
    // to about 2.595.
    if (shape == Shape::InOut) a *= family.inOutAmplitudeScale;
    switch (shape) {
        case Shape::In:
            return family.in(t, a, p);
        case Shape::Out:
            return 1 - family.in(1 - t, a, p);
        case Shape::InOut:
            // Both halves meet at 0.5. InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
            return t < 0.5f ? family.in(2 * t, a, p) / 2 : 1 - family.in(2 - 2 * t, a, p) / 2;
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [name, value] : EnumNames<Ease>::values)
        if (value == ease) return name;
    return "Linear";
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [n, value] : EnumNames<Ease>::values)
        if (name == n) return value;
    return std::nullopt;
}

}  // namespace engine
