/*
 * Enters the welfare component classes in the engine's component registry, pairing each type with
 * a string name. The work is one flat run of calls with no state of its own, and a header is
 * included for the types because Register takes the class itself as its template argument.
 */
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

// Adding a component to the feature takes two edits: its header among the includes and a line
// here. The compiler checks the type argument but not the string, so a misspelt or copied name
// still builds; keep each string equal to its class name.
void RegisterWelfareComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<TaskBar>("TaskBar");
    ComponentRegistry::Register<TaskCompleteAlertUI>("TaskCompleteAlertUI");
    ComponentRegistry::Register<AchievementAlertUI>("AchievementAlertUI");
    ComponentRegistry::Register<AchievementTaskItem>("AchievementTaskItem");
    ComponentRegistry::Register<AchievementTopItem>("AchievementTopItem");
    ComponentRegistry::Register<AchievementCompleteAlertUI>("AchievementCompleteAlertUI");
    ComponentRegistry::Register<SignInListDialog>("SignInListDialog");
    ComponentRegistry::Register<SignInItem>("SignInItem");
    ComponentRegistry::Register<SignInNewItem>("SignInNewItem");
    ComponentRegistry::Register<SignInRemindCloseDialog>("SignInRemindCloseDialog");
    ComponentRegistry::Register<WelfareCenter>("WelfareCenter");
    ComponentRegistry::Register<WelfareMyReward>("WelfareMyReward");
    ComponentRegistry::Register<WelfareMyRewardItem>("WelfareMyRewardItem");
    // The sign-in row reads its two kinds of day item with GetComponent from template objects
    // rather than adding them in code, so the three classes belong together here.
    ComponentRegistry::Register<WelfareSignReward>("WelfareSignReward");
    ComponentRegistry::Register<WelfareSignDayItem>("WelfareSignDayItem");
    ComponentRegistry::Register<WelfareSignDayItem14>("WelfareSignDayItem14");
    ComponentRegistry::Register<WelfareDailyTask>("WelfareDailyTask");
    ComponentRegistry::Register<WelfareNewUserTask>("WelfareNewUserTask");
    // WelfareNewUserTask likewise expects this component on the copies it makes of its tile
    // template.
    ComponentRegistry::Register<WelfareTaskItem>("WelfareTaskItem");
    // The prize dialogs' header declares six components, two tiles and four dialogs; they are
    // registered from here through WelfareFragmentNotEnoughDialog.
    ComponentRegistry::Register<WelfareFragmentItemCpt>("WelfareFragmentItemCpt");
    ComponentRegistry::Register<WelfareGiftItemCpt>("WelfareGiftItemCpt");
    ComponentRegistry::Register<WelfareFragmentGetDialog>("WelfareFragmentGetDialog");
    ComponentRegistry::Register<WelfareSignSuccessDialog>("WelfareSignSuccessDialog");
    ComponentRegistry::Register<WelfareGiftBoxDialog>("WelfareGiftBoxDialog");
    ComponentRegistry::Register<WelfareFragmentNotEnoughDialog>("WelfareFragmentNotEnoughDialog");
    ComponentRegistry::Register<WelfareNewerRewardDialog>("WelfareNewerRewardDialog");
    ComponentRegistry::Register<WelfareNewerGetRewardDialog>("WelfareNewerGetRewardDialog");
    ComponentRegistry::Register<WelfareRecordDialog>("WelfareRecordDialog");
    // A row class needs its own entry beside the dialog that makes the rows.
    ComponentRegistry::Register<WelfareRecordItem>("WelfareRecordItem");
}

}  // namespace game
