#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The local state of the countdown and energy red packets (today's countdown, the energy bar), the
// main screen's question whether their buttons may show, and the buttons' taps. Lives on a scene object
// of the game scene (the game lifecycle adds it to its own object). Main thread.
//
// Countdown: a clock that counts whole seconds while the game is played (not during the guide), with
// waits of 60, 180 and 300 s for the first, second and third packet of the day; the day's state is
// reset by its stored date when the manager starts. Energy: one point a merge towards a bar of 5, 20,
// 30, 35, 40 and then 50 points, at most 30 packets in all; the bar is stored on every change.
class ActivityManager : public engine::Component {
public:
    static inline const std::string KEY_COUNTDOWN_RED_PACKET = "key_countdown_red_packet";
    static inline const std::string KEY_COUNTDOWN_RED_PACKET_TIMER = "key_countdown_red_packet_timer";
    static inline const std::string KEY_COUNTDOWN_RED_PACKET_TODAY_NUM = "key_countdown_red_packet_today_num";
    static inline const std::string KEY_ENERGY_RED_PACKET_NUM = "key_energy_red_packet_num";
    static inline const std::string KEY_ENERGY_RED_PACKET_PROGRESS = "key_energy_red_packet_progress";

    static constexpr int kCountdownPerDay = 3;
    static constexpr int kEnergyMaxNum = 30;

    // The scene's manager, or none.
    static ActivityManager* Instance() { return instance_.Get(); }

    float countdownTimer = 0;  // whole seconds counted towards the current wait
    int coundownTodayNum = 0;  // countdown packets claimed today
    int energyNum = 0;         // energy packets claimed in all; never reset

    // The stored values, read and written directly.
    static float CountdownRedPacketTimer();
    static void SetCountdownRedPacketTimer(float value);
    static int CountdownRedPacketTodayNum();
    static void SetCountdownRedPacketTodayNum(int value);
    static int EnergyRedPacketNum();
    static void SetEnergyRedPacketNum(int value);
    static int EnergyRedPacketProgress();
    static void SetEnergyRedPacketProgress(int value);

    // ---- Countdown ----
    // The daily reset: today's stored state, or a fresh one stored at once.
    void InitCountdownRedPacket();
    // The stored date is today's.
    bool CountdownRedPacketInited() const;
    // The button may show: not during the guide, the server still grants one, fewer than 3 today.
    bool CheckCanRedPacketCountdown() const;
    // The wait has run out.
    bool CheckCountdownRedPacketCanGet() const { return countdownTimer >= countdownTime; }
    // 60, 180 or 300 s by the number claimed today.
    float GetRedPacketCountdownTime() const;
    // "mm:ss" of the time left, or "可领取".
    std::string GetCountdownRedPacketTimeText() const;
    // The button's tap: opens the countdown red packet once the wait has run out; before, nothing.
    void OnCountdownBtnClick();
    // After a successful claim: the next wait starts; stored at once.
    void CountdownRedPacketSuccess();

    // ---- Energy ----
    void InitEnergyRedPacket();
    // The button may show: not during the guide, the server still grants one, fewer than 30 claimed.
    bool CheckCanRedPacketEnergy() const;
    // The bar is full.
    bool CheckEnergyRedPacketCanGet() const { return energyProgress >= energyMaxProgress; }
    // The bar's fill, 0 to 1.
    float GetEnergyRedPacketProgress() const;
    // 5, 20, 30, 35, 40, then 50 by the number claimed.
    int GetRedPacketEnergyMax() const;
    // A merge's energy while the bar is not full: stored, then "Event:RedPacketEnergyChange".
    void AddRedPacketEnergy(int count);
    // The button's tap: a toast while the bar fills, the energy red packet once it is full.
    void OnEnergyBtnClick();
    // After a successful claim: the bar empties and needs the next amount; stored at once.
    void EnergyRedPacketSuccess();

    int EnergyProgress() const { return energyProgress; }
    int EnergyMaxProgress() const { return energyMaxProgress; }

    // ---- Storing ----
    // Writes all four values (the name is historical).
    void LoadData();
    void LoadDataCountdown();
    void LoadDataEnergy();

    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    float timer = 0;  // frame time towards the next countdown second
    float countdownTime = 60;
    int energyProgress = 0;
    int energyMaxProgress = 5;

    static inline engine::Ref<ActivityManager> instance_;
};

}  // namespace game
