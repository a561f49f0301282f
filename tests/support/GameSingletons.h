#pragma once

#include "game/cash/CashController.h"
#include "game/features/InvestmentManager.h"
#include "game/features/Superman.h"
#include "game/lottery/Lottery.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/redpacket/RedCashValueManager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/welfare/AchievemrntManager.h"
#include "game/welfare/TaskManager.h"

namespace test {

// The game's singletons dropped, as a new process would start without them; the next use builds each
// again from stored settings.
inline void ResetGameSingletons() {
    game::BuildGameLogic::DestroyInstance();
    game::MergeGameLogic::DestroyInstance();
    game::WorkShopManager::DestroyInstance();
    game::AchievemrntManager::DestroyInstance();
    game::TaskManager::DestroyInstance();
    game::InvestmentManager::DestroyInstance();
    game::RedCashValueManager::DestroyInstance();
    game::Superman::DestroyInstance();
    game::CashController::DestroyInstance();
    game::Lottery::GetInstance().overCard = false;
}

}  // namespace test
