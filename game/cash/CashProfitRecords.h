#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/net/JsonMapper.h"

// The records of the profit-cat server calls and caches. Amounts are integer fen; progress is 0 to 10000.
// JSON keys are the field names, in declaration order.
namespace game {

// One profit building's detail.
struct CashProfitDetail {
    int32_t award_today_amount = 0;
    int32_t award_day_num = 0;
    int32_t current_profit_cat_num = 0;
    int32_t total_profit_cat_num = 0;
    int32_t user_get_num = 0;
    int32_t max_award_day = 0;
    int32_t award_total_amount = 0;

    template <class V>
    void Describe(V& v) {
        v("award_today_amount", award_today_amount);
        v("award_day_num", award_day_num);
        v("current_profit_cat_num", current_profit_cat_num);
        v("total_profit_cat_num", total_profit_cat_num);
        v("user_get_num", user_get_num);
        v("max_award_day", max_award_day);
        v("award_total_amount", award_total_amount);
    }
};

struct CashProfitTask {
    int32_t current_add_exp = 0;
    int32_t max_add_exp = 0;
    int32_t max_do_num = 0;
    int32_t prize_id = 0;
    std::string task_id;
    int32_t today_do_num = 0;

    bool EnableTotalNumDo() const { return current_add_exp < max_add_exp; }
    bool EnableTodayDo() const { return today_do_num < max_do_num; }
    bool EnableDo() const { return EnableTotalNumDo() && EnableTodayDo(); }

    template <class V>
    void Describe(V& v) {
        v("current_add_exp", current_add_exp);
        v("max_add_exp", max_add_exp);
        v("max_do_num", max_do_num);
        v("prize_id", prize_id);
        v("task_id", task_id);
        v("today_do_num", today_do_num);
    }
};

struct CashProfitFuCat {
    std::string cat_type;
    int32_t get_num = 0;
    std::string image;
    std::string name;

    template <class V>
    void Describe(V& v) {
        v("cat_type", cat_type);
        v("get_num", get_num);
        v("image", image);
        v("name", name);
    }
};

struct CashProfitPrize {
    static inline const std::string KIND_CAT = "cat";
    static inline const std::string KIND_COIN = "coin";

    int32_t award_num = 0;
    std::string award_type;
    int32_t id = 0;
    std::string image;
    std::string intro;
    std::string kind;

    template <class V>
    void Describe(V& v) {
        v("award_num", award_num);
        v("award_type", award_type);
        v("id", id);
        v("image", image);
        v("intro", intro);
        v("kind", kind);
    }
};

// The state of one time-limited level award for the tower level in play, tested in the order GOT, LOCKED,
// DOING, UNLOCK.
enum class LimitState { LOCKED = 0, UNLOCK = 1, DOING = 2, GOT = 3 };

// One time-limited level award. The server's fields travel in JSON; the countdown's own state (started,
// seconds left, doubling, the counter's last value) lives in stored settings under keys ending in the
// level's number, so a fresh server copy keeps it.
struct LimitLevelAward {
    static inline const std::string KEY_STATE = "KEY_CASH_PROFIT_LIMIT_STATE_";
    static inline const std::string KEY_REMAIN_SECONDS = "KEY_CASH_PROFIT_LIMIT_REMAIN_SECONDS_";
    static inline const std::string KEY_NEED_DOUBLE_AWARD = "KEY_CASH_PROFIT_LIMIT_NEED_DOUBLE_AWARD_";
    static inline const std::string KEY_LAST_CASH_SCORE = "KEY_CASH_PROFIT_LIMIT_LAST_CASH_SCORE_";

    int32_t level = 0;
    int32_t amount = 0;
    int32_t minute = 0;
    bool award = false;

    int GetTotalSeconds() const { return minute * 60; }
    float GetCashYuan() const { return static_cast<float>(amount) / 100.0f; }
    LimitState GetState(int currentLevel) const;

    bool doing() const;
    void SetDoing(bool value);
    // Not doing: the whole countdown; else the stored value clamped to 0 .. GetTotalSeconds.
    int remainSeconds() const;
    // Written only while doing and for 0 or more.
    void SetRemainSeconds(int value);
    bool needDoubleAward() const;
    // Written only while doing.
    void SetNeedDoubleAward(bool value);

    // The money counter's last value for a level, in hundredths of a fen.
    static void UpdateLastCashScore(int level, int score);
    static int GetLastCashScore(int level);

    template <class V>
    void Describe(V& v) {
        v("level", level);
        v("amount", amount);
        v("minute", minute);
        v("award", award);
    }
};

struct CashProfitLimitInfo {
    std::optional<std::vector<LimitLevelAward>> level_award;

    // The first level not yet claimed; none without a list or such a level.
    std::optional<LimitLevelAward> FindNextLevelAward() const;
    std::optional<LimitLevelAward> FindFirstLevelAward() const;

    template <class V>
    void Describe(V& v) {
        v("level_award", level_award);
    }
};

struct CashProfitInfo {
    int32_t user_exp = 0;
    std::string uid;
    std::optional<CashProfitDetail> profit_cat;
    std::optional<std::vector<CashProfitTask>> tasks;
    std::optional<std::vector<CashProfitFuCat>> compound_cats;
    std::optional<CashProfitLimitInfo> time_limit_profit_cat;

    template <class V>
    void Describe(V& v) {
        v("user_exp", user_exp, kRequired);
        v("uid", uid);
        v("profit_cat", profit_cat);
        v("tasks", tasks);
        v("compound_cats", compound_cats);
        v("time_limit_profit_cat", time_limit_profit_cat);
    }
};

struct CashProfitDoTaskReq {
    std::string task_id;

    template <class V>
    void Describe(V& v) {
        v("task_id", task_id);
    }
};

// The answers name what a success must hold (kRequired): without it the call failed.
struct CashProfitDoTaskResp {
    int32_t user_exp = 0;
    std::optional<CashProfitPrize> prize;
    std::optional<CashProfitTask> task;

    template <class V>
    void Describe(V& v) {
        v("user_exp", user_exp, kRequired);
        v("prize", prize);
        v("task", task, kRequired);
    }
};

struct CashProfitFuCatResp {
    std::optional<std::vector<CashProfitFuCat>> compound_cats;
    std::optional<CashProfitPrize> prize;

    template <class V>
    void Describe(V& v) {
        v("compound_cats", compound_cats, kRequired);
        v("prize", prize, kRequired);
    }
};

struct CashProfitConvertReq {
    std::string source;

    template <class V>
    void Describe(V& v) {
        v("source", source);
    }
};

struct CashProfitLimitReq {
    int32_t level = 0;
    bool enable_double = false;

    template <class V>
    void Describe(V& v) {
        v("level", level);
        v("enable_double", enable_double);
    }
};

struct CashProfitLimitResp {
    int32_t award_amount = 0;
    int32_t current_amount = 0;
    int32_t level = 0;

    float GetAwardCashYuan() const { return static_cast<float>(award_amount) / 100.0f; }

    template <class V>
    void Describe(V& v) {
        v("award_amount", award_amount, kRequired);
        v("current_amount", current_amount, kRequired);  // the balance: never taken from a default
        v("level", level, kRequired);
    }
};

}  // namespace game
