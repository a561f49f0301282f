/*
 * Starts one z rotation tween, set up from the component's fields.
 */
#include "game/framework/RotateSelf.h"

#include "engine/scene/Field.h"
#include "engine/tween/Tweens.h"

namespace game {

void RotateSelf::Describe(engine::FieldVisitor& v) {
    v("rotateMode", rotateMode);
    v("speed", speed);
    v("time", time);
    v("ease", ease);
}

void RotateSelf::Start() {
    // `speed` is the tween's duration in seconds, so a larger value turns slower.
    engine::Tweens::Rotate(GetTransform(), engine::Vector3{0, 0, 360}, speed, rotateMode)
        .SetEase(ease)
        .SetLoops(time, engine::LoopType::Restart);
}

}  // namespace game
