#pragma once

#include <optional>
#include <string>
#include <vector>

// The app's Java lottery module "com.Pelto.games.android.lottery.Lottery" (an INSTANCE singleton) and
// its default login handler. The game hands it seven proxies at init; the module calls them on the
// simulated UI thread, as the real one does from its pages. Its fragment-task page lists the module's
// tasks through the task filter and handler; closing a page runs onPause, onStop and onDestroy. Script
// keys:
//   "lottery.configValid"   bool: overrides isConfigValid (default: the config proxy gave a base URL)
//   "lottery.pageInfoCache" text or null: what getPageInfoCacheJsonString answers (default null)
//   "lottery.fragment"      object {"user_get_num", "min_claim_num"} of the "mobile" fragment bean
//                           (default 0 and 10)
//   "lottery.tasks"         list of {"task_id", "show", "complete", "extra"}: the page's tasks (default
//                           "watch_ad", "compound_building_20", "unlock_floor_2", "unlock_floor_5")
namespace sim::android {

// Registers the module's classes and interfaces and forgets its state (Install calls it).
void RegisterAppLottery();

// One task row of the fragment-task page as the module built it from the game's answers.
struct LotteryTaskRow {
    std::string taskId;
    bool visible = false;
    std::optional<std::string> title;
    std::optional<std::string> action;
    bool ready = false;
};

// What tests read and do of the simulated module. Thread-safe; each action runs on the UI thread.
class LotterySim {
public:
    static bool Initialised();  // init was called with the eight arguments
    static bool Subscribed();   // an event callback is subscribed
    // The configuration the config proxy gave at init (getBaseUrl, getRewardAdId, ...), as text.
    static std::optional<std::string> ConfigValue(const std::string& method);

    // The fragment-task page: its source and rows while it is open.
    static std::optional<std::string> OpenPageSource();
    static std::vector<LotteryTaskRow> PageRows();
    static bool PageFinished();  // the game finished the page (sent the player back)
    // The player taps a task's button on the page: the task handler's doTask(page, taskId).
    static void TapTask(const std::string& taskId);
    // The player leaves the page: onPause, onStop, onDestroy.
    static void ClosePage();

    // The wheel of a module page was spun: onEvent("OnDrawWheel").
    static void SpinWheel();
    static void SendEvent(const std::string& eventParam);
    // A rewarded video inside the module: show, rewarded, dismissed.
    static void PlayVideo();
    // The rule button of a module page: goRulePage(context).
    static void TapRule();

    // The rule pages opened (name, source or none), in order.
    static std::vector<std::pair<std::string, std::optional<std::string>>> RulePages();
    // The tasks the game asked the module to claim, in order.
    static std::vector<std::string> CompletedTasks();
    static int RefreshCount();
    // Each ran on the UI thread (the module's own thread).
    static bool ProxiesCalledOnUiThread();
};

}  // namespace sim::android
