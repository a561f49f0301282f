#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/EventArgs.h"
#include "game/net/JsonMapper.h"
#include "game/welfare/WelfareCenterRecords.h"  // REDEEM_STATUS

// The records of the lucky draw's server calls and of the cached page info. JSON keys are the field
// names, in declaration order; lists and records may be absent (none) in an answer. A field marked
// kRequired is what a success promises (the chances left, what was won): an
// answer without it is a failure, so an empty success never lands the wheel or changes the page.
namespace game {

enum class DRAW_STATUS : int32_t {
    USE_CARD = 0,
    HAS_CHANCE = 1,
    VIDEO_TASK = 2,
    OTHER_TASK = 3,
    NO_CHANCE = 4
};
enum class TASK_STATUS : int32_t { TODO = 0, COMPLETE = 1 };
enum class SIGN_STATUS : int32_t { NOT_SIGN = 0, WAIT_AWARD = 1, HAS_SIGN = 2 };

struct LotteryClaimUser {
    std::string prize_image;
    std::string prize_name;
    std::string nickname;
    std::string talk_about;

    template <class V>
    void Describe(V& v) {
        v("prize_image", prize_image);
        v("prize_name", prize_name);
        v("nickname", nickname);
        v("talk_about", talk_about);
    }
};

// The fragments of one prize ("mobile", "tv", ...).
struct LotteryFragment {
    std::string award_type;
    std::string image;
    std::string intro;
    int32_t min_claim_num = 0;
    float user_get_num = 0;
    int32_t claim_prize_num = 0;

    // HAS_REDEEM once a prize was claimed; WAIT_REDEEM when enough are held; else NOT_REDEEM.
    REDEEM_STATUS getRedeemStatus() const;
    // A number of fragments as the player reads it: whole counts without decimals ("1", "12,345"), a part
    // of one with one decimal ("2.5").
    static std::string NumText(float num);

    template <class V>
    void Describe(V& v) {
        v("award_type", award_type);
        v("image", image);
        v("intro", intro);
        v("min_claim_num", min_claim_num);
        v("user_get_num", user_get_num);
        v("claim_prize_num", claim_prize_num);
    }
};

// One spot of the draw board.
struct LotteryItem {
    std::string image;
    std::string intro;
    int32_t prize_id = 0;
    int32_t site_id = 0;  // 1: the special spot

    bool isSpec() const { return site_id == 1; }

    template <class V>
    void Describe(V& v) {
        v("image", image);
        v("intro", intro);
        v("prize_id", prize_id);
        v("site_id", site_id);
    }
};

struct LotteryCard {
    bool enable = false;
    int32_t probability = 0;  // 100: the card wins for sure

    template <class V>
    void Describe(V& v) {
        v("enable", enable);
        v("probability", probability);
    }
};

struct LotterySignAward {
    int32_t day_num = 0;
    std::string image;
    int32_t prize_id = 0;

    template <class V>
    void Describe(V& v) {
        v("day_num", day_num);
        v("image", image);
        v("prize_id", prize_id);
    }
};

struct LotterySign {
    bool enable = false;
    int32_t max_sign_in_num = 0;
    bool today_sign_in = false;
    int32_t total_sign_in_num = 0;
    bool today_sign_in_award = false;  // today's sign-in award taken
    std::optional<std::vector<LotterySignAward>> award;

    bool isTodaySign() const { return !enable || today_sign_in; }
    SIGN_STATUS getSignStatus() const;

    template <class V>
    void Describe(V& v) {
        v("enable", enable);
        v("max_sign_in_num", max_sign_in_num);
        v("today_sign_in", today_sign_in);
        v("total_sign_in_num", total_sign_in_num);
        v("today_sign_in_award", today_sign_in_award);
        v("award", award);
    }
};

// One task that earns chances. The texts and readiness rules of the game-side tasks are static so that
// the Java module's task handler answers from the same rules.
struct LotteryTask {
    static inline const std::string WATCH_AD = "watch_ad";
    static inline const std::string COMPOUND_20 = "compound_building_20";
    static inline const std::string UNLOCK_FLOOR_LEVEL_2 = "unlock_floor_2";
    static inline const std::string UNLOCK_FLOOR_LEVEL_5 = "unlock_floor_5";
    static inline const std::string UNLOCK_FLOOR_LEVEL_8 = "unlock_floor_8";
    static inline const std::string NEW_USER_WELFARE = "new_user_welfare";
    static inline const std::string NEW_USER_REDPACKET = "new_user_redpacket";
    static inline const std::string WELFARE_CARD = "welfare_card";
    static inline const std::string TASK_TYPE_ONCE = "once";
    static inline const std::string TASK_TYPE_DAILY = "daily";

