/*
 * Pays the reward of TaskManager's current task and moves the chain on. The get button, the double
 * button after its video and, with the task-ad switch, the close button all end in AddReward,
 * which pays once per showing through rewarded_. OnShow resets the dialog and prepares the native
 * ad, and OnClose takes the ad away again.
 */
#include "game/welfare/TaskCompleteAlertUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cash/CashController.h"
#include "game/cash/CashProfitController.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EffectManager.h"
#include "game/framework/Spin.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/ABHelper.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/TaskManager.h"

namespace game {

namespace {

// Resting height of the panel, and the height it slides to so that the native ad fits below.
constexpr float kPanelHeight = 50;
constexpr float kPanelHeightWithAd = 220;
constexpr float kPanelMoveSeconds = 0.3f;

}  // namespace

void TaskCompleteAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("contentText", contentText);
    v("sureButton", sureButton);
    v("getButton", getButton);
    v("closeButton", closeButton);
    v("lightImage", lightImage);
    v("adArea", adArea);
    v("panel", panel);
}

void TaskCompleteAlertUI::InitUIComponents() {
    if (lightImage) SpinForever(lightImage->GetTransform());
    // Requested as soon as the dialog is built, to give the video time to load before the double
    // button is tapped.
    AdsHelper::RequestRewardAd(AdPlacement);
    BindClick(getButton, this, &TaskCompleteAlertUI::RewardClick);
    BindClick(sureButton, this, &TaskCompleteAlertUI::RewardDoubleClick);
    BindClick(closeButton, this, &TaskCompleteAlertUI::CloseButtonClick);
}

void TaskCompleteAlertUI::OnShow() {
    // The dialog is opened as cached, so the flag of the last showing may still be set. Without
    // this reset AddReward would close without paying.
    rewarded_ = false;
    // An earlier showing with an ad may have left the panel at 220.
    if (engine::RectTransform* body = panel.Get()) body->anchoredPosition.y = kPanelHeight;
    if (adArea) adArea->Owner()->SetActive(false);
    TaskManager& tasks = TaskManager::Instance();
    if (contentText && tasks.currentTask)
        contentText->SetText(
            engine::Format::Compose("获得 <color=#ff4305><size=40><b>{0}</b></size></color> 奖励",
                                    CurrencyManager::GetSuffix(tasks.currentTask->rewardCoin)));
    Usager::Record("Task_Pop_Show", {KeyValuePairExt::Paired("source", tasks.currentTaskId)});
    // With the switch on, the plain get button is hidden and closing takes over its role. A native
    // ad in the cache is shown at once, otherwise one is requested.
    if (ABHelper::HasTaskGetAd()) {
        if (AdsHelper::HasCache(NativeAdPlacement))
            HasAdShowAd();
        else
            AdsHelper::RequestNativeAd(NativeAdPlacement);
        if (getButton) getButton->Owner()->SetActive(false);
        if (closeButton) closeButton->Owner()->SetActive(true);
    }
}

void TaskCompleteAlertUI::HasAdShowAd() {
    // An inactive dialog neither moves its panel nor places an ad.
    if (!Owner()->ActiveInHierarchy()) return;
    if (engine::RectTransform* body = panel.Get())
        engine::Tweens::AnchorPosY(body, kPanelHeightWithAd, kPanelMoveSeconds);
    AdsHelper::ShowNativeAdOver(NativeAdPlacement, adArea.Get());
}

void TaskCompleteAlertUI::RewardClick() {
    AddReward(false);
}

void TaskCompleteAlertUI::RewardDoubleClick() {
    engine::Ref<TaskCompleteAlertUI> self(this);
    AdsHelper::ShowSimpleRewardAd(AdPlacement, [self] {
        // The video outlasts this call, so the dialog is tested before the doubled reward is paid.
        if (self) self->AddReward(true);
    });
}

void TaskCompleteAlertUI::CloseButtonClick() {
    // Without the switch, closing pays nothing and leaves the task current, so its reward can
    // still be taken later.
    if (ABHelper::HasTaskGetAd()) AddReward(false);
    UIManager::GetInstance().CloseDialog(DialogId);
}

void TaskCompleteAlertUI::AddReward(bool doub) {
    TaskManager& tasks = TaskManager::Instance();
    // One reward per showing.
    if (rewarded_ || !tasks.currentTask) {
        UIManager::GetInstance().CloseDialog(DialogId);
        return;
    }
    // Set before anything is credited, so a second tap or a late video callback ends in the branch
    // above.
    rewarded_ = true;
    Usager::Record("Task_Pop_Button_Click", {KeyValuePairExt::Paired("source", tasks.currentTaskId),
                                             KeyValuePairExt::Paired("btn", doub ? "double" : "get")});
    // Copied, so doubling does not touch the task's own value: a reward of 500 pays 1000 and the
    // model still says 500.
    BigInteger reward = tasks.currentTask->rewardCoin;
    if (doub) reward = reward * 2;
    BuildGameLogic& tower = BuildGameLogic::Instance();
    tower.currency.AddClaimedCoins(reward);
    if (EffectManager* effects = EffectManager::instance())
        effects->PlayCoinEff(doub ? DoubledCoinEffectDelay : 0);
    tower.ShowCointToast(reward);
    // Comes after the usage record and the payment, since both read the current task that this
    // call replaces.
    tasks.SetNextTask();
    CashController::GetInstance().AddDoCashTask(CashController::CashTaskType::do_guide_task);
    CashProfitController::GetInstance().AddDoTask("cat_do_task");
    UIManager::GetInstance().CloseDialog(DialogId);
}

void TaskCompleteAlertUI::OnClose(bool) {
    if (adArea) adArea->Owner()->SetActive(false);
    AdsHelper::RemoveNativeAd();
}

}  // namespace game
