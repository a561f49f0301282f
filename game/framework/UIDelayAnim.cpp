/*
 * Each activation hides the canvas group and starts a routine that shows it again; the delay is
 * passed by value, so a later change to delayTime counts from the next activation.
 */
#include "game/framework/UIDelayAnim.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void UIDelayAnim::Awake() {
    canvasGroup = Owner()->GetOrAddComponent<engine::CanvasGroup>();
    delayTime = 0;
}

void UIDelayAnim::OnEnable() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    StartRoutine(Reveal(delayTime));
}

engine::Routine UIDelayAnim::Reveal(float seconds) {
    co_await engine::Wait(seconds);
    if (!canvasGroup) co_return;
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = true;
}

}  // namespace game
