#pragma once

#include "game/cash/CashApi.h"
#include "game/cash/CashController.h"
#include "game/cash/CashProfitController.h"
#include "game/features/InvestmentManager.h"
#include "game/features/Superman.h"
#include "game/lottery/Lottery.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/redpacket/RedCashValueManager.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/AchievemrntManager.h"
#include "game/welfare/WelfareCenterApi.h"

namespace test {

// The game's singletons dropped and the red-packet, cash and welfare in-flight flags cleared, as a new
// process would start without them; the next use builds each again from stored settings.
inline void ResetGameSingletons() {
    game::BuildGameLogic::DestroyInstance();
    game::MergeGameLogic::DestroyInstance();
    game::WorkShopManager::DestroyInstance();
    game::AchievemrntManager::DestroyInstance();
    game::InvestmentManager::DestroyInstance();
    game::RedCashValueManager::DestroyInstance();
    game::Superman::DestroyInstance();
    game::CashController::DestroyInstance();
    game::CashProfitController::DestroyInstance();
    game::CashProfitApi::Reset();
    game::Lottery::GetInstance().overCard = false;
    // No request outlives the process.
    game::RedPacketApi::ResetFlags();
    game::WelfareCenterApi::Reset();
    for (bool* flag : {&game::CashApi::IsQueryWithdrawInfo, &game::CashApi::IsQueryCashTask,
                       &game::CashApi::IsQueryOrderList, &game::CashApi::IsDealWithdraw})
        *flag = false;
}

}  // namespace test
