#include "game/welfare/WelfareRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/welfare/AchievementAlertUI.h"
#include "game/welfare/AchievementCompleteAlertUI.h"
#include "game/welfare/AchievementTaskItem.h"
#include "game/welfare/AchievementTopItem.h"
#include "game/welfare/SignInItem.h"
#include "game/welfare/SignInListDialog.h"
#include "game/welfare/SignInRemindCloseDialog.h"
#include "game/welfare/TaskBar.h"
#include "game/welfare/TaskCompleteAlertUI.h"
#include "game/welfare/WelfareCenter.h"
#include "game/welfare/WelfareMyReward.h"
#include "game/welfare/WelfareNewerRewardDialog.h"
#include "game/welfare/WelfarePrizeDialogs.h"
#include "game/welfare/WelfareRecordDialog.h"
#include "game/welfare/WelfareSignReward.h"
#include "game/welfare/WelfareTaskPanels.h"

namespace game {

void RegisterTaskComponents() {
    engine::ComponentRegistry::Register<TaskBar>("TaskBar");
    engine::ComponentRegistry::Register<TaskCompleteAlertUI>("TaskCompleteAlertUI");
    engine::ComponentRegistry::Register<AchievementAlertUI>("AchievementAlertUI");
    engine::ComponentRegistry::Register<AchievementTaskItem>("AchievementTaskItem");
    engine::ComponentRegistry::Register<AchievementTopItem>("AchievementTopItem");
    engine::ComponentRegistry::Register<AchievementCompleteAlertUI>("AchievementCompleteAlertUI");
    engine::ComponentRegistry::Register<SignInListDialog>("SignInListDialog");
    engine::ComponentRegistry::Register<SignInItem>("SignInItem");
    engine::ComponentRegistry::Register<SignInNewItem>("SignInNewItem");
    engine::ComponentRegistry::Register<SignInRemindCloseDialog>("SignInRemindCloseDialog");
    engine::ComponentRegistry::Register<WelfareCenter>("WelfareCenter");
    engine::ComponentRegistry::Register<WelfareMyReward>("WelfareMyReward");
    engine::ComponentRegistry::Register<WelfareMyRewardItem>("WelfareMyRewardItem");
    engine::ComponentRegistry::Register<WelfareSignReward>("WelfareSignReward");
    engine::ComponentRegistry::Register<WelfareSignDayItem>("WelfareSignDayItem");
    engine::ComponentRegistry::Register<WelfareSignDayItem14>("WelfareSignDayItem14");
    engine::ComponentRegistry::Register<WelfareDailyTask>("WelfareDailyTask");
    engine::ComponentRegistry::Register<WelfareNewUserTask>("WelfareNewUserTask");
    engine::ComponentRegistry::Register<WelfareTaskItem>("WelfareTaskItem");
    engine::ComponentRegistry::Register<WelfareFragmentItemCpt>("WelfareFragmentItemCpt");
    engine::ComponentRegistry::Register<WelfareGiftItemCpt>("WelfareGiftItemCpt");
    engine::ComponentRegistry::Register<WelfareFragmentGetDialog>("WelfareFragmentGetDialog");
    engine::ComponentRegistry::Register<WelfareSignSuccessDialog>("WelfareSignSuccessDialog");
    engine::ComponentRegistry::Register<WelfareGiftBoxDialog>("WelfareGiftBoxDialog");
    engine::ComponentRegistry::Register<WelfareFragmentNotEnoughDialog>("WelfareFragmentNotEnoughDialog");
    engine::ComponentRegistry::Register<WelfareNewerRewardDialog>("WelfareNewerRewardDialog");
    engine::ComponentRegistry::Register<WelfareNewerGetRewardDialog>("WelfareNewerGetRewardDialog");
    engine::ComponentRegistry::Register<WelfareRecordDialog>("WelfareRecordDialog");
    engine::ComponentRegistry::Register<WelfareRecordItem>("WelfareRecordItem");
}

}  // namespace game
