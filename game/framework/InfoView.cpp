/*
 * Shows two kinds of passing message, each driven by a routine that sets the text, activates an
 * object, waits and then fades it out. A toast replaces the one before it, through a named routine
 * that can be stopped. An info message is refused while its panel is still active. Store notices
 * are polled every update and enter through the same toast method as other callers.
 */
#include "game/framework/InfoView.h"

#include "engine/io/StoreNotice.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
const char* const kToastRoutine = "ToastBox";

// The closures hold a Ref instead of the raw pointer, so a tween that outlives its group reads 0
// and writes nothing.
engine::Tween FadeGroup(engine::CanvasGroup* group, float to, float duration) {
    engine::Ref<engine::CanvasGroup> ref(group);
    return engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                              [ref](float a) {
                                  if (ref) ref->alpha = a;
                              },
                              to, duration, group);
}
}  // namespace

void InfoView::Describe(engine::FieldVisitor& v) {
    v("info", info);
    v("backgroundImage", backgroundImage);
    v("toastBox", toastBox);
    v("toastBoxText", toastBoxText);
}

void InfoView::Start() {
    UIMoudle::Start();
    // A later view's Start replaces this one, so instance() follows the most recent.
    _instance = this;
}

void InfoView::Update(float) {
    if (auto notice = engine::StoreNotice::Take()) ShowToastBox(*notice, kStoreNoticeSeconds);
}

bool InfoView::Showing() const {
    return backgroundImage && backgroundImage->Owner()->ActiveSelf();
}

bool InfoView::ShowingToastBox() const {
    return toastBox && toastBox->ActiveSelf();
}

void InfoView::ShowToastBox(const std::string& content, int duration) {
    // The old routine must stop first, or its wait would run out and hide the new toast early.
    StopRoutine(kToastRoutine);
    if (toastBox) {
        // Every tween of the box (its scale and its group's fade) ends with the old toast.
        engine::TweenManager::Kill(toastBox.Get());
        toastBox->SetActive(false);
    }
    // The routine reads both fields, so they are set before it starts.
    toastBoxDuration = duration;
    toastBoxContent = content;
    StartRoutine(ToastBoxRoutine(), kToastRoutine);
}

engine::Routine InfoView::ToastBoxRoutine() {
    if (!toastBox) co_return;
    if (toastBoxText) toastBoxText->SetText(toastBoxContent);
    engine::SceneObject* box = toastBox.Get();
    engine::TweenManager::Kill(box);
    // Starts from nothing, so the scale tween below grows the box from 0 to 1.
    box->GetTransform()->SetLocalScale(0.0f);
    box->SetActive(true);
    engine::CanvasGroup* group = box->GetComponent<engine::CanvasGroup>();
    if (group) FadeGroup(group, 1.0f, kFadeTime).SetEase(engine::Ease::InCubic);
    engine::Tweens::Scale(box->GetTransform(), 1.0f, kFadeTime);

    // The wait starts together with the 0.3 s growth: a duration of 4 gives about 3.7 s at full
    // size, followed by 0.3 s of shrinking.
    co_await engine::Wait(toastBoxDuration);

    // The box may have been destroyed during the wait, so it is checked and fetched again.
    if (!toastBox) co_return;
    box = toastBox.Get();
    engine::Ref<engine::SceneObject> boxRef(box);
    auto hide = [boxRef] {
        if (boxRef) boxRef->SetActive(false);
    };
    if (engine::CanvasGroup* g = box->GetComponent<engine::CanvasGroup>()) {
        // Fade and shrink take the same time, so one completion callback is enough to deactivate
        // the box.
        FadeGroup(g, 0.0f, kFadeTime).SetEase(engine::Ease::InCubic).OnComplete(hide);
        engine::Tweens::Scale(box->GetTransform(), 0.0f, kFadeTime);
    } else {
        engine::Tweens::Scale(box->GetTransform(), 0.0f, kFadeTime).OnComplete(hide);
    }
}

void InfoView::ShowInfo(const std::string& text) {
    // The panel stays active through its fade-out, so a message arriving then is dropped as well.
    if (Showing()) return;
    StartRoutine(InfoRoutine(text));
}

// The text is a copy because the routine goes on after ShowInfo has returned and its reference may
// no longer be valid.
engine::Routine InfoView::InfoRoutine(std::string text) {
    if (!backgroundImage) co_return;
    if (info) info->SetText(text);
    engine::SceneObject* panel = backgroundImage->Owner();
    panel->SetActive(true);
    engine::CanvasGroup* group = panel->GetComponent<engine::CanvasGroup>();
    if (group) FadeGroup(group, 1.0f, kFadeTime).SetEase(engine::Ease::InCubic);

    // Counted from the start of the fade-in: about 0.7 s fully visible, with the panel gone after
    // about 1.3 s.
    co_await engine::Wait(kInfoHoldTime);

    if (!backgroundImage) co_return;
    panel = backgroundImage->Owner();
    engine::Ref<engine::SceneObject> panelRef(panel);
    if (engine::CanvasGroup* g = panel->GetComponent<engine::CanvasGroup>()) {
        FadeGroup(g, 0.0f, kFadeTime).SetEase(engine::Ease::InCubic).OnComplete([panelRef] {
            if (panelRef) panelRef->SetActive(false);
        });
    } else {
        // Without a group there is nothing to fade, so the panel disappears at once.
        panel->SetActive(false);
    }
}

}  // namespace game
