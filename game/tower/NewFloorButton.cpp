/*
 * Pulses the new-floor button, darkens it under a press and answers a tap. Start begins the
 * endless pulse and listens for the finger event. Press and release only change the colour, while
 * the click plays a bounce and then hands over to BuildGame. TipFingerScale shows the finger, and
 * HideFinger takes it down after a tap or when its tween ends.
 */
#include "game/tower/NewFloorButton.h"

#include "engine/math/Color.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

void NewFloorButton::Describe(engine::FieldVisitor& v) {
    v("btnRenderer", btnRenderer);
    v("finger", finger);
}

void NewFloorButton::Start() {
    if (btnRenderer) {
        engine::Transform* node = btnRenderer->GetTransform();
        // Clears tweens already on the node, so the pulse starts cleanly at 0.8 and swings to 0.9
        // and back, half a second each way.
        engine::TweenManager::Kill(node);
        node->SetLocalScale(0.8f);
        engine::Tweens::Scale(node, 0.9f, 0.5f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    EventManager::Instance().AddEventListener(
        BuildGameDefine::EVEENT_TIP_NEW_BUILDING_FINGER, [this] { TipFingerScale(); }, this);
}

void NewFloorButton::OnDestroy() {
    // The listener captures this, so it must go before the object does; Start passed this as the
    // owner to remove by.
    EventManager::Instance().RemoveEventListeners(this);
}

void NewFloorButton::Tint(float grey) {
    if (!btnRenderer) return;
    engine::Ref<engine::SpriteRenderer> r = btnRenderer;
    // The lambdas hold the Ref and test it on every call, because the renderer may go away during
    // the 0.2 s.
    engine::Tweens::To([r] { return r ? r->color : engine::Color::White(); },
                       [r](engine::Color c) {
                           if (r) r->color = c;
                       },
                       engine::Color{grey, grey, grey, 1.0f}, 0.2f, r.Get());
}

void NewFloorButton::OnPointerDown(engine::PointerEventData&) {
    if (UIManager::GetInstance().GetShowingWindowsCount() == 0) Tint(0.7f);
}

void NewFloorButton::OnPointerUp(engine::PointerEventData&) {
    if (UIManager::GetInstance().GetShowingWindowsCount() == 0) Tint(1.0f);
}

void NewFloorButton::HideFinger() {
    if (!finger) return;
    // Killed before the reset, or the running tween would write its own scale over the 1.0.
    engine::TweenManager::Kill(finger->GetTransform());
    finger->GetTransform()->SetLocalScale(1.0f);
    finger->SetActive(false);
}

void NewFloorButton::OnPointerClick(engine::PointerEventData&) {
    if (UIManager::GetInstance().GetShowingWindowsCount() > 0 || BuildGameLogic::Instance().IsClickUI())
        return;
    HideFinger();
    engine::Transform* node = GetTransform();
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(node, 1.1f, 0.1f))
        .Append(engine::Tweens::Scale(node, 1.0f, 0.1f))
        .AppendCallback([] {
            // Runs about 0.2 s after the tap, so the scene is looked up at that moment.
            if (BuildGame* scene = BuildGame::Instance()) scene->CheckNewFloor(true);
        });
}

void NewFloorButton::TipFingerScale() {
    if (!finger) return;
    finger->SetActive(true);
    engine::Ref<NewFloorButton> self = this;
    // Ten legs of 0.5 s take 5 s, and the even count ends at the starting scale.
    engine::Tweens::Scale(finger->GetTransform(), 0.7f, 0.5f)
        .SetLoops(10, engine::LoopType::Yoyo)
        .OnComplete([self] {
            if (self) self->HideFinger();
        });
}

}  // namespace game