    int32_t max_num = 0;
    int32_t prize_id = 0;
    bool show = false;
    std::string task_id;
    std::string task_type;
    int32_t user_current_num = 0;
    bool extra = false;

    bool isTaskComplete() const { return user_current_num >= max_num; }
    TASK_STATUS getTaskStatus() const { return isTaskComplete() ? TASK_STATUS::COMPLETE : TASK_STATUS::TODO; }
    bool isDailyTask() const { return task_type == TASK_TYPE_DAILY; }
    bool isOnceTask() const { return task_type == TASK_TYPE_ONCE; }
    bool isSupportTask() const { return true; }
    bool isTaskVisible(bool /*isFromInfo*/, const std::string& /*taskTargetId*/) const { return show; }
    bool isOnceTaskShow(bool /*isFromInfo*/, const std::string& /*taskTargetId*/) const {
        return isOnceTask() && show;
    }
    bool isDailyTaskShow(bool /*isFromInfo*/, const std::string& /*taskTargetId*/) const {
        return isDailyTask() && show;
    }

    // Whether a game-side task can be claimed now, from the tower and today's merge count (main thread).
    static bool IsTaskReadyToComplete(const std::string& taskId);
    // The same rule over given values: the highest floor in business (-1: none) and today's merges.
    static bool IsTaskReadyToComplete(const std::string& taskId, int topFloorIndex, int todayMergeCount);
    // The title of a task; "" for ids the game does not know.
    static std::string TaskTitle(const std::string& taskId, int todayMergeCount);
    // The button text of an incomplete task.
    static std::string TaskAction(const std::string& taskId, bool ready);

    std::string getTaskTitle() const;
    std::string getTaskAction() const;          // the button text while not complete
    std::string getTaskCompleteAction() const;  // the button text once complete
    // A tap on the task's button: claims a ready game-side task, else closes the page so the player can
    // go and do it.
    void doTask() const;

    template <class V>
    void Describe(V& v) {
        v("max_num", max_num);
        v("prize_id", prize_id);
        v("show", show);
        v("task_id", task_id);
        v("task_type", task_type);
        v("user_current_num", user_current_num);
        v("extra", extra);
    }
};

// The lottery page.
struct LotteryPageInfo {
    std::optional<std::vector<LotteryClaimUser>> claim_users;
    int32_t free_draw = 0;
    std::optional<std::vector<LotteryFragment>> fragment;
    std::optional<std::vector<LotteryItem>> site_maps;
    std::optional<std::vector<LotteryTask>> tasks;
    std::optional<LotteryCard> show_win_prize_card;
    std::optional<LotterySign> sign_in;
    std::string rule_text;
    std::string period;
    int32_t period_total_draw_num = 0;
    std::string uid;

    float GetTotalFragmentNum() const;
    bool couldShowCard() const;
    bool hasLeftChance() const { return free_draw > 0; }
    DRAW_STATUS getDrawStatus() const;
    bool isVideoTaskComplete() const;
    bool isDailyTaskAllComplete() const;
    bool isOnceTaskAllComplete() const;
    bool isTaskAllComplete() const;
    // The first task of that id, or none.
    const LotteryTask* FindTask(const std::string& taskId) const;

    template <class V>
    void Describe(V& v) {
        v("claim_users", claim_users);
        v("free_draw", free_draw, kRequired);
        v("fragment", fragment);
        v("site_maps", site_maps);
        v("tasks", tasks);
        v("show_win_prize_card", show_win_prize_card);
        v("sign_in", sign_in);
        v("rule_text", rule_text);
        v("period", period);
        v("period_total_draw_num", period_total_draw_num);
        v("uid", uid);
    }
};

struct LotteryPrize {
    static inline const std::string KIND_FREE_DRAW = "free_draw";
    static inline const std::string KIND_FRAGMENT = "fragment";
    static inline const std::string KIND_THANKS = "thanks";
    static inline const std::string KIND_AMOUNT = "amount";

    float award_num = 0;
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

// The texts of a result dialog.
struct LotteryToast {
    std::string image;
    std::string sub_title;
    std::string title;

