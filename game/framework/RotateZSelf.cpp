/*
 * Runs an endless back-and-forth z swing while the component is enabled.
 */
#include "game/framework/RotateZSelf.h"

#include "engine/scene/Field.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void RotateZSelf::Describe(engine::FieldVisitor& v) {
    v("deltaZ", deltaZ);
    v("duration", duration);
    v("ease", ease);
}

void RotateZSelf::OnEnable() {
    engine::Transform* t = GetTransform();
    // Clears tweens left on this transform, which would fight the new one over its rotation.
    engine::TweenManager::Kill(t);
    t->SetLocalEulerAngles({0, 0, deltaZ});
    // With the defaults it goes from 30 to -30 in 2 seconds, then back in 2.
    engine::Tweens::LocalRotate(t, engine::Vector3{0, 0, -deltaZ}, duration, engine::RotateMode::Fast)
        .SetEase(ease)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void RotateZSelf::OnDisable() {
    engine::TweenManager::Kill(GetTransform());
}

}  // namespace game
