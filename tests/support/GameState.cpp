/*
 * Clears the state that lives in singletons and static fields and so would carry over from one
 * boot to the next inside a single test process. ResetGameProcess runs three private helpers, for
 * singletons, in-flight flags and drags, between resets of its own; ResetGameState adds the
 * simulated Android side. A singleton or static that the game gains later keeps its value across
 * boots until it is listed here.
 */
#include "tests/support/GameState.h"

#include "engine/io/StoreNotice.h"
#include "engine/world/AudioSource.h"
#include "game/cash/CashController.h"
#include "game/cash/CashProfitApi.h"
#include "game/cash/CashProfitController.h"
#include "game/features/InvestmentManager.h"
#include "game/features/Superman.h"
#include "game/framework/EventManager.h"
#include "game/framework/StaticDataManager.h"
#include "game/lottery/Lottery.h"
#include "game/lottery/LotteryApi.h"
#include "game/lottery/LotteryController.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemMoveHandler.h"
#include "game/merge/WorkShopManager.h"
#include "game/net/InFlightFlag.h"
#include "game/platform/AdsHelper.h"
#include "game/platform/AntiAddiction/AntiAddictionHandler.h"
#include "game/platform/DebugTessik.h"
#include "game/platform/RouteHelper.h"
#include "game/platform/StartTimeRecord.h"
#include "game/redpacket/RedCashValueManager.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/BuildGameTouchHandler.h"
#include "game/tower/DataSourceLoader.h"
#include "game/welfare/AchievemrntManager.h"
#include "game/welfare/TaskManager.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"

namespace test {

namespace {

// Here LotteryController is told to reset through its GetInstance, where the other entries are
// destroyed through their class.
void DropSingletons() {
    game::BuildGameLogic::DestroyInstance();
    game::MergeGameLogic::DestroyInstance();
    game::WorkShopManager::DestroyInstance();
    game::AchievemrntManager::DestroyInstance();
    game::TaskManager::DestroyInstance();
    game::InvestmentManager::DestroyInstance();
    game::RedCashValueManager::DestroyInstance();
    game::Superman::DestroyInstance();
    game::CashController::DestroyInstance();
    game::CashProfitController::DestroyInstance();
    game::Lottery::DestroyInstance();
    game::LotteryController::GetInstance().Reset();
    game::VLAds::AntiAddiction::AntiAddictionHandler::DestroyInstance();
}

// No request outlives the process. Every flag of the one server-call road is cleared at once; the
// calls below keep flags of their own.
void ClearInFlightFlags() {
    game::InFlightFlag::ClearAll();
    game::RedPacketApi::ResetFlags();
    game::CashProfitApi::Reset();
    game::LotteryApi::Reset();
    game::AdsHelper::ResetFlags();
}

// The drag state sits in static members of the two handlers, so dropping singletons or unloading a
// scene does not touch it. Without this, a test that ended in mid-drag would hand its drag to the
// next boot.
void EndDrags() {
    game::BuildGameTouchHandler::draged = false;
    game::MergeItemMoveHandler::itemBeingDragged.Reset();
    game::MergeItemMoveHandler::startParent.Reset();
    game::MergeItemMoveHandler::enterStationIndex = -1;
}

}  // namespace

// The event bus is emptied before the singletons go, so no handler stays registered on it while
// they are destroyed. For the route and start-time objects only the named fields are put back;
// whatever else they hold stays.
void ResetGameProcess() {
    game::EventManager::Instance().Dispose();
    game::StaticDataManager::Instance().Clear();
    game::DataSourceLoader::DestroyInstance();
    engine::AudioLog::Clear();
    engine::StoreNotice::Clear();
    DropSingletons();
    ClearInFlightFlags();
    EndDrags();
    game::RouteHelper::GetInstance().isProcessingPush = false;
    game::StartTimeRecord::Instance().hasAgree = false;
    game::StartTimeRecord::Instance().hasPause = false;
    game::DebugTessik::GetInstance().Reset();
}

// Use this between tests, not between two boots of one test: a restarted game must still find its
// scripted answers and record.
void ResetGameState() {
    ResetGameProcess();
    sim::android::Script::Reset();
    sim::android::PlatformRecord::Clear();
}

}  // namespace test