    template <class V>
    void Describe(V& v) {
        v("image", image);
        v("sub_title", sub_title);
        v("title", title);
    }
};

// One draw; also the answer of the new-user gifts.
struct LotteryPlayResult {
    std::optional<std::vector<LotteryFragment>> fragment;
    int32_t free_draw = 0;
    std::optional<LotteryPrize> prize;
    std::optional<LotteryItem> site_map;  // the spot that won
    std::optional<LotteryToast> toast;
    int32_t today_draw_num = 0;
    int32_t total_draw_day = 0;

    template <class V>
    void Describe(V& v) {
        v("fragment", fragment);
        v("free_draw", free_draw, kRequired);
        v("prize", prize, kRequired);
        v("site_map", site_map);
        v("toast", toast);
        v("today_draw_num", today_draw_num);
        v("total_draw_day", total_draw_day);
    }
};

struct LotteryTaskResult {
    std::optional<std::vector<LotteryFragment>> fragment;
    int32_t free_draw = 0;
    std::optional<LotteryPrize> prize;
    std::optional<LotteryTask> task;  // the task after the claim

    template <class V>
    void Describe(V& v) {
        v("fragment", fragment);
        v("free_draw", free_draw, kRequired);
        v("prize", prize);
        v("task", task, kRequired);
    }
};

struct LotterySignResult {
    bool enable = false;
    std::optional<std::vector<LotteryFragment>> fragment;
    int32_t free_draw = 0;
    int32_t max_sign_in_num = 0;
    std::optional<LotteryPrize> prize;
    std::optional<LotteryToast> toast;
    bool today_sign_in = false;
    int32_t total_sign_in_num = 0;
    bool today_sign_in_award = false;

    template <class V>
    void Describe(V& v) {
        v("enable", enable);
        v("fragment", fragment);
        v("free_draw", free_draw, kRequired);
        v("max_sign_in_num", max_sign_in_num);
        v("prize", prize, kRequired);
        v("toast", toast);
        v("today_sign_in", today_sign_in, kRequired);
        v("total_sign_in_num", total_sign_in_num, kRequired);
        v("today_sign_in_award", today_sign_in_award);
    }
};

struct LotterySignAwardResult {
    std::optional<std::vector<LotteryFragment>> fragment;
    int32_t free_draw = 0;
    std::optional<LotteryPrize> prize;
    std::optional<LotteryToast> toast;

    template <class V>
    void Describe(V& v) {
        v("fragment", fragment);
        v("free_draw", free_draw, kRequired);
        v("prize", prize, kRequired);
        v("toast", toast);
    }
};

struct LotteryRedeemResult {
    std::optional<std::vector<LotteryFragment>> fragment;

    template <class V>
    void Describe(V& v) {
        v("fragment", fragment);
    }
};

// A maintenance or announcement notice. Its show counter is stored under KEY_NOTIFY_NUM_PREFIX +
// notify_id, so the server's id never names another stored setting.
struct LotteryNotify {
    static inline const std::string KEY_NOTIFY_NUM_PREFIX = "LOTTERY_NOTIFY_NUM_";

    bool enable = false;
    int32_t action = 0;  // 1: the notice may be dismissed
    std::string notify_id;
    int32_t notify_num = 0;  // how often to show it; -1: always
    std::string title;
    std::string content;

    bool canShow() const;
    bool canCancel() const { return action == 1; }
    static int getNotifyNum(const std::string& notifyId, int defaultValue = 0);
    static void putNotifyNum(const std::string& notifyId, int value);

    template <class V>
    void Describe(V& v) {
        v("enable", enable);
        v("action", action);
        v("notify_id", notify_id);
        v("notify_num", notify_num);
        v("title", title);
        v("content", content);
    }
};

// Payload of "Event:LotteryInfoRefresh": one of LotteryConst's refresh actions.
class LotteryRefreshEventArgs : public EventArgs {
public:
    explicit LotteryRefreshEventArgs(std::string action) : action(std::move(action)) {}
    std::string action;
};

class LotteryHelper {
public:
    // The board position where the draw stops: the first entry of site_maps with the won spot's site_id
    // (5 is looked up as 1); -1 when either is none or no entry matches.
    static int getFinishIndex(const std::optional<std::vector<LotteryItem>>& site_maps,
                              const std::optional<LotteryItem>& item);

    // The entry at `index` of a list that may be absent or shorter than the views showing it; nullptr
    // when there is none.
    template <class T>
    static const T* At(const std::optional<std::vector<T>>& list, int index) {
        if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
        return &(*list)[static_cast<size_t>(index)];
    }
};

}  // namespace game
