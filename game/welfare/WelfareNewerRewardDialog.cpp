/*
 * Runs the new-user gift in two dialogs, the offer and the result. The offer's video button starts
 * a rewarded ad with ClaimNewbie as its last callback and closes the offer; ClaimNewbie then sends
 * the "newbie" task to the server. A success opens the result dialog with the prizes from the
 * answer, and its confirm button leads on to the welfare center. Showing and clicking are both
 * recorded as usage events.
 */
#include "game/welfare/WelfareNewerRewardDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/NoticeUI.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/FindComponent.h"
#include "game/framework/TextConst.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/welfare/WelfareCenter.h"
#include "game/welfare/WelfareCenterApi.h"
#include "game/welfare/WelfarePrizeDialogs.h"
#include "game/welfare/WelfareTaskPanels.h"

namespace game {

namespace {

// A free function rather than a method, because the offer is already closed when the claim runs
// and no dialog state may be needed.
void ClaimNewbie() {
    if (WelfareClaimBusy(WelfareCenterApi::IsDoWelfareCenterTask)) return;
    WelfareCenterApi::DoWelfareCenterTask(
        WelfareCenterTask::NEWBIE, [](bool ok, std::optional<WelfareCenterTaskResp> resp) {
            // Both are tested: the prizes are read from resp, so a success without a record is
            // handled like a network failure.
            if (!ok || !resp) {
                UIManager::GetInstance().ShowToastBox(TextConst::NETWORK_ERROR, 2);
                return;
            }
            // An absent list becomes an empty one, so the dialog gets the vector type that its
            // OnPreShow looks for.
            WelfareNewerGetRewardDialog::ShowDialog(
                resp->prize_list.value_or(std::vector<WelfareCenterPrize>{}));
        });
}

}  // namespace

// ---- offer

void WelfareNewerRewardDialog::ShowDialog() {
    UIManager::GetInstance().ShowDialog(BuildGameDefine::DIALOG_WELFARE_NEWER_REWARD, {}, true);
}

void WelfareNewerRewardDialog::InitUIComponents() {
    engine::SceneObject* root = Owner();
    confirmBtnVideo = FindComponent<engine::Button>(root, "Panel/ConfirmBtnVideo");
    cancelBtn = FindComponent<engine::Button>(root, "Panel/CancelBtn");
    BindClick(confirmBtnVideo, this, &WelfareNewerRewardDialog::OnConfirmBtnVideoClick);
    BindClick(cancelBtn, this, &WelfareNewerRewardDialog::OnCancelBtnClick);
}

void WelfareNewerRewardDialog::OnShow() {
    Usager::Record("NewGift_Page_Show");
}

void WelfareNewerRewardDialog::OnConfirmBtnVideoClick() {
    Usager::Record("NewGift_Page_Click", {KeyValuePairExt::Paired("btn", "get")});
    // None of the callbacks captures the dialog, which is what allows it to be closed right after
    // this call while the ad goes on.
    AdsHelper::ShowRewardAd(
        AdPlacement, {}, [] { NoticeUI::ShowNotice(10019, 10020); }, {}, ClaimNewbie);
    UIManager::GetInstance().CloseDialog(DialogId);
}

void WelfareNewerRewardDialog::OnCancelBtnClick() {
    Usager::Record("NewGift_Page_Click", {KeyValuePairExt::Paired("btn", "quit")});
    UIManager::GetInstance().CloseDialog(DialogId);
}

// ---- result

void WelfareNewerGetRewardDialog::ShowDialog(const std::vector<WelfareCenterPrize>& prizes) {
    // The list travels inside a std::any and must stay exactly a std::vector<WelfareCenterPrize>:
    // any_cast does not convert between types.
    UIManager::GetInstance().ShowDialog(DialogId, prizes, true);
}

void WelfareNewerGetRewardDialog::InitUIComponents() {
    engine::SceneObject* root = Owner();
    confirmBtn = FindComponent<engine::Button>(root, "Panel/ConfirmBtn");
    // The tiles are collected once here and filled by OnShow, which relies on this having run.
    itemCpts = AddPrizeTiles<WelfareFragmentItemCpt>(root->FindChild("Panel/Pieces"));
    BindClick(confirmBtn, this, &WelfareNewerGetRewardDialog::OnConfirmBtnClick);
}

void WelfareNewerGetRewardDialog::OnPreShow() {
    // The pointer form of any_cast gives null on another type instead of throwing.
    if (const auto* list = std::any_cast<std::vector<WelfareCenterPrize>>(&paramData)) prizeList = *list;
}

void WelfareNewerGetRewardDialog::OnShow() {
    Usager::Record("NewGift_Get_Pop_Show");
    FillPrizeTiles(itemCpts, prizeList);
}

void WelfareNewerGetRewardDialog::OnConfirmBtnClick() {
    Usager::Record("NewGift_Get_Pop_Click");
    // The result is closed before the welfare center opens, so the two are not stacked.
    UIManager::GetInstance().CloseDialog(DialogId);
    WelfareCenter::ShowWelfareCenter();
}

}  // namespace game
