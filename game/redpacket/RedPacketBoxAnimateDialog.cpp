/*
 * Swings the box icon about z and, when the swing completes, hands over from this dialog to the
 * next page. OnShow starts the tween on the icon found by Awake, its completion calls
 * ProcessClose, and OnClose kills it.
 */
#include "game/redpacket/RedPacketBoxAnimateDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/framework/UIManager.h"

namespace game {

void RedPacketBoxAnimateDialog::Show(bool isSpecialFloor) {
    UIManager::GetInstance().ShowDialog(DialogPath, isSpecialFloor, true);
}

void RedPacketBoxAnimateDialog::Awake() {
    if (engine::SceneObject* box = Owner()->FindChild("Panel/BoxIcon")) boxIcon = box->GetTransform();
}

void RedPacketBoxAnimateDialog::OnShow() {
    isSpecialFloor = true;
    // The pointer form of any_cast yields null for a missing or non-bool parameter, which leaves
    // the default true.
    if (const bool* flag = std::any_cast<bool>(&paramData)) isSpecialFloor = *flag;
    if (!boxIcon) {
        engine::Log::Error("RedPacketBoxAnimateDialog: no \"Panel/BoxIcon\" to wobble");
        return;
    }
    engine::TweenManager::Kill(boxIcon.Get());
    // Starting at +5 degrees makes each leg a full 10-degree swing: +5 to -5, then back, 10 legs
    // of 0.1 s.
    boxIcon->SetLocalEulerAngles({0, 0, kWobbleAngle});
    engine::Ref<RedPacketBoxAnimateDialog> self(this);
    engine::Tweens::LocalRotate(boxIcon.Get(), {0, 0, -kWobbleAngle}, kWobbleLeg, engine::RotateMode::Fast)
        .SetEase(engine::Ease::Linear)
        .SetLoops(kWobbleLoops, engine::LoopType::Yoyo)
        .OnComplete([self] {
            if (self) self->ProcessClose();
        });
}

void RedPacketBoxAnimateDialog::OnClose(bool back) {
    // A killed tween no longer reaches its completion callback, so ProcessClose isn't run after an
    // early close.
    if (boxIcon) engine::TweenManager::Kill(boxIcon.Get());
    UIWindow::OnClose(back);
}

void RedPacketBoxAnimateDialog::ProcessClose() {
    UIManager& ui = UIManager::GetInstance();
    ui.CloseDialog(DialogPath);
    ui.ShowDialog(UIManager::UserRedEnvelopeUI, std::string("1"), true);
}

}  // namespace game
