/*
 * Shows a finished floor with its picture, lets the panel fall into place and then brings in the
 * buttons and the cash progress. OnPreShow fills the window and starts DoAnimation, which first
 * hides the parts and reveals them when the panel has landed. Confirming closes the window first
 * and then either hands control back to the guide or asks for the red packet of the finished
 * floor, which opens one of two reward windows.
 */
#include "game/tower/BuildGameResultDialog.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/cash/BuildGameCashProfitUI.h"
#include "game/cash/CashProfitController.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/BuildSpecialAwardAlertUI.h"
#include "game/features/GuideManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/ParamMap.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketBoxAnimateDialog.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/GameManager.h"

namespace game {

namespace {

// The text form of the "ID" parameter read as an int.
std::optional<int> ContentId(const std::any& param) {
    // Gives nothing when the parameter is no map, has no "ID" or holds text that is not a number;
    // the caller then leaves the icon as it is.
    const ParamMap* map = AsParamMap(param);
    if (!map) return std::nullopt;
    auto it = map->find("ID");
    if (it == map->end()) return std::nullopt;
    // The pointer form of any_cast gives null on another type instead of throwing, so the types
    // can be tried in turn.
    if (const int* v = std::any_cast<int>(&it->second)) return *v;
    if (const int64_t* v = std::any_cast<int64_t>(&it->second)) return static_cast<int>(*v);
    if (const std::string* v = std::any_cast<std::string>(&it->second))
        if (auto n = engine::Format::ParseInt(*v)) return static_cast<int>(*n);
    return std::nullopt;
}

// Puts a part into its start state for Enter: scale 0 and, where it has an image, fully
// transparent. Running tweens are killed first, as they could go on writing over these values.
void HideForEntrance(engine::Transform* node, engine::Image* image) {
    if (!node) return;
    engine::TweenManager::Kill(node->Owner());
    node->SetLocalScale(0.0f);
    if (image) image->SetColor({1, 1, 1, 0});
}

// Counterpart of HideForEntrance: within half a second the part grows to full size and its image
// becomes opaque.
void Enter(engine::Transform* node, engine::Image* image) {
    if (!node) return;
    engine::Tweens::Scale(node, 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
    if (image) engine::UiTweens::Fade(image, 1.0f, 0.5f).SetEase(engine::Ease::OutCubic);
}

}  // namespace

void BuildGameResultDialog::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("mainIcon", mainIcon);
    v("btnComfirm", btnComfirm);
    v("title", title);
    v("fireAnima", fireAnima);
    v("cashProfit", cashProfit);
}

void BuildGameResultDialog::InitUIComponents() {
    BindClick(btnComfirm, this, &BuildGameResultDialog::OnConfirm);
}

void BuildGameResultDialog::OnConfirm() {
    UIManager::GetInstance().CloseDialog(BuildGameDefine::DIALOG_BUILD_GAME_RESULT);
    // In the guide the click only reports itself; the guide's listeners carry on from there and no
    // red packet is asked for.
    if (GuideManager::InGuide()) {
        EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_GUIDE_BUILD_COM_CLICK);
        return;
    }
    // The finished floor is no longer under construction, so NextFloorIndex() is already one past
    // it: with five finished floors it gives 6, and the level is 5.
    int level = BuildGameLogic::Instance().NextFloorIndex() - 1;
    // A false answer ends the confirm here, without a reward window.
    if (!RedPacketController::GetInstance().QueryFloorLevelRedPacket(level, true)) return;
    // Every fifth floor offers the lucky turntable in place of the box.
    if (BuildGameLogic::CheckIsSpecialFloor(level)) {
        BuildSpecialAwardAlertUI::Show(true);
    } else {
        RedPacketBoxAnimateDialog::Show(false);
    }
}

void BuildGameResultDialog::OnPreShow() {
    if (auto id = ContentId(paramData); id && mainIcon) {
        GameManager* manager = GameManager::Instance();
        // Without a GameManager the sprite is cleared, so no picture from an earlier showing
        // remains.
        mainIcon->SetSprite(manager ? manager->GeFloorSprite(*id) : nullptr);
    }
    DoAnimation();
    if (cashProfit) cashProfit->Refresh();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundManager::SOUND_KEY_FLOOR_DONE);
    int level = BuildGameLogic::Instance().NextFloorIndex() - 1;
    // Scales the cached value so that 10000 becomes 1: 2500 is recorded as 0.25.
    float progress = static_cast<float>(CashProfitController::GetInstance().userExpCache()) / 10000.0f;
    Usager::Record("Build_Finish_Show",
                   {KeyValuePairExt::Paired("level", level), KeyValuePairExt::Paired("progress", progress)});
    if (GuideManager::InGuide()) Usager::Record("BGuide9_Build_Done_Show");
}

void BuildGameResultDialog::DoAnimation() {
    engine::SceneObject* panelObject = mainIcon ? mainIcon->Owner()->Parent() : nullptr;
    engine::RectTransform* panel = panelObject ? panelObject->GetRectTransform() : nullptr;
    // Leaves before anything is hidden. Without a panel no tween would run whose completion brings
    // the parts back.
    if (!panel) return;
    // An entrance still running ends first, so the panel's resting place is where it was laid out.
    engine::TweenManager::Kill(panel, true);
    engine::Vector2 rest = panel->anchoredPosition;
    // The fire effect stays off until the panel has landed.
    if (fireAnima) fireAnima->SetActive(false);
    engine::Transform* confirm = btnComfirm ? btnComfirm->GetTransform() : nullptr;
    engine::Image* confirmImage = btnComfirm ? btnComfirm->GetComponent<engine::Image>() : nullptr;
    engine::Transform* titleNode = title ? title->GetTransform() : nullptr;
    engine::Transform* profit = cashProfit ? cashProfit->GetTransform() : nullptr;
    HideForEntrance(confirm, confirmImage);
    HideForEntrance(titleNode, title.Get());
    // The cash progress has no image of its own to fade, so it is only scaled.
    if (profit) {
        engine::TweenManager::Kill(profit);
        profit->SetLocalScale(0.0f);
    }
    // Starts kPanelDrop units away from the resting place on the y axis. `rest` was read before
    // this move, since it is also the target of the tween.
    panel->anchoredPosition = {rest.x, rest.y + kPanelDrop};
    // The tween may complete after the dialog is gone, so the callback holds a Ref and tests it
    // before using a field.
    engine::Ref<BuildGameResultDialog> self(this);
    // The parts start when the panel arrives after 0.35 seconds and take 0.5 more, so the whole
    // entrance lasts about 0.85 seconds.
    engine::Tweens::AnchorPos(panel, rest, 0.35f).SetEase(engine::Ease::OutBounce).OnComplete([self] {
        if (!self) return;
        Enter(self->btnComfirm ? self->btnComfirm->GetTransform() : nullptr,
              self->btnComfirm ? self->btnComfirm->GetComponent<engine::Image>() : nullptr);
        Enter(self->title ? self->title->GetTransform() : nullptr, self->title.Get());
        if (self->cashProfit)
            engine::Tweens::Scale(self->cashProfit->GetTransform(), 1.0f, 0.5f)
                .SetEase(engine::Ease::OutBounce);
        if (self->fireAnima) self->fireAnima->SetActive(true);
    });
}

}  // namespace game
