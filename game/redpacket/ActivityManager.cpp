#include "game/redpacket/ActivityManager.h"

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/TowerNeighbours.h"

namespace game {

namespace {

std::string Today() {
    return engine::Format::Date(engine::Clock::LocalNow(), "yyyyMMdd");
}

}  // namespace

void ActivityManager::Awake() {
    instance_ = this;
    timer = 0;
    InitCountdownRedPacket();
    InitEnergyRedPacket();
}

void ActivityManager::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

bool ActivityManager::CountdownRedPacketInited() const {
    return engine::Settings::GetString(KEY_COUNTDOWN_RED_PACKET) == Today();
}

void ActivityManager::InitCountdownRedPacket() {
    if (CountdownRedPacketInited()) {
        countdownTimer = engine::Settings::GetFloat(KEY_COUNTDOWN_RED_PACKET_TIMER, 0);
        coundownTodayNum = engine::Settings::GetInt(KEY_COUNTDOWN_RED_PACKET_TODAY_NUM, 0);
    } else {
        coundownTodayNum = 0;
        countdownTimer = 0;
        engine::Settings::SetString(KEY_COUNTDOWN_RED_PACKET, Today());
        engine::Settings::SetFloat(KEY_COUNTDOWN_RED_PACKET_TIMER, 0);
        engine::Settings::SetInt(KEY_COUNTDOWN_RED_PACKET_TODAY_NUM, 0);
    }
    countdownTime = GetRedPacketCountdownTime();
}

float ActivityManager::GetRedPacketCountdownTime() const {
    if (coundownTodayNum <= 0) return 60;
    if (coundownTodayNum == 1) return 180;
    return 300;
}

bool ActivityManager::CheckCanRedPacketCountdown() const {
    if (TowerNeighbours::InGuide()) return false;
    auto info = RedPacketController::GetInstance().QueryCountdownRedPacket();
    return info && info->CanGet() && coundownTodayNum < 3;
}

void ActivityManager::InitEnergyRedPacket() {
    energyNum = engine::Settings::GetInt(KEY_ENERGY_RED_PACKET_NUM, 0);
    energyProgress = engine::Settings::GetInt(KEY_ENERGY_RED_PACKET_PROGRESS, 0);
    energyMaxProgress = GetRedPacketEnergyMax();
}

int ActivityManager::GetRedPacketEnergyMax() const {
    static constexpr int kNeeded[] = {5, 20, 30, 35, 40};
    if (energyNum < 0) return kNeeded[0];
    if (energyNum < 5) return kNeeded[energyNum];
    return 50;
}

bool ActivityManager::CheckCanRedPacketEnergy() const {
    if (TowerNeighbours::InGuide()) return false;
    return RedPacketController::GetInstance().QueryEnergyRedPacket().has_value() && energyNum < 30;
}

}  // namespace game
