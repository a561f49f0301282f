#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

// One switch per A/B experiment, read afresh on every call through ABWrapper. Text switches are on only
// for the exact text "1" (default "0"); number switches read a decimal integer (default 0).
class ABHelper {
public:
    static bool EnableBubbleRedPacket();
    static bool EnableSignInRedPacket();
    static bool EnableRainRedPacket();
    static bool EnableGameEvent();
    static bool HasRankingBuy();
    static bool RedPacketToCash();
    static bool EnableFreeBoxHasRedPacket();
    static bool EnableCashProgressEntry();
    static bool IsNewGuideStep();
    static bool EnableBuildingSpeicalRewardType();
    static bool HasInvestment();
    static int SpecialBoxType();
    static bool EnableBuildingLevelUp();
    static bool EnableCashSignInOpt();
    static int GetCash03Opt();
    static int BuildingAdType();
    static bool IsAchiRewardGetAd();
    static int WorkerFreeLevelUpAd();
    static bool EnableWelfareCenter();
    static bool HasTaskGetAd();
    static bool HasAutoDoubleAd();
    static int HasDiscoverAdType();
    static bool HasGameEventAd();
    static bool HasGiftAd();
    static bool HasCashProfitAd();
    static bool EnableRedPacketAd();
    static bool HasCashPageCashProfit();
    static bool EnableWorkerDiscoverCashProfit();
    static bool HasRedCash();
    static bool ShareLocationChange();

    // Tells the SDK, once per start, which experiments the player entered (26 diversions, in order).
    static void TriggerABWhenEntry();

    // The parameter names the switches read.
    static const std::vector<std::string>& ParameterNames();
    static const std::array<std::string, 26>& DiversionNames();

private:
    static bool TextSwitch(const std::string& paramName);
    static int NumberSwitch(const std::string& paramName);
};

}  // namespace game
