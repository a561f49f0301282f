#include "game/welfare/AchievementAlertUI.h"

#include "game/framework/ParamMap.h"
#include "game/framework/UIManager.h"
#include "game/tower/BuildGameDefine.h"

namespace game {

void AchievementAlertUI::Show(const std::string& from) {
    ParamMap param{{"extra_from", from}};
    UIManager::GetInstance().ShowDialog(BuildGameDefine::ALERT_UI_ACHIEVEMENT, param, true);
}

}  // namespace game
