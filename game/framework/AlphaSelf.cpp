/*
 * Blinks the image on its own object: Awake finds it, OnEnable resets it and schedules an endless
 * fade, and OnDisable kills the tweens tied to it.
 */
#include "game/framework/AlphaSelf.h"

#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/DelayUtils.h"

namespace game {

void AlphaSelf::Describe(engine::FieldVisitor& v) {
    v("delay", delay);
    v("duration", duration);
}

void AlphaSelf::Awake() {
    image = GetComponent<engine::Image>();
}

void AlphaSelf::OnEnable() {
    if (!image) return;
    // Stops an earlier fade, so that two never write the alpha at once, then starts from opaque
    // white, which drops any tint.
    engine::TweenManager::Kill(image.Get());
    image->SetColor(engine::Color{1, 1, 1, 1});
    // Copied so that the delayed call does not touch this component, which may be gone by then.
    engine::Ref<engine::Image> target = image;
    float seconds = duration;
    // The safe delay outlives the object: the fade starts even when it was disabled meanwhile, but never
    // on an image that is gone.
    DelayUtils::StartDelaySafely(
        [target, seconds] {
            if (!target) return;
            // Yoyo runs each second pass backwards, so a `duration` of 0.5 makes a full blink of
            // one second.
            engine::Tweens::To([target] { return target ? target->GetColor().a : 0.0f; },
                               [target](float a) {
                                   if (target) target->SetColor(target->GetColor().WithAlpha(a));
                               },
                               0.0f, seconds, target.Get())
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
        },
        delay);
}

void AlphaSelf::OnDisable() {
    if (image) engine::TweenManager::Kill(image.Get());
}

}  // namespace game
