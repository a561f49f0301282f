/*
 * Runs two progress counters, the countdown and the energy bar, held in memory and mirrored in
 * Settings. Awake loads both; Update then advances the countdown, and AddRedPacketEnergy fills the
 * bar. Once a counter reaches its target, a tap hands over to RedPacketController, and the
 * matching Success method starts the next round. The targets are not stored but derived from the
 * claim counts, so a count must be set before its target is worked out. Countdown seconds reach
 * Settings only on pause, focus loss, quit, a claim or the daily reset.
 */
#include "game/redpacket/ActivityManager.h"

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/text/Format.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/GuideManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/net/KeyValuePairExt.h"
#include "game/platform/Usager.h"
#include "game/redpacket/RedPacketController.h"

namespace game {

namespace {

void DispatchEnergyChange() {
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_RED_PACKET_ENERGY_CHANGE, nullptr, nullptr);
}

}  // namespace

// ---- Stored values ----

float ActivityManager::CountdownRedPacketTimer() {
    return engine::Settings::GetFloat(KEY_COUNTDOWN_RED_PACKET_TIMER, 0);
}

void ActivityManager::SetCountdownRedPacketTimer(float value) {
    engine::Settings::SetFloat(KEY_COUNTDOWN_RED_PACKET_TIMER, value);
}

int ActivityManager::CountdownRedPacketTodayNum() {
    return engine::Settings::GetInt(KEY_COUNTDOWN_RED_PACKET_TODAY_NUM, 0);
}

void ActivityManager::SetCountdownRedPacketTodayNum(int value) {
    engine::Settings::SetInt(KEY_COUNTDOWN_RED_PACKET_TODAY_NUM, value);
}

int ActivityManager::EnergyRedPacketNum() {
    return engine::Settings::GetInt(KEY_ENERGY_RED_PACKET_NUM, 0);
}

void ActivityManager::SetEnergyRedPacketNum(int value) {
    engine::Settings::SetInt(KEY_ENERGY_RED_PACKET_NUM, value);
}

int ActivityManager::EnergyRedPacketProgress() {
    return engine::Settings::GetInt(KEY_ENERGY_RED_PACKET_PROGRESS, 0);
}

void ActivityManager::SetEnergyRedPacketProgress(int value) {
    engine::Settings::SetInt(KEY_ENERGY_RED_PACKET_PROGRESS, value);
}

// ---- Lifecycle ----

void ActivityManager::Awake() {
    instance_ = this;
    timer = 0;
    InitCountdownRedPacket();
    InitEnergyRedPacket();
}

void ActivityManager::OnDestroy() {
    // If a later manager has already taken over instance_, destroying this one must not clear it.
    if (instance_.Get() == this) instance_.Reset();
}

void ActivityManager::Update(float dt) {
    timer += dt;
    if (timer <= 1) return;
    // The sum restarts from 0 and one pass adds at most one second, so a long frame is not made up
    // for.
    timer = 0;
    // Tested after the reset, so time spent in the guide is dropped and does not pile up for
    // later.
    if (GuideManager::InGuide()) return;
    // Counting stops at the target: with a wait of 60, 59 becomes 60 and stays there until the
    // claim.
    if (countdownTimer < countdownTime) countdownTimer += 1;
}

void ActivityManager::OnApplicationPause(bool paused) {
    if (paused) LoadData();
}

void ActivityManager::OnApplicationFocus(bool focused) {
    if (!focused) LoadData();
}

void ActivityManager::OnApplicationQuit() {
    LoadData();
}

// ---- Countdown ----

bool ActivityManager::CountdownRedPacketInited() const {
    // Tests for equality, not order: a stored date later than today also leads to a reset.
    return engine::Settings::GetString(KEY_COUNTDOWN_RED_PACKET) == engine::Format::Today();
}

void ActivityManager::InitCountdownRedPacket() {
    if (CountdownRedPacketInited()) {
        countdownTimer = CountdownRedPacketTimer();
        coundownTodayNum = CountdownRedPacketTodayNum();
    } else {
        coundownTodayNum = 0;
        countdownTimer = 0;
        // The date and the zeros are stored together; with the new date alone, a restart today
        // would load the old day's values.
        engine::Settings::SetString(KEY_COUNTDOWN_RED_PACKET, engine::Format::Today());
        SetCountdownRedPacketTimer(0);
        SetCountdownRedPacketTodayNum(0);
    }
    // Needs today's count from above: with one packet claimed, the wait is 180.
    countdownTime = GetRedPacketCountdownTime();
}

float ActivityManager::GetRedPacketCountdownTime() const {
    if (coundownTodayNum <= 0) return 60;
    if (coundownTodayNum == 1) return 180;
    return 300;
}

