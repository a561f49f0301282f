// The lifetime action counters of the task manager and the daily counters of the task helper, as the
// game's features report them.

#include <climits>

#include "game/framework/EventArgs.h"
#include "game/platform/AdsHelper.h"
#include "tests/tasks/TasksFixture.h"

namespace taskstest {
namespace {

using game::TaskHelper;
using game::TaskManager;

// The first two counts come from real taps, the others from direct calls to the manager. The
// restart then makes the manager read everything back from the stored settings.
TEST_F(TasksTest, TheGamesActionsReachTheLifetimeCountersAndARestartKeepsThem) {
    Boot();
    StartGame();
    // The auto-merge buff taken with its dialog's button.
    h->Tap("Canvas/MainUI/BottomBar/AutoMerge");
    ASSERT_TRUE(StepUntil([] { return UI().IsWindowShowing(game::UIManager::AutoMergeAlertUI); }));
    h->Step(0.4);
    h->Tap("Canvas/DialogRoot/AutoMergeAlertUI/Panel/SureButton");
    h->Step(0.5);
    EXPECT_EQ(Tasks().autoMergeCount, 1);
    // A worker bought with the spawn button.
    h->Step(1.1);
    h->Tap("Canvas/MainUI/BottomBar/SpawnButton");
    h->Step(0.5);
    EXPECT_EQ(Tasks().buyWorkerCount, 1);
    // The spawn button counts as a purchase but not as a shop purchase. The shop call below raises
    // both counters, so buyWorkerCount ends at 2 and shopBuyCount at 1.
    EXPECT_EQ(Tasks().shopBuyCount, 0);

    TaskManager& tasks = Tasks();
    tasks.RecordShopBuyWorker();
    tasks.RecordSendWorker();
    tasks.RecordSpeedClick();
    tasks.RecordDoubleIncome();
    tasks.RecordMergeWorker(3);
    tasks.RecordMergeWorker(3);
    tasks.RecordMergeWorker(7);
    tasks.SetNextTask();  // claiming a task resets nothing

    Restart();
    // The manager is fetched again after the restart; the reference taken before it is not used
    // any more.
    TaskManager& again = Tasks();
    EXPECT_EQ(again.buyWorkerCount, 2);
    EXPECT_EQ(again.shopBuyCount, 1);
    EXPECT_EQ(engine::Settings::GetInt(TaskManager::TaskShopBuyWorkerCountKey), 1);
    EXPECT_EQ(again.sendWorkCount, 1);
    EXPECT_EQ(again.speedClickCount, 1);
    EXPECT_EQ(again.autoMergeCount, 1);
    EXPECT_EQ(again.doubleIncomeCount, 1);
    EXPECT_EQ(again.GetMergeWorkerCount(3), 2);
    EXPECT_EQ(again.GetMergeWorkerCount(7), 1);
    EXPECT_EQ(again.GetMergeWorkerCount(4), 0);
    // The map is stored as JSON with the level as a text key: two merges to 3 and one to 7. Asking
    // for level 4 just above gave 0 and left no "4" entry in the stored text.
    EXPECT_EQ(engine::Settings::GetString(TaskManager::TaskMergeLevelCountKey), R"({"3":2,"7":1})");
    EXPECT_EQ(again.currentTaskId, 100002);
}

TEST_F(TasksTest, AnUnreadableMergeCountStartsEmptyAndIsReplacedByTheNextMerge) {
    Boot();
    // The bad text is stored before the test first asks for the manager, so loading has to cope
    // with it.
    engine::Settings::SetString(TaskManager::TaskMergeLevelCountKey, "{not json");
    EXPECT_TRUE(Tasks().mergeCountDic.empty());
    Tasks().RecordMergeWorker(2);
    EXPECT_EQ(engine::Settings::GetString(TaskManager::TaskMergeLevelCountKey), R"({"2":1})");
}

TEST_F(TasksTest, DailyCountersHaveTheirCapsAndStartAgainOnANewDay) {
    Boot();
    StartGame();
    struct Case {
        std::string key;
        int total;
    } cases[] = {{"merge_worker", INT_MAX}, {"incentive_video", 10}, {"cash_profit_task_video", 10},
                 {"red_packet_rain", 5},    {"app_all_video", 5},    {"any_other_name", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(TaskHelper::GetTaskTotal(c.key), c.total);
        EXPECT_EQ(TaskHelper::GetLastTaskProgressTime(c.key).year, 1) << "nothing counted yet";
        for (int i = 0; i < 10; ++i) TaskHelper::ToggleTaskProgress(c.key);
        EXPECT_EQ(TaskHelper::GetTaskProgress(c.key), 10) << "the cap is not applied when counting";
        // A total of 10 is used up at the tenth count, because 10 < 10 is false. Of these keys
        // only merge_worker stays open.
        EXPECT_EQ(TaskHelper::EnableDoTask(c.key), 10 < c.total);
        EXPECT_EQ(TaskHelper::GetLastTaskProgressTime(c.key).year, 2026);
    }
    // A closed rewarded ad anywhere counts one video of today.
    game::AdsEventArgs closed;
    closed.action = game::AdsAction::Close;
    // The handler runs inside the dispatch: the next line already reads 10 + 1 = 11, and the event
    // arguments live on this stack frame.
    game::EventManager::Instance().DispatchEvent("Event:RewardAdsAction", nullptr, &closed);
    EXPECT_EQ(TaskHelper::GetTaskProgress("app_all_video"), 11);

    h->Restart(24 * 3600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The read has to come before the new count, otherwise a leftover 10 from yesterday could
        // not be told from a proper reset.
        EXPECT_EQ(TaskHelper::GetTaskProgress(c.key), 0) << "a new day reads 0 before any count";
        EXPECT_TRUE(TaskHelper::EnableDoTask(c.key));
        TaskHelper::ToggleTaskProgress(c.key);
        EXPECT_EQ(TaskHelper::GetTaskProgress(c.key), 1) << "not yesterday's count + 1";
    }
}

}  // namespace
}  // namespace taskstest
