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
}

}  // namespace game
