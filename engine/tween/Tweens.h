#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Object;
class Transform;
class RectTransform;

// How a rotation tween reaches its end angles (Euler angles in degrees).
enum class RotateMode {
    Fast,           // the shortest way (each angle turns at most 180°); ends exactly on the given angles
    FastBeyond360,  // exactly from the start to the given angles: 0 → 360 is a full turn
    LocalAxisAdd,   // adds the given angles to the current ones
};

// Registers the tween pass (Engine::Phase::Tweens, reading Time::DeltaTime and UnscaledDeltaTime) and
// the template extension "tweens" with its built-in kinds (see TemplateTweens.h). Idempotent.
void InstallTweens();

// Factories: each returns a new running tween (default ease OutQuad, one loop, no delay) whose target
// is the transform or object it changes. A missing target or function logs an error and gives an
// empty handle.
class Tweens {
public:
    // World position.
    static Tween Move(Transform* transform, Vector3 to, float duration);
    static Tween MoveX(Transform* transform, float to, float duration);
    static Tween MoveY(Transform* transform, float to, float duration);
    static Tween MoveZ(Transform* transform, float to, float duration);
    // Local position.
    static Tween LocalMove(Transform* transform, Vector3 to, float duration);
    static Tween LocalMoveX(Transform* transform, float to, float duration);
    static Tween LocalMoveY(Transform* transform, float to, float duration);
    static Tween LocalMoveZ(Transform* transform, float to, float duration);
    // Anchored position of a UI rectangle.
    static Tween AnchorPos(RectTransform* rect, Vector2 to, float duration);
    static Tween AnchorPosX(RectTransform* rect, float to, float duration);
    static Tween AnchorPosY(RectTransform* rect, float to, float duration);
    // Local scale.
    static Tween Scale(Transform* transform, float to, float duration);
    static Tween Scale(Transform* transform, Vector3 to, float duration);
    static Tween ScaleX(Transform* transform, float to, float duration);
    static Tween ScaleY(Transform* transform, float to, float duration);
    static Tween ScaleZ(Transform* transform, float to, float duration);
    // World and local Euler angles.
    static Tween Rotate(Transform* transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* transform, Vector3 to, float duration,
                             RotateMode mode = RotateMode::Fast);

    // Shakes around the value they start from, and end exactly on it. `vibrato`: shakes per second;
    // `randomness` (0..180): 0 shakes back and forth evenly, more varies size and direction;
    // `fadeOut`: the shakes shrink towards the end. Random draws come from engine::Random when the
    // shake starts, so a seeded run repeats. Default ease Linear. A single `strength` shakes x and y of
    // the local position, z of the local rotation, and the local scale uniformly; a vector gives each
    // axis its own strength.
    static Tween ShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* transform, float duration, float strength = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

    // Any value by getter and setter. `target` is the object the value belongs to (it may be none);
    // the tween is killed silently once it is destroyed, and found by Kill/TweensOf through it.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration, Object* target = nullptr);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                    float duration, Object* target = nullptr);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                    float duration, Object* target = nullptr);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                    float duration, Object* target = nullptr);

    // A new empty sequence (see Sequence.h).
    static Sequence NewSequence() { return Sequence::Create(); }
};

}  // namespace engine
