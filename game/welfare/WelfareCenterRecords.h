/*
 * Gives the welfare-center JSON records a templated Describe that hands each field to a visitor
 * under its key, so one field list serves whatever visitor is passed. WelfareCenterInfo holds the
 * whole state, while the Resp records carry just the parts that a claim changes and mark with
 * kRequired what a success must contain. Optional members keep an absent list distinct from an
 * empty one, so a reader tests them before use. Small helpers such as EnableDo turn the counters
 * into the yes or no that the panels need. The string constants are the ids, award types and
 * refresh actions that the code compares or sends.
 */
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/EventArgs.h"
#include "game/net/JsonMapper.h"

// The records of the welfare-center server calls and caches. JSON keys are the field names, in declaration
// order; lists and maps may be absent (null) in an answer.
namespace game {

// NOT_REDEEM means the set is still short, WAIT_REDEEM that it can be claimed now, HAS_REDEEM that
// nothing more can be claimed. The my-rewards row picks its look from these: a progress bar, an
// enabled button or a disabled button.
enum class REDEEM_STATUS : int32_t { NOT_REDEEM = 0, WAIT_REDEEM = 1, HAS_REDEEM = 2 };

// The spelling of the type name never reaches the JSON, where the record sits in a task under the
// key "version_compare".
struct WelfareCenterTaskVerison {
    bool enable = false;
    std::string compare;
    int32_t version = 0;

    template <class V>
    void Describe(V& v) {
        v("enable", enable);
        v("compare", compare);
        v("version", version);
    }
};

struct WelfareCenterTask {
    // Passed as the task id when the new-user gift is claimed, so the text has to match the id in
    // the server's task list.
    static inline const std::string NEWBIE = "newbie";
    static inline const std::string WATCH_AD = "see_video";
    static inline const std::string TASK_TYPE_ONCE = "once";
    static inline const std::string TASK_TYPE_DAILY = "daily";

    bool show = false;
    std::string task_id;
    int32_t max_num = 0;
    int32_t user_current_num = 0;
    int32_t prize_id = 0;
    std::string task_type;
    std::string reward_type;
    WelfareCenterTaskVerison version_compare;
    bool extra = false;

    // The bound is strict: with max_num 3, counts 0 to 2 may go on and 3 may not. A default record
    // compares 0 with 0 and so cannot be done. Neither show nor version_compare is looked at here;
    // a caller that cares about them tests them itself.
    bool EnableDo() const { return user_current_num < max_num; }

    template <class V>
    void Describe(V& v) {
        v("show", show);
        v("task_id", task_id);
        v("max_num", max_num);
        v("user_current_num", user_current_num);
        v("prize_id", prize_id);
        v("task_type", task_type);
        v("reward_type", reward_type);
        v("version_compare", version_compare);
        v("extra", extra);
    }
};

// One fragment counter, one per award type.
struct WelfareCenterFragment {
    std::string award_type;
    // Doubles as the display name: the my-rewards row shows it, and GetAwardName hands it to the
    // dialogs.
    std::string intro;
    std::string image;
    // The picture of the prize itself, used by the my-rewards row and the not-enough dialog. The
    // small prize tiles take a URL built from the award type instead.
    std::string prize_image;
    // Fragments that make one set. The my-rewards row treats 0 or less as a full bar, which also
    // keeps it from dividing by zero.
    int32_t min_claim_num = 0;
    int32_t user_get_num = 0;
    int32_t claim_prize_num = 0;

    // A prop can be redeemed again whenever enough are held; any other prize once.
    REDEEM_STATUS getRedeemStatus() const;

    template <class V>
    void Describe(V& v) {
        v("award_type", award_type);
        v("intro", intro);
        v("image", image);
        v("prize_image", prize_image);
        v("min_claim_num", min_claim_num);
        v("user_get_num", user_get_num);
        v("claim_prize_num", claim_prize_num);
    }
};

struct WelfareCenterPrize {
    std::string kind;  // award-type key
    int32_t num = 0;

    std::string GetImageUrl() const;

    template <class V>
    void Describe(V& v) {
        v("kind", kind);
        v("num", num);
    }
};

struct WelfareCenterSignInAward {
    int32_t day_num = 0;  // from 1
    int32_t prize_id = 0;
    int32_t fuli_fragment = 0;  // the day's multiplier; above 1 it shows as a badge
    std::string fragment_type;
    int32_t fragment_num = 0;
    std::string image;

