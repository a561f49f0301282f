/*
 * A table of compile-time ids that callers pass to AdsHelper and AdsConfigHelper; it holds no
 * state or logic.
 */
#pragma once

namespace game {

// The ad placement ids of the maker's ad platform.
class AdsConst {
public:
    // The entries stand in rising order of id, but with gaps, so an id cannot be worked out from
    // its neighbour; a new entry needs its own given number.
    static constexpr int Ad_floor_done_bonus_double = 1000035;
    // Has the same value as the entry above, so code that sees only the number cannot tell the two
    // apart. On the beta service AdsHelper's rewarded calls swap whatever id they were given for
    // this one: 1000088 goes in and 1000035 is shown, recorded and looked up in the cache.
    static constexpr int Ad_Beta_Service = 1000035;
    static constexpr int Ad_double_income = 1000036;
    static constexpr int Ad_auto_merge = 1000037;
    static constexpr int Ad_spawn_video = 1000038;
    static constexpr int Ad_offline = 1000088;
    static constexpr int Ad_Task_Complete = 1000113;
    static constexpr int Ad_worker_upgrade = 1000114;
    static constexpr int Ad_GiftBox = 1000115;
    static constexpr int Ad_RedPacket = 1000126;
    static constexpr int Ad_SuperMan = 1000128;
    static constexpr int Ad_UFO = 1000129;
    static constexpr int Ad_Achi_Task_Complete = 1000130;
    static constexpr int Ad_RedPacketBubble = 1000152;
    static constexpr int Ad_RedPacketSignIn = 1000153;
    static constexpr int Ad_Game_Event = 1000154;
    static constexpr int Ad_Ranking_Change_Double = 1000155;
    static constexpr int Ad_NewFloor_Increasing = 1000157;
    static constexpr int Ad_LotteryRewardVideo = 1000179;
    static constexpr int Ad_LotterySignIn = 1000180;
    static constexpr int Ad_LotteryCardReward = 1000181;
    static constexpr int Ad_RedPacketCountdown = 1000189;
    static constexpr int Ad_CashWithdrawActive = 1000196;
    static constexpr int Ad_LotteryPemloIcon = 1000203;
    static constexpr int Ad_LotteryNewUserGiftBubble = 1000236;
    static constexpr int Ad_Over_Turn_Card = 1000237;
    static constexpr int Ad_CashProfitLimit = 1000251;
    static constexpr int Ad_CashProfitMainPage = 1000252;
    static constexpr int Ad_Red_Native = 1000260;
    static constexpr int Ad_AppPemloIcon = 1000310;
    static constexpr int Ad_WebPemloIcon = 1000311;
    // AdsHelper::MapVivoRewardAdSpace returns this id whatever it is asked for.
    static constexpr int Ad_SpecialOne = 1000332;
    static constexpr int Ad_RedPacketEnergy = 1000336;
    static constexpr int Ad_Building_Level_Up = 1000379;
    static constexpr int Ad_Invest_RewardVideo = 1000380;
    static constexpr int Ad_Welfare_Center = 1000395;
    static constexpr int Ad_Native = 1000401;
    static constexpr int Ad_Discover_Native = 1000402;
    static constexpr int Ad_Red_Cash = 1000446;
};

}  // namespace game
