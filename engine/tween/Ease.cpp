#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/tween/TweenNames.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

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
    float a = amplitude < 1 ? 1 : amplitude;
    float s = period / (2 * kPi) * std::asin(1 / a);
    return a * std::exp2(-10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float Flash(float t, float amplitude) {
    int legs = amplitude > 0 ? static_cast<int>(std::lround(amplitude)) : 2;
    if (legs < 1) legs = 1;
    float x = t * static_cast<float>(legs);
    int leg = static_cast<int>(x);
    if (leg >= legs) return (legs % 2 == 1) ? 1.0f : 0.0f;
    float f = x - static_cast<float>(leg);
    return (leg % 2 == 0) ? f : 1 - f;
}

}  // namespace

float EaseValue(Ease ease, float t, float amplitude, float period) {
    if (!(t > 0)) return 0;  // NaN too
    if (ease == Ease::Flash) return Flash(t > 1 ? 1 : t, amplitude);
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo:
            return std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InElastic: {
            float p = period > 0 ? period : 0.3f;
            return 1 - ElasticOut(1 - t, amplitude, p);
        }
        case Ease::OutElastic: {
            float p = period > 0 ? period : 0.3f;
            return ElasticOut(t, amplitude, p);
        }
        case Ease::InOutElastic: {
            float p = period > 0 ? period : 0.45f;
            return t < 0.5f ? (1 - ElasticOut(1 - 2 * t, amplitude, p)) / 2
                            : (ElasticOut(2 * t - 1, amplitude, p) + 1) / 2;
        }
        case Ease::InBack: {
            float s = amplitude > 0 ? amplitude : kBackOvershoot;
            return (s + 1) * t * t * t - s * t * t;
        }
        case Ease::OutBack: {
            float s = amplitude > 0 ? amplitude : kBackOvershoot;
            float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            float s = (amplitude > 0 ? amplitude : kBackOvershoot) * 1.525f;
            if (t < 0.5f) {
                float u = 2 * t;
                return u * u * ((s + 1) * u - s) / 2;
            }
            float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash:
            break;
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
