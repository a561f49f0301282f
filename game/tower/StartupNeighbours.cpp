#include "game/tower/StartupNeighbours.h"

namespace game {

void StartupNeighbours::Clear() {
    AddActivityManager = nullptr;
    AddGameEventManager = nullptr;
    QuaryLotteryInfoData = nullptr;
    QueryCommonInfo = nullptr;
    QueryCashProfitInfo = nullptr;
    QueryCashWithdrawInfo = nullptr;
    QueryWelfareCenterInfo = nullptr;
    CashProfitAddDoTask = nullptr;
    AddDoCashTask = nullptr;
    CashAmountCache = nullptr;
    HasEnterCashPageInLifecycle = nullptr;
    HasLottery = nullptr;
    ShowSettingPage = nullptr;
    TryShowGradeRedPacketDialogByNotify = nullptr;
    HasActivityManager = nullptr;
    InitCountdownRedPacket = nullptr;
    CheckCountdownRedPacketCanGet = nullptr;
    TryShowCountdownRedPacketDialog = nullptr;
    ContinueTryShowByOutsideNotify = nullptr;
    UpdateWXOpenId = nullptr;
    ShowSignInRemindCloseDialog = nullptr;
}

}  // namespace game
