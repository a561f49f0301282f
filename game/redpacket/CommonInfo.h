#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/tower/BigInteger.h"

namespace game {

// The server's per-account state of the red-packet kinds, as stored under "KEY_RED_PACKET_COMMON_INFO".
// Plain data with small tests; amounts are fen. An absent sub-record is none.

// One reward row of an activity: a worker level, a floor index, or floor index x 10 + stage.
class ActRewardInfo {
public:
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
class ActInfo {
public:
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
class BubbleRewardInfo {
public:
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

// A kind capped in total only (countdown, energy).
class TotalCapInfo {
public:
    int total_max_num = 0;
    int total_num = 0;

    bool CanGet() const { return total_num < total_max_num; }

    template <class V>
    void Describe(V& v) {
        v("total_max_num", total_max_num);
        v("total_num", total_num);
    }
};

class CountdownInfo : public TotalCapInfo {};
class EnergyInfo : public TotalCapInfo {};

// One day of the sign-in period.
class SignInfoDetail {
public:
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
class SignInInfo {
public:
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

// The stored red-packet common information, as far as the game reads it; other members of the stored
// text are left alone when it is read.
class CommonInfo {
public:
    std::string uid;
    std::optional<ActInfo> unlock_floor;
    std::optional<ActInfo> unlock_floor_v2;
    std::optional<BubbleRewardInfo> bubble_award;
    std::optional<CountdownInfo> gift_rain_s1;
    std::optional<EnergyInfo> gift_rain_s2;
    std::optional<SignInInfo> sign_in;

    template <class V>
    void Describe(V& v) {
        v("uid", uid);
        v("unlock_floor", unlock_floor);
        v("unlock_floor_v2", unlock_floor_v2);
        v("bubble_award", bubble_award);
        v("gift_rain_s1", gift_rain_s1);
        v("gift_rain_s2", gift_rain_s2);
        v("sign_in", sign_in);
    }
};

}  // namespace game
