#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The local state of the countdown and energy red packets (today's countdown, the energy bar) and the
// main screen's question whether their buttons may show. Lives on a scene object of the game scene.
class ActivityManager : public engine::Component {
public:
    static inline const std::string KEY_COUNTDOWN_RED_PACKET = "key_countdown_red_packet";
    static inline const std::string KEY_COUNTDOWN_RED_PACKET_TIMER = "key_countdown_red_packet_timer";
    static inline const std::string KEY_COUNTDOWN_RED_PACKET_TODAY_NUM = "key_countdown_red_packet_today_num";
    static inline const std::string KEY_ENERGY_RED_PACKET_NUM = "key_energy_red_packet_num";
    static inline const std::string KEY_ENERGY_RED_PACKET_PROGRESS = "key_energy_red_packet_progress";

    // The scene's manager, or none.
    static ActivityManager* Instance() { return instance_.Get(); }

    float countdownTimer = 0;
    int coundownTodayNum = 0;
    int energyNum = 0;

    // The daily reset of the countdown: today's stored state, or a fresh one stored at once.
    void InitCountdownRedPacket();
    bool CountdownRedPacketInited() const;
    // False during the guide; else the server still grants one and fewer than 3 were claimed today.
    bool CheckCanRedPacketCountdown() const;
    bool CheckCountdownRedPacketCanGet() const { return countdownTimer >= countdownTime; }
    float GetRedPacketCountdownTime() const;

    void InitEnergyRedPacket();
    // False during the guide; else the server still grants one and fewer than 30 were claimed.
    bool CheckCanRedPacketEnergy() const;
    bool CheckEnergyRedPacketCanGet() const { return energyProgress >= energyMaxProgress; }
    int GetRedPacketEnergyMax() const;

    void Awake() override;
    void OnDestroy() override;

private:
    float timer = 0;
    float countdownTime = 60;
    int energyProgress = 0;
    int energyMaxProgress = 5;

    static inline engine::Ref<ActivityManager> instance_;
};

}  // namespace game
