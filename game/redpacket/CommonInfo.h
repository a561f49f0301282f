#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/common/BigInteger.h"

namespace game {

// The server's per-account state of the red-packet kinds, as stored under "KEY_RED_PACKET_COMMON_INFO".
// Plain data with small tests; amounts are fen. An absent sub-record is none.

// One reward row of an activity: a worker level, a floor index, or floor index x 10 + stage.
struct ActRewardInfo {
    int unlock_num = 0;
    bool enable_double = false;
    int amount = 0;           // fen, shown before the claim
    int user_get_amount = 0;  // fen; 0 while unclaimed

    bool HasGot() const { return user_get_amount != 0; }

    template <class V>
    void Describe(V& v) {
        v("unlock_num", unlock_num);
        v("enable_double", enable_double);
        v("amount", amount);
        v("user_get_amount", user_get_amount);
    }
};

// One reward activity of the common information.
struct ActInfo {
    bool enable = false;
    int max_user_get_amount = 0;
    int total_user_get_amount = 0;
    std::optional<std::vector<ActRewardInfo>> reward_list;

    static int ToUnlockNumV2(int level, int sX) { return level * 10 + sX; }
    // The first row of that key; none when the list is missing or no row matches.
    std::optional<ActRewardInfo> FindActRewardInfo(int level) const;
    std::optional<ActRewardInfo> FindActRewardInfoV2(int level, int sX) const {
        return FindActRewardInfo(ToUnlockNumV2(level, sX));
    }

    template <class V>
    void Describe(V& v) {
        v("enable", enable);
        v("max_user_get_amount", max_user_get_amount);
        v("total_user_get_amount", total_user_get_amount);
        v("reward_list", reward_list);
    }
};

// Bubble red packets, capped per day and in total.
struct BubbleRewardInfo {
    int day_max_num = 0;
    int today_num = 0;
    int total_max_num = 0;
    int total_num = 0;

    bool CanGet() const { return total_num < total_max_num && today_num < day_max_num; }

    template <class V>
    void Describe(V& v) {
        v("day_max_num", day_max_num);
        v("today_num", today_num);
        v("total_max_num", total_max_num);
        v("total_num", total_num);
    }
};

// The kinds capped in total only: five separate records with the same fields.
struct TotalCapInfo {
    int total_max_num = 0;
    int total_num = 0;

    bool CanGet() const { return total_num < total_max_num; }

    template <class V>
    void Describe(V& v) {
        v("total_max_num", total_max_num);
        v("total_num", total_num);
    }
};

struct CountdownInfo : TotalCapInfo {};  // gift_rain_s1
struct EnergyInfo : TotalCapInfo {};     // gift_rain_s2
struct GiftInfo : TotalCapInfo {};       // gift_rain_s3, the flying gift
struct FreeBoxInfo : TotalCapInfo {};    // gift_rain_s4, the merge-board box
// gift_rain, the merge-board rain.
struct RainInfo : TotalCapInfo {
    bool EnableGot() const { return CanGet(); }
};

// The new-player award.
struct NewUserRewardInfo {
    int amount = 0;     // fen, shown before the claim
    int got_award = 0;  // 0 until taken; then the amount credited

    bool HasGot() const { return got_award != 0; }

    template <class V>
    void Describe(V& v) {
        v("amount", amount);
        v("got_award", got_award);
    }
};

// One day of the sign-in period.
struct SignInfoDetail {
    static constexpr int STATUS_TODO_SIGN = 0;
    static constexpr int STATUS_TODO_RESIGN = 1;
    static constexpr int STATUS_SIGNED = 2;
    static constexpr int STATUS_DISABLE_SIGN = 3;

    int amount = 0;  // fen; 0: the day pays coins
    std::string day;
    bool is_today = false;
    int status = STATUS_TODO_SIGN;
    // Filled when the week is listed.
    int dayIndex = 0;
    BigInteger coinAmountConfig;

    // Open, or missed and open to a make-up sign-in.
    bool enableSign() const { return status == STATUS_TODO_SIGN || status == STATUS_TODO_RESIGN; }
    bool isResign() const { return status == STATUS_TODO_RESIGN; }
    bool isCoin() const { return amount == 0; }

    template <class V>
    void Describe(V& v) {
        v("amount", amount);
        v("day", day);
        v("is_today", is_today);
        v("status", status);
    }
};

// The sign-in period.
struct SignInInfo {
    int continuous_num = 0;
    int period_num = 0;
    std::optional<std::vector<SignInfoDetail>> sign_in_days;
    std::optional<std::string> sign_in_start_day;
    std::optional<std::string> today;
    int total_num = 0;

    // The days shown: the first seven, or from day 8 of a longer period the rest; empty without days or
    // without `today`. Each gets its position and the coins a coin day pays.
    std::vector<SignInfoDetail> GetWeekOfDetail() const;
    // The first shown day marked as today.
    std::optional<SignInfoDetail> GetTodayDetail() const;
    // The signed days (status 2) of the shown week; 0 without one.
    int GetSignedDays() const;

    template <class V>
    void Describe(V& v) {
        v("continuous_num", continuous_num);
        v("period_num", period_num);
        v("sign_in_days", sign_in_days);
        v("sign_in_start_day", sign_in_start_day);
        v("today", today);
        v("total_num", total_num);
    }
};

// The stored red-packet common information, in the server's field order. Members of the stored text that
// are not listed here are ignored when it is read.
struct CommonInfo {
    std::string uid;
    std::string version;
    std::optional<ActInfo> unlock_floor;     // row key: floor index
    std::optional<ActInfo> unlock_floor_v2;  // row key: floor index x 10 + stage
    std::optional<ActInfo> unlock_worker;    // row key: worker level
    std::optional<NewUserRewardInfo> new_user_award;
    std::optional<BubbleRewardInfo> bubble_award;
    std::optional<CountdownInfo> gift_rain_s1;
    std::optional<EnergyInfo> gift_rain_s2;
    std::optional<GiftInfo> gift_rain_s3;
    std::optional<FreeBoxInfo> gift_rain_s4;
    std::optional<SignInInfo> sign_in;
    std::optional<RainInfo> gift_rain;

    template <class V>
    void Describe(V& v) {
        v("uid", uid);
        v("version", version);
        v("unlock_floor", unlock_floor);
        v("unlock_floor_v2", unlock_floor_v2);
        v("unlock_worker", unlock_worker);
        v("new_user_award", new_user_award);
        v("bubble_award", bubble_award);
        v("gift_rain_s1", gift_rain_s1);
        v("gift_rain_s2", gift_rain_s2);
        v("gift_rain_s3", gift_rain_s3);
        v("gift_rain_s4", gift_rain_s4);
        v("sign_in", sign_in);
        v("gift_rain", gift_rain);
    }
};

}  // namespace game
