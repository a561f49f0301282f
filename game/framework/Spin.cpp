/*
 * Replaces the tweens already on a transform with one endless linear z rotation, so calling it
 * again restarts the spin instead of stacking a second one.
 */
#include "game/framework/Spin.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void SpinForever(engine::Transform* transform, float secondsPerTurn) {
    if (!transform) return;
    engine::TweenManager::Kill(transform);
    engine::Tweens::LocalRotate(transform, {0, 0, 360}, secondsPerTurn, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace game
