/*
 * Moves a vector along straight lines between random waypoints around its starting value. Startup
 * reads that value and draws the waypoints once; Apply only interpolates between them and writes
 * the result through the setter. The same progress therefore gives the same offset until Startup
 * runs again.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

ShakeTween::ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, double duration,
                       Vector3 strength, int vibrato, float randomness, bool fadeOut, bool uniform)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(vibrato),
      randomness_(randomness),
      fadeOut_(fadeOut),
      uniform_(uniform) {
    duration_ = duration;
    ease_ = Ease::Linear;
}

void ShakeTween::Release() {
    TweenCore::Release();
    getter_ = nullptr;
    setter_ = nullptr;
}

void ShakeTween::Startup() {
    origin_ = getter_();
    // Vibrato counts waypoints per second: 10 over 0.5 s gives 5. At least one is made, even for a
    // zero vibrato or duration.
    const int count = std::max(1, static_cast<int>(std::lround(std::max(0, vibrato_) * duration_)));
    // 0: even swings back and forth; 1 (randomness 180): sizes anywhere in [0, 1], directions at random.
    const float spread = std::clamp(std::isfinite(randomness_) ? randomness_ : 0.0f, 0.0f, 180.0f) / 180.0f;
    const int axes = uniform_ ? 1 : 3;
    float sign[3];
    for (int a = 0; a < axes; ++a) sign[a] = (spread > 0 && Random::Value() < 0.5f) ? 1.0f : -1.0f;
    offsets_.assign(static_cast<size_t>(count), Vector3{});
    for (int i = 0; i < count; ++i) {
        float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        float v[3];
        for (int a = 0; a < axes; ++a) {
            // The sign flips before use, so with no spread the first swing is positive. At full
            // spread it flips back half the time, which makes the direction random.
            sign[a] = -sign[a];
            if (spread > 0 && Random::Value() < spread * 0.5f) sign[a] = -sign[a];
            float size = 1.0f - (spread > 0 ? spread * Random::Value() : 0.0f);
            v[a] = sign[a] * size * fade;
        }
        if (uniform_) v[1] = v[2] = v[0];
        offsets_[static_cast<size_t>(i)] = {v[0] * strength_.x, v[1] * strength_.y, v[2] * strength_.z};
    }
}

void ShakeTween::Apply(double eased, int, bool) {
    // Both ends write the origin itself, so no offset remains.
    if (eased >= 1 || eased <= 0 || offsets_.empty()) {
        setter_(origin_);
        return;
    }
    // Segments: origin → offsets[0] → … → offsets[n-1] → origin.
    const size_t segments = offsets_.size() + 1;
    // Four waypoints make five segments; progress 0.5 gives x = 2.5, halfway from offsets_[1] to
    // offsets_[2].
    double x = eased * static_cast<double>(segments);
    // Guards the index in case the product rounds up to `segments`.
    size_t seg = std::min(static_cast<size_t>(x), segments - 1);
    float f = static_cast<float>(x - static_cast<double>(seg));
    Vector3 from = seg == 0 ? Vector3{} : offsets_[seg - 1];
    Vector3 to = seg < offsets_.size() ? offsets_[seg] : Vector3{};
    setter_(origin_ + Vector3::Lerp(from, to, f));
}

}  // namespace engine