    template <class V>
    void Describe(V& v) {
        v("day_num", day_num);
        v("prize_id", prize_id);
        v("fuli_fragment", fuli_fragment);
        v("fragment_type", fragment_type);
        v("fragment_num", fragment_num);
        v("image", image);
    }
};

// The cached form of the sign-in state, with the award of each day. The sign-in answer uses the
// narrower WelfareCenterSignInInfoResp.
struct WelfareCenterSignInInfo {
    std::optional<std::vector<WelfareCenterSignInAward>> award;
    int32_t max_sign_in_num = 0;
    bool today_sign_in = false;
    int32_t total_sign_in_num = 0;

    template <class V>
    void Describe(V& v) {
        v("award", award);
        v("max_sign_in_num", max_sign_in_num);
        v("today_sign_in", today_sign_in);
        v("total_sign_in_num", total_sign_in_num);
    }
};

// The whole welfare state.
struct WelfareCenterInfo {
    std::string app_id;
    std::optional<std::vector<WelfareCenterFragment>> fragment;
    int32_t hour = 0;
    std::string idf;
    int32_t login_day = 0;
    int64_t login_time = 0;
    std::optional<WelfareCenterSignInInfo> sign_in;
    std::optional<std::vector<WelfareCenterTask>> tasks;
    // Kept as raw JSON rather than mapped to a record. The ordered variant preserves the order of
    // the keys, which a plain nlohmann::json object would sort by name.
    nlohmann::ordered_json tasks_show;
    // Keyed by award type, the same keys that GetTotalCount takes.
    std::optional<std::map<std::string, int32_t>> todayPrize;

    int32_t GetTotalFragmentNum() const;
    // How many prizes of that award type remain today; 0 when unknown.
    int32_t GetTotalCount(const std::string& key) const;
    // Returns a copy: changing the result does not change the entry in tasks.
    std::optional<WelfareCenterTask> QueryWelfareCenterTask(const std::string& taskId) const;

    // The same keys serve the server's answer and the stored setting that the controller parses at
    // each read. Renaming one therefore also affects text that is already stored on a device.
    template <class V>
    void Describe(V& v) {
        v("app_id", app_id);
        v("fragment", fragment);
        v("hour", hour);
        v("idf", idf);
        v("login_day", login_day);
        v("login_time", login_time);
        v("sign_in", sign_in);
        v("tasks", tasks);
        v("tasks_show", tasks_show);
        v("todayPrize", todayPrize);
    }
};

// The sign-in counters without the award list. An answer alone cannot rebuild the cached sign_in:
// the awards of the days have to be kept from the cache when the counters are merged.
struct WelfareCenterSignInInfoResp {
    int32_t max_sign_in_num = 0;
    bool today_sign_in = false;
    int32_t total_sign_in_num = 0;

    template <class V>
    void Describe(V& v) {
        v("max_sign_in_num", max_sign_in_num);
        v("today_sign_in", today_sign_in);
        v("total_sign_in_num", total_sign_in_num);
    }
};

// The answers of the four claims name what a success must hold (kRequired): without it the claim failed.
struct WelfareCenterSignInResp {
    std::optional<std::vector<WelfareCenterFragment>> fragment;
    std::optional<std::vector<WelfareCenterPrize>> prize_list;  // what this sign-in gave
    std::optional<WelfareCenterSignInInfoResp> sign_in;

    template <class V>
    void Describe(V& v) {
        v("fragment", fragment, kRequired);
        v("prize_list", prize_list, kRequired);
        v("sign_in", sign_in, kRequired);
    }
};

struct WelfareCenterTaskResp {
    std::optional<std::vector<WelfareCenterFragment>> fragment;
    int32_t hour = 0;
    std::optional<std::vector<WelfareCenterPrize>> prize_list;
    std::optional<std::vector<WelfareCenterTask>> tasks;
    std::optional<std::map<std::string, int32_t>> todayPrize;

    template <class V>
    void Describe(V& v) {
        v("fragment", fragment, kRequired);
        // The one field here without kRequired: an answer that lacks it still counts as a success.
        v("hour", hour);
        v("prize_list", prize_list, kRequired);
        v("tasks", tasks, kRequired);
        v("todayPrize", todayPrize, kRequired);
    }
};

// The new-user task: hot award types offered, one tile each, and today's awards.
struct WelfareCenterHotTaskInfo {
    std::optional<std::vector<std::string>> hot_fragment;
    int32_t max_do_count = 0;
    int32_t today_do_cnt = 0;

