/*
 * Reads both numbers from the other features at each call and keeps no copy.
 */
#include "game/cash/CashNeighbours.h"

#include "game/redpacket/RedPacketController.h"
#include "game/welfare/TaskHelper.h"
#include "game/welfare/TaskManager.h"

namespace game {

int CashNeighbours::SignInContinuousNum() {
    auto info = RedPacketController::GetInstance().commonInfo();
    // 0 also when the information has no sign_in part.
    return info && info->sign_in ? info->sign_in->continuous_num : 0;
}

int CashNeighbours::VideosToday() {
    return TaskHelper::GetTaskProgress(TaskHelper::KEY_APP_ALL_VIDEO);
}

}  // namespace game
