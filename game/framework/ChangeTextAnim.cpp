/*
 * Shows an amount on a text, fades it in and out with one tween sequence and then hides the
 * object. Awake finds the text that Show writes to, and each Show replaces the sequence of the one
 * before.
 */
#include "game/framework/ChangeTextAnim.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/common/BigInteger.h"
#include "game/common/CurrencyManager.h"

namespace game {

namespace {
engine::Tween FadeText(engine::Text* label, float to, float duration) {
    // The tween can outlast the label, so its getter and setter go through a ref they test.
    engine::Ref<engine::Text> ref(label);
    return engine::Tweens::To([ref] { return ref ? ref->GetColor().a : 0.0f; },
                              [ref](float a) {
                                  if (ref) ref->SetColor(ref->GetColor().WithAlpha(a));
                              },
                              to, duration, label);
}
}  // namespace

void ChangeTextAnim::Awake() {
    rect = Owner()->GetRectTransform();
    text = GetComponent<engine::Text>();
}

void ChangeTextAnim::Show(const BigInteger& amount, bool negative) {
    Owner()->SetActive(true);
    if (text) text->SetText(std::string(negative ? "-" : "").append(CurrencyManager::GetSuffix(amount)));
    // Killed first, or the older sequence would hide the object under the new amount.
    if (animSeq) animSeq.Kill();
    if (!text) return;
    engine::Ref<engine::SceneObject> self(Owner());
    animSeq = engine::Tweens::NewSequence();
    // Fades in from 0 to 0.5 s, stays, then fades out from 1.0 to 1.5 s.
    animSeq.Append(FadeText(text.Get(), 1.0f, kFadeTime))
        .Insert(kFadeOutAt, FadeText(text.Get(), 0.0f, kFadeTime))
        .OnComplete([self] {
            if (self) self->SetActive(false);
        });
}

}  // namespace game
