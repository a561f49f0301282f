/*
 * Builds the tweens that game code asks for and hands them to TweenManager. Each public factory
 * picks a property or axis and calls a helper, which checks the target, wraps it in a small
 * accessor with Get and Set, and makes a core around that. Register then links the target and
 * queues the core, so the handle returned is already live and will start in the next tween pass.
 * InstallTweens connects that pass to the engine's frame.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TemplateTweens.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

// NaN, infinity and negatives become 0, which the core plays as an instant change; an infinite
// duration would never reach its end.
double SafeDuration(float duration) {
    return std::isfinite(duration) && duration > 0 ? duration : 0.0;
}

// The target is linked before the core is queued, because TweenManager finds and drops tweens by
// that link. A null target is allowed: the tween then belongs to no object, and calls by target do
// not find it.
Tween Register(std::shared_ptr<TweenCore> core, Object* target) {
    core->SetTarget(target);
    // Passes a copy of the pointer, since the handle below takes the original.
    TweenManager::Add(core);
    return Tween(std::move(core));
}

// Takes a plain pointer so that it serves both Transform and RectTransform. On failure the callers
// return an empty handle, on which chained setters do nothing. The name is used only in the log.
bool Check(const void* target, const char* name) {
    if (target) return true;
    Log::Error(std::string("Tweens::") + name + ": no target; no tween made");
    return false;
}

// Direct access to a transform's vectors (no function objects on the per-frame path).
enum class Property { Position, LocalPosition, LocalScale, EulerAngles, LocalEulerAngles };

// The pointer is raw and not checked here. It stays usable because Register links the same
// transform as the tween's target, and the core tests that link before it reads start values or
// applies a leg.
struct TransformVector {
    Transform* t;
    Property property;
    Vector3 Get() const {
        switch (property) {
            case Property::Position:
                return t->Position();
            case Property::LocalPosition:
                return t->LocalPosition();
            case Property::LocalScale:
                return t->LocalScale();
            case Property::EulerAngles:
                return t->EulerAngles();
            // Leaves the switch for the return below it, so that every path gives a value.
            case Property::LocalEulerAngles:
                break;
        }
        return t->LocalEulerAngles();
    }
    void Set(Vector3 v) const {
        switch (property) {
            case Property::Position:
                return t->SetPosition(v);
            case Property::LocalPosition:
                return t->SetLocalPosition(v);
            case Property::LocalScale:
                return t->SetLocalScale(v);
            case Property::EulerAngles:
                return t->SetEulerAngles(v);
            case Property::LocalEulerAngles:
                break;
        }
        t->SetLocalEulerAngles(v);
    }
    // Nothing to drop: the accessor owns no function objects, only a pointer and an enum.
    void Release() {}
};

// One component of a vector, leaving the others as they are at each step.
struct TransformAxis {
    TransformVector vector;
    // A pointer to member, so one type serves x, y and z; &Vector3::y picks the y component.
    float Vector3::*axis;
    float Get() const { return vector.Get().*axis; }
    void Set(float x) const {
        // Reads the whole vector afresh at each step, so MoveX and MoveY can run on one transform
        // together. Setting x to 5 on (1, 2, 3) writes (5, 2, 3); a vector saved at the start
        // would undo the other tween's changes.
        Vector3 v = vector.Get();
        v.*axis = x;
        vector.Set(v);
    }
    void Release() {}
};

// Reads and writes the field directly, with the same raw pointer rule as TransformVector.
struct AnchorVector {
    RectTransform* r;
    Vector2 Get() const { return r->anchoredPosition; }
    void Set(Vector2 v) const { r->anchoredPosition = v; }
    void Release() {}
};

struct AnchorAxis {
    RectTransform* r;
    float Vector2::*axis;
    float Get() const { return r->anchoredPosition.*axis; }
    // Writes just the one float, so a tween on the other axis is left alone with no need to read
    // the vector back.
    void Set(float x) const { r->anchoredPosition.*axis = x; }
    void Release() {}
};

// Shared by the moves and scales that change all three components. The transform is both what the
// accessor writes to and the tween's target, which is what ties the tween's life to it.
Tween VectorTween(const char* name, Transform* t, Property property, Vector3 to, float duration) {
    if (!Check(t, name)) return {};
    return Register(std::make_shared<ValueTween<Vector3, TransformVector>>(TransformVector{t, property}, to,
                                                                           SafeDuration(duration)),
                    t);
}

// Animates a single float, so the other two components are never part of the tween's start or end
// value.
Tween AxisTween(const char* name, Transform* t, Property property, float Vector3::*axis, float to,
                float duration) {
    if (!Check(t, name)) return {};
    return Register(std::make_shared<ValueTween<float, TransformAxis>>(
                        TransformAxis{TransformVector{t, property}, axis}, to, SafeDuration(duration)),
                    t);
}

// Leaves anchoredPosition's other component out of the tween, as AxisTween does for transforms.
Tween AnchorAxisTween(const char* name, RectTransform* r, float Vector2::*axis, float to, float duration) {
    if (!Check(r, name)) return {};
    return Register(
        std::make_shared<ValueTween<float, AnchorAxis>>(AnchorAxis{r, axis}, to, SafeDuration(duration)), r);
}

Tween AngleTween(const char* name, Transform* t, Property property, Vector3 to, float duration,
                 RotateMode mode) {
    if (!Check(t, name)) return {};
    using Rotate = RotateTween<TransformVector>;
    // Translates the public enum into the tween class's own. Both conditions test for a named
    // mode, so a mode added later plays as Fast until it gets a case here.
    Rotate::Mode m = mode == RotateMode::FastBeyond360  ? Rotate::Mode::FastBeyond360
                     : mode == RotateMode::LocalAxisAdd ? Rotate::Mode::LocalAxisAdd
                                                        : Rotate::Mode::Fast;
    return Register(std::make_shared<Rotate>(TransformVector{t, property}, to, SafeDuration(duration), m), t);
}

Tween ShakeTweenOf(const char* name, Transform* t, Property property, float duration, Vector3 strength,
                   int vibrato, float randomness, bool fadeOut, bool uniform) {
    if (!Check(t, name)) return {};
    // Both lambdas copy this accessor by value, because they are called in later frames, long
    // after this function has returned.
    TransformVector access{t, property};
    return Register(std::make_shared<ShakeTween>(
                        [access] { return access.Get(); }, [access](Vector3 v) { access.Set(v); },
                        SafeDuration(duration), strength, vibrato, randomness, fadeOut, uniform),
                    t);
}

template <class T>
Tween MakeTo(std::function<T()> getter, std::function<void(T)> setter, T to, float duration, Object* target) {
    // Calling an empty std::function throws, and the first call would come only in a later tween
    // pass, so both are checked while the caller can still see the error.
    if (!getter || !setter) {
        Log::Error("Tweens::To: a getter and a setter are needed; no tween made");
        return {};
    }
    // The target is optional here. Without one TargetDead() stays false, so whatever the getter
    // and setter capture must live until the tween ends or is killed.
    return Register(std::make_shared<ValueTween<T>>(FunctionAccess<T>{std::move(getter), std::move(setter)},
                                                    to, SafeDuration(duration)),
                    target);
}

}  // namespace

void InstallTweens() {
    static bool installed = false;
    // A second hook would run the pass twice a frame, so a step of 0.016 seconds would move tweens
    // by 0.032.
    if (installed) return;
    installed = true;
    // Both clocks are read inside the hook, so each pass gets that frame's values; each tween then
    // uses one of them according to SetUpdate.
    Engine::AddHook(Engine::Phase::Tweens,
                    [] { TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    TemplateTweens::Install();
}

// The Move family works on the world position and the LocalMove family on the position relative to
// the parent. Under a parent at x 10, moving to x 3 ends at world x 3 with Move and, if the parent
// is neither rotated nor scaled, at 13 with LocalMove.
Tween Tweens::Move(Transform* t, Vector3 to, float duration) {
    return VectorTween("Move", t, Property::Position, to, duration);
}
Tween Tweens::MoveX(Transform* t, float to, float duration) {
    return AxisTween("MoveX", t, Property::Position, &Vector3::x, to, duration);
}
Tween Tweens::MoveY(Transform* t, float to, float duration) {
    return AxisTween("MoveY", t, Property::Position, &Vector3::y, to, duration);
}
Tween Tweens::MoveZ(Transform* t, float to, float duration) {
    return AxisTween("MoveZ", t, Property::Position, &Vector3::z, to, duration);
}

Tween Tweens::LocalMove(Transform* t, Vector3 to, float duration) {
    return VectorTween("LocalMove", t, Property::LocalPosition, to, duration);
}
Tween Tweens::LocalMoveX(Transform* t, float to, float duration) {
    return AxisTween("LocalMoveX", t, Property::LocalPosition, &Vector3::x, to, duration);
}
Tween Tweens::LocalMoveY(Transform* t, float to, float duration) {
    return AxisTween("LocalMoveY", t, Property::LocalPosition, &Vector3::y, to, duration);
}
Tween Tweens::LocalMoveZ(Transform* t, float to, float duration) {
    return AxisTween("LocalMoveZ", t, Property::LocalPosition, &Vector3::z, to, duration);
}

Tween Tweens::AnchorPos(RectTransform* r, Vector2 to, float duration) {
    // Checked here because this is the one vector tween on a RectTransform and has no shared
    // helper.
    if (!Check(r, "AnchorPos")) return {};
    return Register(
        std::make_shared<ValueTween<Vector2, AnchorVector>>(AnchorVector{r}, to, SafeDuration(duration)), r);
}
Tween Tweens::AnchorPosX(RectTransform* r, float to, float duration) {
    return AnchorAxisTween("AnchorPosX", r, &Vector2::x, to, duration);
}
Tween Tweens::AnchorPosY(RectTransform* r, float to, float duration) {
    return AnchorAxisTween("AnchorPosY", r, &Vector2::y, to, duration);
}

// A single number sets all three axes: 1.5 ends at (1.5, 1.5, 1.5), z included, whatever the
// proportions were at the start.
Tween Tweens::Scale(Transform* t, float to, float duration) {
    return VectorTween("Scale", t, Property::LocalScale, Vector3{to, to, to}, duration);
}
Tween Tweens::Scale(Transform* t, Vector3 to, float duration) {
    return VectorTween("Scale", t, Property::LocalScale, to, duration);
}
Tween Tweens::ScaleX(Transform* t, float to, float duration) {
    return AxisTween("ScaleX", t, Property::LocalScale, &Vector3::x, to, duration);
}
Tween Tweens::ScaleY(Transform* t, float to, float duration) {
    return AxisTween("ScaleY", t, Property::LocalScale, &Vector3::y, to, duration);
}
Tween Tweens::ScaleZ(Transform* t, float to, float duration) {
    return AxisTween("ScaleZ", t, Property::LocalScale, &Vector3::z, to, duration);
}

// Works on world angles, while LocalRotate below uses those relative to the parent. The mode goes
// through unchanged to AngleTween.
Tween Tweens::Rotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
    return AngleTween("Rotate", t, Property::EulerAngles, to, duration, mode);
}
Tween Tweens::LocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
    return AngleTween("LocalRotate", t, Property::LocalEulerAngles, to, duration, mode);
}

// One number shakes x and y alike and leaves z at 0, so 0.5 becomes (0.5, 0.5, 0). Use the vector
// overload to shake in depth. Both work on the local position, so the object still follows a
// parent that moves during the shake.
Tween Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakeTweenOf("ShakePosition", t, Property::LocalPosition, duration, Vector3{strength, strength, 0},
                        vibrato, randomness, fadeOut, false);
}
Tween Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakeTweenOf("ShakePosition", t, Property::LocalPosition, duration, strength, vibrato, randomness,
                        fadeOut, false);
}
// One number turns the object about z alone: 15 becomes (0, 0, 15).
Tween Tweens::ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakeTweenOf("ShakeRotation", t, Property::LocalEulerAngles, duration, Vector3{0, 0, strength},
                        vibrato, randomness, fadeOut, false);
}
Tween Tweens::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakeTweenOf("ShakeRotation", t, Property::LocalEulerAngles, duration, strength, vibrato,
                        randomness, fadeOut, false);
}
Tween Tweens::ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    // The one shake that passes uniform as true; the vector overload passes false, even when its
    // three strengths are equal.
    return ShakeTweenOf("ShakeScale", t, Property::LocalScale, duration,
                        Vector3{strength, strength, strength}, vibrato, randomness, fadeOut, true);
}
Tween Tweens::ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return ShakeTweenOf("ShakeScale", t, Property::LocalScale, duration, strength, vibrato, randomness,
                        fadeOut, false);
}

// The four To overloads differ only in the value type they pass to MakeTo, which does the checks
// for all of them.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                 Object* target) {
    return MakeTo<float>(std::move(getter), std::move(setter), to, duration, target);
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                 float duration, Object* target) {
    return MakeTo<Vector2>(std::move(getter), std::move(setter), to, duration, target);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                 float duration, Object* target) {
    return MakeTo<Vector3>(std::move(getter), std::move(setter), to, duration, target);
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
                 Object* target) {
    // The functions are moved on, not copied, so what they capture ends up owned by the tween.
    return MakeTo<Color>(std::move(getter), std::move(setter), to, duration, target);
}

}  // namespace engine
