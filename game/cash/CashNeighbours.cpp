#include "game/cash/CashNeighbours.h"

#include "game/platform/PlatformNeighbours.h"
#include "game/redpacket/RedPacketController.h"
#include "game/welfare/TaskManager.h"

namespace game {

void CashNeighbours::RuleActivity(const std::string& name, const std::string& source) {
    if (GotoRuleActivity) GotoRuleActivity(name, source);
}

int CashNeighbours::SignInContinuousNum() {
    auto info = RedPacketController::GetInstance().commonInfo();
    return info && info->sign_in ? info->sign_in->continuous_num : 0;
}

int CashNeighbours::VideosToday() {
    return TaskHelper::GetTaskProgress(TaskHelper::KEY_APP_ALL_VIDEO);
}

bool CashNeighbours::InGuide() {
    return PlatformNeighbours::InGuide();
}

void CashNeighbours::CloseSettingPage() {
    if (PlatformNeighbours::CloseSettingPage) PlatformNeighbours::CloseSettingPage();
}

}  // namespace game
