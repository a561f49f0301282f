#pragma once

#include <optional>
#include <string>

#include "game/redpacket/CommonInfo.h"

namespace game {

// Whether a red packet of a kind may be offered now, answered from the stored common information
// ("KEY_RED_PACKET_COMMON_INFO"), which is read afresh on every call. A single instance; main thread.
class RedPacketController {
public:
    enum class RedPacketType {
        NewUser = 0,
        Grade = 1,
        FloorLevel = 2,
        SignIn = 3,
        SignInCoin = 4,
        Bubble = 5,
        Rain = 6,
        Countdown = 7,
        FloorLevelCloud = 8,
        FloorLevelS1 = 9,
        FloorLevelS2 = 10,
        Energy = 11,
    };

    static inline const std::string KEY_RED_PACKET_COMMON_INFO = "KEY_RED_PACKET_COMMON_INFO";
    static inline const std::string KEY_USER_ID = "KEY_USER_ID";

    static RedPacketController& GetInstance();

    // The stored record, parsed anew; none when absent, empty or unreadable.
    std::optional<CommonInfo> commonInfo() const;
    std::string userId() const;
    void SetUserId(const std::string& id);

    // The unclaimed floor reward of that floor while the activity is on; with no stored record it starts
    // the common-info query when asked to.
    std::optional<ActRewardInfo> QueryFloorLevelRedPacket(int level, bool needQuery);
    // The same on the construction-stage rewards (row floor x 10 + stage); never starts a query unless asked.
    std::optional<ActRewardInfo> QueryFloorLevelSXRedPacket(int level, int sX, bool needQuery);
    std::optional<ActRewardInfo> QueryFloorLevelS1RedPacket(int level, bool needQuery) {
        return QueryFloorLevelSXRedPacket(level, 1, needQuery);
    }
    std::optional<ActRewardInfo> QueryFloorLevelS2RedPacket(int level, bool needQuery) {
        return QueryFloorLevelSXRedPacket(level, 2, needQuery);
    }
    std::optional<BubbleRewardInfo> QueryBubbleRedPacket() const;
    std::optional<CountdownInfo> QueryCountdownRedPacket() const;
    std::optional<EnergyInfo> QueryEnergyRedPacket() const;
    // Today's day of the shown sign-in week.
    std::optional<SignInfoDetail> QuerySignRedPacketTodayDetail() const;

    // Launches: each opens the newer red-packet dialog when its test finds a claimable packet, and
    // answers whether it did.
    bool TryShowFloorLevelS1RedPacketDialog(int level);
    bool TryShowFloorLevelS2RedPacketDialog(int level);
    bool TryShowBubbleRedPacketDialog();

    // The eleven dialog parameters, in this order, under their "extra_" keys ("ALertUI/RedPacketNewDialog").
    void ShowRedPacketNewDialog(RedPacketType type, const std::string& msgTop, const std::string& msg,
                                int level, const std::optional<std::string>& day, bool isResign,
                                bool enableDoubleView, int amount, bool enableMyPacketClick,
                                const std::optional<std::string>& btnPacketText, int adRewardTu);

    // The "extra_msg" lines with the maximum in whole yuan.
    static std::string FormatA(int yuan);
    static std::string FormatC(int yuan);

private:
    RedPacketController() = default;
    bool TryShowFloorLevelSXRedPacketDialog(int level, int sX);
};

}  // namespace game