bool ActivityManager::CheckCanRedPacketCountdown() const {
    if (GuideManager::InGuide()) return false;
    auto info = RedPacketController::GetInstance().QueryCountdownRedPacket();
    // Two limits apply: the server's total in CanGet and the local count for the day. No record
    // means no button.
    return info && info->CanGet() && coundownTodayNum < kCountdownPerDay;
}

std::string ActivityManager::GetCountdownRedPacketTimeText() const {
    if (countdownTimer >= countdownTime) return "可领取";
    // Above 0 here, as a finished wait has returned already. With a wait of 180 and 55 counted,
    // 125 remain, shown as 02:05.
    int r = static_cast<int>(countdownTime - countdownTimer);
    return engine::Format::Compose("{0:d2}:{1:d2}", r / 60, r % 60);
}

void ActivityManager::OnCountdownBtnClick() {
    if (!CheckCountdownRedPacketCanGet()) return;
    Usager::Record("RedBag_Time_Home_Click");
    RedPacketController::GetInstance().TryShowCountdownRedPacketDialog();
}

void ActivityManager::CountdownRedPacketSuccess() {
    countdownTimer = 0;
    // Raised before the wait is looked up: the day's first claim takes the count from 0 to 1 and
    // the wait from 60 to 180.
    coundownTodayNum += 1;
    countdownTime = GetRedPacketCountdownTime();
    LoadDataCountdown();
}

// ---- Energy ----

void ActivityManager::InitEnergyRedPacket() {
    energyNum = EnergyRedPacketNum();
    energyProgress = EnergyRedPacketProgress();
    // Depends on the claim count loaded above: 3 claimed packets give a target of 35.
    energyMaxProgress = GetRedPacketEnergyMax();
}

bool ActivityManager::CheckCanRedPacketEnergy() const {
    if (GuideManager::InGuide()) return false;
    return RedPacketController::GetInstance().QueryEnergyRedPacket().has_value() && energyNum < kEnergyMaxNum;
}

float ActivityManager::GetEnergyRedPacketProgress() const {
    // Guards the division; a target of 0 or less reads as a full bar.
    if (energyMaxProgress <= 0) return 1;
    return static_cast<float>(energyProgress) / static_cast<float>(energyMaxProgress);
}

int ActivityManager::GetRedPacketEnergyMax() const {
    static constexpr int kNeeded[] = {5, 20, 30, 35, 40};
    // The two tests keep the index inside the table: 2 claimed gives 30, while 5 or more skip the
    // table and give 50.
    if (energyNum < 0) return kNeeded[0];
    if (energyNum < 5) return kNeeded[energyNum];
    return 50;
}

void ActivityManager::AddRedPacketEnergy(int count) {
    // Energy earned while a full bar waits for its claim is lost, as the claim sets the bar back
    // to 0.
    if (energyProgress >= energyMaxProgress) return;
    energyProgress += count;
    // Stored at once, so a killed app keeps its merges.
    SetEnergyRedPacketProgress(energyProgress);
    DispatchEnergyChange();
}

void ActivityManager::OnEnergyBtnClick() {
    if (!CheckEnergyRedPacketCanGet()) {
        Usager::Record("RedBag_Energy_Click", {KeyValuePairExt::Paired("type", "false")});
        UIManager::GetInstance().ShowToastBox("能量集满后就可以领取啦", 2);
        return;
    }
    Usager::Record("RedBag_Energy_Click", {KeyValuePairExt::Paired("type", "true")});
    RedPacketController::GetInstance().TryShowEnergyRedPacketDialog();
}

void ActivityManager::EnergyRedPacketSuccess() {
    energyProgress = 0;
    // Must come before the target lookup: the first claim moves the target from 5 to 20.
    energyNum += 1;
    energyMaxProgress = GetRedPacketEnergyMax();
    // Sent once count, progress and target all fit together, so a listener that reads them sees
    // the empty bar with its new target.
    DispatchEnergyChange();
    LoadDataEnergy();
}

// ---- Storing ----

void ActivityManager::LoadData() {
    LoadDataCountdown();
    LoadDataEnergy();
}

void ActivityManager::LoadDataCountdown() {
    SetCountdownRedPacketTimer(countdownTimer);
    SetCountdownRedPacketTodayNum(coundownTodayNum);
}

// Count and progress are stored as a pair, because the next start derives the bar's target from
// the count.
void ActivityManager::LoadDataEnergy() {
    SetEnergyRedPacketNum(energyNum);
    SetEnergyRedPacketProgress(energyProgress);
}

}  // namespace game
