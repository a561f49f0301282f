/*
 * Runs an endless linear back-and-forth tween while the component is enabled: Awake fixes both end
 * points, OnEnable restarts the move from the first one and OnDisable kills it.
 */
#include "game/framework/YoyoSelf.h"

#include "engine/scene/Field.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void YoyoSelf::Describe(engine::FieldVisitor& v) {
    v("deltaX", deltaX);
    v("deltaY", deltaY);
    v("duration", duration);
    v("delay", delay);
}

void YoyoSelf::Awake() {
    originPos = GetTransform()->LocalPosition();
    targetPos = originPos + engine::Vector3{deltaX, deltaY, 0};
}

void YoyoSelf::OnEnable() {
    engine::Transform* t = GetTransform();
    // Without the kill and the reset, a second enable would start from wherever the last move
    // stopped.
    engine::TweenManager::Kill(t);
    t->SetLocalPosition(originPos);
    engine::Tweens::LocalMove(t, targetPos, duration)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void YoyoSelf::OnDisable() {
    engine::TweenManager::Kill(GetTransform());
}

}  // namespace game
