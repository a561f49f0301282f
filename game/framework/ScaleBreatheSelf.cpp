/*
 * Runs an endless scale pulse while the component is enabled.
 */
#include "game/framework/ScaleBreatheSelf.h"

#include "engine/scene/Field.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void ScaleBreatheSelf::Describe(engine::FieldVisitor& v) {
    v("deltaFactor", deltaFactor);
    v("duration", duration);
    v("targetScale", targetScale);
}

void ScaleBreatheSelf::OnEnable() {
    engine::Transform* t = GetTransform();
    // Clears tweens left on this transform, which would fight the new one over its scale.
    engine::TweenManager::Kill(t);
    t->SetLocalScale(deltaFactor);
    // With the defaults it goes from 0.8 to 0.9 in half a second, then back, one breath a second.
    engine::Tweens::Scale(t, targetScale, duration)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void ScaleBreatheSelf::OnDisable() {
    engine::TweenManager::Kill(GetTransform());
}

}  // namespace game
