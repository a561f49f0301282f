// The title chain of "AchievementList" and "AchievementTask": its tasks with and without the ranking
// switch, progress from the live game, rewarded tasks across a restart and the walk to the next title.

#include "game/features/Ranking.h"
#include "tests/tasks/TasksFixture.h"

namespace taskstest {
namespace {

using game::AchievemrntManager;
using game::AchiTaskType;

// Runs the same walk with the switch off and on. Boot drops the previous harness first, so the
// second pass does not inherit the titles rewarded in the first.
TEST_F(TasksTest, TheRankingSwitchDropsRankingTasksAndATitleLeftWithoutTasksIsPassedOver) {
    for (bool shareLocation : {false, true}) {
        SCOPED_TRACE(shareLocation ? "share_location 1" : "share_location 0");
        Boot();
        // Set after Boot has made the new harness and before the scene loads, so the switch is in
        // force when the game starts.
        sim::android::Script::Set("ab", {{"share_location", shareLocation ? "1" : "0"}});
        StartGame();
        AchievemrntManager& a = Achievements();
        ASSERT_GE(a.achiArray.size(), 10u);
        EXPECT_EQ(a.currentAchiId, 10001);
        int ranking = 0;
        for (const auto& title : a.achiArray)
            for (const auto& task : title->achiTasks) {
                ASSERT_TRUE(task.type) << task.id;
                ranking += task.type == AchiTaskType::Ranking;
            }
        EXPECT_EQ(ranking > 0, !shareLocation);

        // Through the second title: all its tasks rewarded, then on to the next one with tasks.
        for (int title : {10001, 10002}) {
            ASSERT_EQ(a.currentAchiId, title);
            EXPECT_FALSE(a.GetCurrentAchiTasksComplete());
            // Recording rewards completes the title but leaves it current; SetNextAchiId does the
            // move and stores the new id.
            for (const auto& task : a.currentAchi->achiTasks) a.RecordAchiTaskRewarded(task.id);
            EXPECT_TRUE(a.GetCurrentAchiTasksComplete());
            a.SetNextAchiId();
        }
        // With the switch at 1, title 10003 loses all its tasks, so the walk goes from 10002
        // straight to 10004.
        EXPECT_EQ(a.currentAchiId, shareLocation ? 10004 : 10003)
            << "the rich-list title has no tasks without the ranking tasks";
        EXPECT_FALSE(a.currentAchi->achiTasks.empty());
        EXPECT_EQ(engine::Settings::GetInt(AchievemrntManager::CurrentAchiIdKey), a.currentAchiId);
    }
}

TEST_F(TasksTest, AStoredEmptyTitleIsLeftAtTheNextStartAndTheLastTitleStaysCurrent) {
    Boot();
    sim::android::Script::Set("ab", {{"share_location", "1"}});
    // Stored before the scene loads, as if an earlier run had stopped at the title that is empty
    // under this switch.
    engine::Settings::SetInt(AchievemrntManager::CurrentAchiIdKey, 10003);
    StartGame();
    EXPECT_EQ(Achievements().currentAchiId, 10004);

    AchievemrntManager& a = Achievements();
    ASSERT_FALSE(a.achiArray.empty());
    int last = a.achiArray.back()->id;
    // The id comes first, because GetCurrentAchiModel takes no argument and finds the model
    // through it.
    a.currentAchiId = last;
    a.currentAchi = a.GetCurrentAchiModel();
    a.SetNextAchiId();
    EXPECT_EQ(a.currentAchiId, last);
    EXPECT_EQ(engine::Settings::GetInt(AchievemrntManager::CurrentAchiIdKey), last);
}

TEST_F(TasksTest, ProgressComesFromTheGameAndRewardedTasksSurviveARestart) {
    Boot();
    StartGame();
    AchievemrntManager& a = Achievements();
    // A loose task with just a type and a target, so the expected numbers do not depend on the
    // shipped table.
    auto task = [](AchiTaskType type, int target) {
        game::AchiTaskModel m;
        m.type = type;
        m.target = target;
        return m;
    };
    game::BuildGameLogic& tower = game::BuildGameLogic::Instance();
    tower.currency.coins = game::BigInteger(2500);
    // Progress is the amount over the target and may pass 1: 2500 / 1000 = 2.5. Three purchases of
    // six give 0.5 below.
    EXPECT_FLOAT_EQ(a.GetAchiProgress(task(AchiTaskType::Money, 1000)), 2.5f);
    for (int i = 0; i < 3; ++i) Tasks().RecordBuyWorker();
    EXPECT_FLOAT_EQ(a.GetAchiProgress(task(AchiTaskType::Buy, 6)), 0.5f);
    int rank = tower.ranking.MyRank();
    // A ranking task has no partial progress: at rank 50, a target of 50 gives 1 and a target of
    // 49 gives 0.
    EXPECT_FLOAT_EQ(a.GetAchiProgress(task(AchiTaskType::Ranking, rank)), 1.0f);
    EXPECT_FLOAT_EQ(a.GetAchiProgress(task(AchiTaskType::Ranking, rank - 1)), 0.0f);

    int first = a.currentAchi->achiTasks.front().id;
    a.RecordAchiTaskRewarded(first);
    EXPECT_TRUE(a.GetAchiTaskRewarded(first));
    Restart();
    EXPECT_TRUE(Achievements().GetAchiTaskRewarded(first));
    EXPECT_FALSE(Achievements().GetAchiTaskRewarded(first + 1));
    // Rewarded tasks are stored as one JSON object keyed by task id; a single task 7 would read
    // {"7":1}.
    EXPECT_EQ(engine::Settings::GetString(AchievemrntManager::AchiTaskRewardedKey),
              "{\"" + std::to_string(first) + "\":1}");
}

}  // namespace
}  // namespace taskstest
