/*
 * Turns the player's choice on the card into one usage record and two events. Each button handler
 * only stores the choice in clickAction and usingCard, then asks UIManager to close the dialog.
 * OnClose reads both fields and reports them, so they must be set before CloseDialog is called.
 */
#include "game/lottery/LotteryDrawRewardDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryController.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"

namespace game {

void LotteryDrawRewardDialog::InitUIComponents() {
    engine::SceneObject* root = Owner();
    auto button = [root](const char* path) {
        engine::SceneObject* o = root->FindChild(path);
        return engine::Ref<engine::Button>(o ? o->GetComponent<engine::Button>() : nullptr);
    };
    closeBtn = button("Panel/CloseBtn");
    drawBtn = button("Panel/DrawBtn");
    drawBtnVideo = button("Panel/DrawBtnVideo");
    BindClick(closeBtn, this, &LotteryDrawRewardDialog::OnCloseBtnClick);
    BindClick(drawBtn, this, &LotteryDrawRewardDialog::OnDrawBtnClick);
    BindClick(drawBtnVideo, this, &LotteryDrawRewardDialog::OnDrawBtnVideoClick);
}

// Before it shows, so the draw button's status already reads the card as used.
void LotteryDrawRewardDialog::OnPreShow() {
    // Reset on each show, since a close that goes through none of the three buttons must report
    // "back" without the card, not the previous choice.
    usingCard = false;
    clickAction = "back";
    LotteryController::GetInstance().usedCardToday(true);
}

// Leaves usingCard false, so listeners get the same card arguments as from OnDrawBtnClick; only
// the recorded action differs.
void LotteryDrawRewardDialog::OnCloseBtnClick() {
    clickAction = "close";
    UIManager::GetInstance().CloseDialog(DialogId);
}

void LotteryDrawRewardDialog::OnDrawBtnClick() {
    clickAction = "play";
    UIManager::GetInstance().CloseDialog(DialogId);
}

void LotteryDrawRewardDialog::OnDrawBtnVideoClick() {
    usingCard = true;
    clickAction = "start";
    UIManager::GetInstance().CloseDialog(DialogId);
}

void LotteryDrawRewardDialog::OnClose(bool /*back*/) {
    Usager::Record("reward_good_luck_click", {KeyValuePairExt::Paired("action", clickAction)});
    EventManager& events = EventManager::Instance();
    // Lives on the stack and is passed by pointer, so a listener must not keep it after the
    // dispatch.
    LotteryCardClickEventArgs args(usingCard, kCardProbability);
    events.DispatchEvent(BuildGameDefine::EVENT_LOTTERY_CARD_BUTTON_CLICK, nullptr, &args);
    events.DispatchEvent(BuildGameDefine::EVENT_LOTTERY_DIALOG_DISMISS);
}

}  // namespace game
