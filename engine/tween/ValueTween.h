#pragma once

#include <cmath>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace detail {
inline float TweenAdd(float a, float b) {
    return a + b;
}
inline Vector2 TweenAdd(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 TweenAdd(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color TweenAdd(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float TweenSub(float a, float b) {
    return a - b;
}
inline Vector2 TweenSub(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector3 TweenSub(Vector3 a, Vector3 b) {
    return a - b;
}
inline Color TweenSub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline float TweenMul(float a, float s) {
    return a * s;
}
inline Vector2 TweenMul(Vector2 a, float s) {
    return a * s;
}
inline Vector3 TweenMul(Vector3 a, float s) {
    return a * s;
}
inline Color TweenMul(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

// An angle difference brought into (-180, 180].
inline float ShortestAngle(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
}  // namespace detail

// Reads and writes a value through a getter and a setter.
template <class T>
struct FunctionAccess {
    std::function<T()> get;
    std::function<void(T)> set;
    T Get() const { return get(); }
    void Set(T v) const { set(v); }
    void Release() {
        get = nullptr;
        set = nullptr;
    }
};

// A value read at start and written on every step through `Access` (Get, Set, Release).
template <class T, class Access = FunctionAccess<T>>
class ValueTween : public TweenCore {
public:
    ValueTween(Access access, T to, double duration) : access_(std::move(access)), to_(to) {
        duration_ = duration;
    }

    void Release() override {
        TweenCore::Release();
        access_.Release();
    }

protected:
    void Startup() override {
        start_ = access_.Get();
        end_ = relative_ ? detail::TweenAdd(start_, to_) : to_;
        change_ = detail::TweenSub(end_, start_);
    }

    void Apply(double eased, int leg, bool) override {
        int increments = loopType_ == LoopType::Incremental ? leg : 0;
        if (increments == 0 && eased == 1) {
            access_.Set(end_);  // exact, whatever the rounding of start + change
        } else if (increments == 0 && eased == 0) {
            access_.Set(start_);
        } else {
            access_.Set(
                detail::TweenAdd(start_, detail::TweenMul(change_, static_cast<float>(eased + increments))));
        }
    }

    Access access_;
    T to_{};
    T start_{};
    T end_{};
    T change_{};
};

// Euler angles with a rotate mode (see RotateMode in Tweens.h).
template <class Access>
class RotateTween final : public ValueTween<Vector3, Access> {
public:
    enum class Mode { Fast, FastBeyond360, LocalAxisAdd };

    RotateTween(Access access, Vector3 to, double duration, Mode mode)
        : ValueTween<Vector3, Access>(std::move(access), to, duration), mode_(mode) {}

protected:
    void Startup() override {
        Vector3 start = this->access_.Get();
        Vector3 end = (this->relative_ || mode_ == Mode::LocalAxisAdd) ? start + this->to_ : this->to_;
        if (mode_ == Mode::Fast) {
            // Start from the equivalent angles nearest the end, so each turns the short way and the
            // end is exactly the angles asked for.
            Vector3 d{detail::ShortestAngle(end.x - start.x), detail::ShortestAngle(end.y - start.y),
                      detail::ShortestAngle(end.z - start.z)};
            start = end - d;
        }
        this->start_ = start;
        this->end_ = end;
        this->change_ = end - start;
    }

private:
    Mode mode_;
};

}  // namespace engine
