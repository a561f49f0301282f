/*
 * Answers feature questions from A/B parameters and reports experiment entry. The switches funnel
 * through TextSwitch or NumberSwitch into ABWrapper and keep no value, so an answer can change
 * between two calls; a few are fixed to true and ask nothing. TriggerABWhenEntry is separate: it
 * walks the diversion names and does not touch the parameter values.
 */
#include "game/platform/ABHelper.h"

#include "game/platform/ABWrapper.h"

namespace game {

bool ABHelper::TextSwitch(const std::string& paramName) {
    // The comparison is exact: "1" is on, while "true", "01" or "1 " are off, as is a parameter
    // that falls back to its default.
    return ABWrapper::GetInstance().GetParamStringValue(paramName, "0") == "1";
}

int ABHelper::NumberSwitch(const std::string& paramName) {
    // Text that is not a number also ends as 0, because ABWrapper logs it and returns the default
    // given here.
    return ABWrapper::GetInstance().GetParamIntValue(paramName, 0);
}

bool ABHelper::EnableBubbleRedPacket() {
    // This switch and the next four are constants: no parameter is read, so no experiment value
    // can turn them off.
    return true;
}
bool ABHelper::EnableSignInRedPacket() {
    return true;
}
bool ABHelper::EnableRainRedPacket() {
    return true;
}
bool ABHelper::EnableGameEvent() {
    return true;
}
bool ABHelper::HasRankingBuy() {
    return true;
}
bool ABHelper::RedPacketToCash() {
    // Only the value 1 turns this on. A parameter value of 2 reads as off, just like 0, and the
    // same holds for the other switches that compare with 1.
    return NumberSwitch("redpacket_to_cash") == 1;
}
bool ABHelper::EnableFreeBoxHasRedPacket() {
    return TextSwitch("freebox_has_red_packet");
}
bool ABHelper::EnableCashProgressEntry() {
    return TextSwitch("cash_progress_entry");
}
bool ABHelper::IsNewGuideStep() {
    return NumberSwitch("guide_step_type") == 1;
}
bool ABHelper::EnableBuildingSpeicalRewardType() {
    return NumberSwitch("building_special_reward_type") == 1;
}
bool ABHelper::HasInvestment() {
    return NumberSwitch("investment_type") == 1;
}
int ABHelper::SpecialBoxType() {
    // The raw number is returned, not a yes or no, so callers must cope with any integer the
    // parameter may hold, including negative ones.
    return NumberSwitch("special_box_type");
}
bool ABHelper::EnableBuildingLevelUp() {
    return NumberSwitch("building_level_up") == 1;
}
bool ABHelper::EnableCashSignInOpt() {
    return TextSwitch("cash_sign_in_opt");
}
int ABHelper::GetCash03Opt() {
    return NumberSwitch("cash_0_3_opt");
}
int ABHelper::BuildingAdType() {
    return NumberSwitch("building_ad_type");
}
bool ABHelper::IsAchiRewardGetAd() {
    // The test is reversed compared with the other number switches: 0 means true. An absent or
    // unreadable parameter therefore gives true here, and any other number gives false.
    return NumberSwitch("achi_reward_get_ad") == 0;
}
int ABHelper::WorkerFreeLevelUpAd() {
    return NumberSwitch("worker_free_level_up_ad");
}
bool ABHelper::EnableWelfareCenter() {
    return TextSwitch("welfare_center");
}
bool ABHelper::HasTaskGetAd() {
    return TextSwitch("task_get_ad");
}
bool ABHelper::HasAutoDoubleAd() {
    return TextSwitch("auto_double_ad");
}
int ABHelper::HasDiscoverAdType() {
    // Despite its name this returns the number itself; a caller using it as a condition would
    // treat every non-zero value, including -1, as true.
    return NumberSwitch("discover_ad_type");
}
bool ABHelper::HasGameEventAd() {
    return TextSwitch("game_event_ad");
}
bool ABHelper::HasGiftAd() {
    return TextSwitch("gift_ad");
}
bool ABHelper::HasCashProfitAd() {
    return TextSwitch("cash_profit_ad");
}
bool ABHelper::EnableRedPacketAd() {
    return TextSwitch("red_packet_ad");
}
bool ABHelper::HasCashPageCashProfit() {
    return TextSwitch("cash_page_cash_profit");
}
bool ABHelper::EnableWorkerDiscoverCashProfit() {
    return TextSwitch("worker_discover_cash_profit");
}
bool ABHelper::HasRedCash() {
    return TextSwitch("has_red_cash");
}
bool ABHelper::ShareLocationChange() {
    return TextSwitch("share_location");
}

void ABHelper::TriggerABWhenEntry() {
    // Every name is sent on each call with no memory of earlier calls, so sending once per start
    // is up to the caller.
    for (const auto& name : DiversionNames()) ABWrapper::GetInstance().Trigger(name);
}

const std::vector<std::string>& ABHelper::ParameterNames() {
    // The switches above use their own literals, not this list, so a new or renamed parameter has
    // to be changed in both places. The list is built on first use and then shared by reference.
    static const std::vector<std::string> names = {
        "redpacket_to_cash",
        "freebox_has_red_packet",
        "cash_progress_entry",
        "guide_step_type",
        "building_special_reward_type",
        "investment_type",
        "special_box_type",
        "building_level_up",
        "cash_sign_in_opt",
        "cash_0_3_opt",
        "building_ad_type",
        "achi_reward_get_ad",
        "worker_free_level_up_ad",
        "welfare_center",
        "task_get_ad",
        "auto_double_ad",
        "discover_ad_type",
        "game_event_ad",
        "gift_ad",
        "cash_profit_ad",
        "red_packet_ad",
        "cash_page_cash_profit",
        "worker_discover_cash_profit",
        "has_red_cash",
        "share_location",
    };
    return names;
}

const std::array<std::string, 26>& ABHelper::DiversionNames() {
    // The size is part of the type: a 27th name does not compile without changing it, but removing
    // one would leave an empty string at the end, which TriggerABWhenEntry would send. Names go
    // out exactly as spelled, and they do not pair one to one with the parameter names.
    static const std::array<std::string, 26> names = {
        "DIV_RANKING_BUY",
        "DIV_REDPACKET_TO_CASH",
        "DIV_FREEBOX_HAS_RED_PACKEAT",
        "DIV_BUILDING_SPECIAL_REWARD_TYPE",
        "DIV_INVESTMENT_TYPE",
        "DIV_SPECIAL_BOS_TYPE",
        "DIV_BUILDING_LEVEL_UP",
        "DIV_CASH_SIGN_IN_OPT",
        "DIV_CASH_0_3_OPT",
        "DIV_BUILDING_AD_TYPE",
        "DIV_ACHI_REWARD_GET_AD",
        "DIV_WORKER_FREE_LEVEL_UP_AD",
        "DIV_WELFARE_CENTER",
        "DIV_TASK_GET_AD",
        "DIV_AUTO_DOUBLE_AD",
        "DIV_DISCOVER_AD_TYPE",
        "DIV_GAME_EVENT_AD",
        "DIV_GIFT_AD",
        "DIV_CASH_PROFIT_AD",
        "DIV_CASH_PROfit_AD",
        "DIV_RED_PACKET_AD",
        "DIV_CASH_PAGE_CASH_PROFIT",
        "DIV_WORKER_DISCOVER_CASH_PROFIT",
        "DIV_GUIDE_STEP_TYPE",
        "DIV_HAS_RED_CASH",
        "DIV_SHARE_LOCATION",
    };
    return names;
}

}  // namespace game
