/*
 * Runs the component registration of nine game areas in a fixed order, framework and platform
 * first. It keeps no flag of its own, so a repeated call runs all nine again and relies on each of
 * them to tolerate that.
 */
#include "game/GameRegistration.h"

#include "game/cash/CashRegistration.h"
#include "game/features/FeaturesRegistration.h"
#include "game/framework/FrameworkRegistration.h"
#include "game/lottery/LotteryRegistration.h"
#include "game/merge/MergeRegistration.h"
#include "game/platform/PlatformRegistration.h"
#include "game/redpacket/RedPacketRegistration.h"
#include "game/tower/TowerRegistration.h"
#include "game/welfare/WelfareRegistration.h"

namespace game {

void RegisterComponents() {
    RegisterFrameworkComponents();
    RegisterPlatformComponents();
    RegisterFeaturesComponents();
    RegisterTowerComponents();
    RegisterMergeComponents();
    RegisterCashComponents();
    RegisterRedPacketComponents();
    RegisterLotteryComponents();
    RegisterWelfareComponents();
}

}  // namespace game