    // The same strict bound as for ordinary tasks: with max_do_count 5, the fifth run is allowed
    // at today_do_cnt 4 and a sixth is refused at 5.
    bool EnableDo() const { return today_do_cnt < max_do_count; }

    template <class V>
    void Describe(V& v) {
        v("hot_fragment", hot_fragment);
        v("max_do_count", max_do_count);
        v("today_do_cnt", today_do_cnt);
    }
};

// Unlike in the task answer, the plain counters are required too, so an answer without them is a
// failed claim and is not mistaken for one that reports 0 of 0.
struct WelfareCenterHotTaskResp {
    std::optional<std::vector<WelfareCenterFragment>> fragment;
    std::optional<std::vector<std::string>> hot_fragment;
    int32_t max_do_count = 0;
    int32_t today_do_cnt = 0;
    std::string type;  // the award type just given

    template <class V>
    void Describe(V& v) {
        v("fragment", fragment, kRequired);
        v("hot_fragment", hot_fragment, kRequired);
        v("max_do_count", max_do_count, kRequired);
        v("today_do_cnt", today_do_cnt, kRequired);
        v("type", type, kRequired);
    }
};

// The redeem names the set the player chose; the answer names the set the server redeemed.
struct WelfareCenterClaimPropReq {
    std::string award_type;

    template <class V>
    void Describe(V& v) {
        v("award_type", award_type);
    }
};

// Names no prize amount. The coins paid for a redeemed set are worked out on the client, in
// WelfareMyRewardItem::MyRewardItemClick.
struct WelfareCenterClaimPropResp {
    std::optional<std::vector<WelfareCenterFragment>> fragment;
    std::string award_type;

    template <class V>
    void Describe(V& v) {
        v("fragment", fragment, kRequired);
        v("award_type", award_type, kRequired);
    }
};

// Values for the action of WelfareCenterInfoRefreshEventArgs. They are plain strings, so a
// misspelled action compiles; use these constants on both the sending and the receiving side.
struct WelfareCenterInfoRefreshAction {
    static inline const std::string ALL = "ALL";
    static inline const std::string FRAGMENT = "FRAGMENT";
    static inline const std::string SIGN_IN_FRAGMENT = "SIGN_IN_FRAGMENT";
    static inline const std::string TASK_FRAGMENT = "TASK_FRAGMENT";
};

struct WelfareCenterInfoRefreshEventArgs : EventArgs {
    // Taken by value and moved into the member, so a temporary string is not copied. Being
    // explicit, it keeps a bare string from turning into event arguments unnoticed.
    explicit WelfareCenterInfoRefreshEventArgs(std::string a) : action(std::move(a)) {}
    std::string action;
};

// The award-type keys; the value of each is its name. Only "Prop" carries logic.
struct WelfareCenterAwardType {
    static inline const std::string AM_115 = "AM_115";
    static inline const std::string Bracelet = "Bracelet";
    static inline const std::string IPadAir2 = "IPadAir2";
    static inline const std::string Iphone11 = "Iphone11";
    static inline const std::string Juicer = "Juicer";
    static inline const std::string Mac = "Mac";
    static inline const std::string Nova_7 = "Nova_7";
    static inline const std::string Oppo_A11 = "Oppo_A11";
    static inline const std::string Oppo_Reno = "Oppo_Reno";
    static inline const std::string P40 = "P40";
    static inline const std::string Power = "Power";
    static inline const std::string Pro_20 = "Pro_20";
    // The not-enough dialog compares with this key to leave the word for a physical prize out of
    // its tip.
    static inline const std::string Prop = "Prop";
    static inline const std::string Scale = "Scale";
    static inline const std::string Sound = "Sound";
    static inline const std::string Vivo_S6 = "Vivo_S6";
    static inline const std::string Vivo_Y3 = "Vivo_Y3";
    static inline const std::string Watch = "Watch";
    static inline const std::string Xiaomi_10 = "Xiaomi_10";

    // The host of the prize and fragment pictures.
    static inline const std::string CDN_HOST = "cdn.stackora.com";

    static std::string GetPrizeImageUrl(const std::string& type);
    // The prize tiles of the dialogs pass the kind of a WelfareCenterPrize here to get the picture
    // they load.
    static std::string GetFragmentImageUrl(const std::string& type);
    // The intro of the cached fragment of that type; empty when none.
    static std::string GetAwardName(const std::string& type);
};

}  // namespace game
