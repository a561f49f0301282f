/*
 * Runs an endless eased scale loop while the component is enabled.
 */
#include "game/framework/ScaleInOutCircSelf.h"

#include "engine/scene/Field.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void ScaleInOutCircSelf::Describe(engine::FieldVisitor& v) {
    v("endValue", endValue);
    v("duration", duration);
}

void ScaleInOutCircSelf::OnEnable() {
    engine::Transform* t = GetTransform();
    // Other tweens on this transform are removed first, so none competes for the scale.
    engine::TweenManager::Kill(t);
    t->SetLocalScale(1.0f);
    // With the defaults it shrinks from 1 to 0 in a second, then grows back.
    engine::Tweens::Scale(t, endValue, duration)
        .SetEase(engine::Ease::InOutCirc)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void ScaleInOutCircSelf::OnDisable() {
    engine::TweenManager::Kill(GetTransform());
}

}  // namespace game
