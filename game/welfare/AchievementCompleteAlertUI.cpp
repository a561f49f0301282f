/*
 * Offers the reward of one finished achievement task, either plain or doubled after a rewarded
 * video. OnShow takes the task from the dialog's parameters, both buttons end in AddReward, and
 * TakeAchievementReward does the actual payout. That function needs no dialog, and it announces
 * the reward by an event that AchievementAlertUI and TopMainInfo listen to.
 */
#include "game/welfare/AchievementCompleteAlertUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cash/CashController.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/framework/ClickBinding.h"
#include "game/framework/EffectManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/Spin.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/Usager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

namespace {

// Gives an empty string for a task without table data, so the usage records can still be sent.
std::string TypeText(const AchiTaskModel& task) {
    return task.taskData ? task.taskData->type : std::string();
}

}  // namespace

// Pays a task's reward once and returns false, changing nothing, if it was already taken. With
// doub set, a reward of 500 pays 1000, and the coin effect starts after a delay instead of at
// once.
bool TakeAchievementReward(const AchiTaskModel& task, bool doub) {
    AchievemrntManager& achievements = AchievemrntManager::Instance();
    if (achievements.GetAchiTaskRewarded(task.id)) return false;
    // Recorded before the payout and the event: the listeners ask AchievemrntManager for the
    // state, and AchievementAlertUI decides from it whether the title is complete.
    achievements.RecordAchiTaskRewarded(task.id);
    BigInteger coins = task.reward;
    if (doub) coins = coins * 2;
    BuildGameLogic& tower = BuildGameLogic::Instance();
    tower.currency.AddClaimedCoins(coins);
    if (EffectManager* effects = EffectManager::instance())
        effects->PlayCoinEff(doub ? AchievementCompleteAlertUI::DoubledCoinEffectDelay : 0);
    tower.ShowCointToast(coins);
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVEENT_ACHIEVEMENT_REWARDED, nullptr);
    CashController::GetInstance().AddDoCashTask(CashController::CashTaskType::do_title_task);
    return true;
}

void AchievementCompleteAlertUI::Describe(engine::FieldVisitor& v) {
    UIWindow::Describe(v);
    v("contentText", contentText);
    v("lightImage", lightImage);
    v("getButton", getButton);
    v("doubleButton", doubleButton);
}

void AchievementCompleteAlertUI::InitUIComponents() {
    if (lightImage) SpinForever(lightImage->GetTransform());
    // Requested when the dialog is set up, ahead of the tap that shows a video for the same
    // placement.
    AdsHelper::RequestRewardAd(AdPlacement);
    BindClick(getButton, this, &AchievementCompleteAlertUI::RewardClick);
    BindClick(doubleButton, this, &AchievementCompleteAlertUI::RewardDoubleClick);
}

void AchievementCompleteAlertUI::OnShow() {
    // Dropped first, so a dialog shown again without a valid task cannot pay out the previous one.
    taskModel.reset();
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing; that case is logged and closes the dialog.
    if (const auto* model = std::any_cast<AchiTaskModel>(&paramData)) taskModel = *model;
    if (!taskModel) {
        engine::Log::Error("AchievementCompleteAlertUI: opened without a task");
        Close(false);
        return;
    }
    if (engine::Text* text = contentText.Get())
        text->SetText(std::string("+").append(CurrencyManager::GetSuffix(taskModel->reward)));
    Usager::Record("Title_Task_Pop_Show",
                   {KeyValuePairExt::Paired("source", AchievemrntManager::Instance().currentAchiId),
                    KeyValuePairExt::Paired("task", TypeText(*taskModel))});
}

void AchievementCompleteAlertUI::RewardClick() {
    AddReward(false);
}

void AchievementCompleteAlertUI::RewardDoubleClick() {
    engine::Ref<AchievementCompleteAlertUI> self(this);
    // The reward is added from the callback, not on the tap. The callback may come after the
    // dialog is gone, so it holds a Ref and tests it.
    AdsHelper::ShowSimpleRewardAd(AdPlacement, [self] {
        if (self) self->AddReward(true);
    });
}

void AchievementCompleteAlertUI::AddReward(bool doub) {
    // One reward per task, also for a second tap or a late video.
    if (taskModel && TakeAchievementReward(*taskModel, doub)) {
        Usager::Record(doub ? "Title_Task_Pop_Double" : "Title_Task_Pop_Get",
                       {KeyValuePairExt::Paired("source", AchievemrntManager::Instance().currentAchiId),
                        KeyValuePairExt::Paired("task", TypeText(*taskModel))});
    }
    // Cleared before closing, so a further call finds no task and merely closes. The dialog closes
    // even when nothing was paid.
    taskModel.reset();
    Close(false);
}

}  // namespace game
