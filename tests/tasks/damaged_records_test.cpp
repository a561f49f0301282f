// Stored task and title records that cannot be read are refused without granting anything: a reward
// that may have been taken is not offered again, and the task chain goes on.

#include "game/welfare/AchievementCompleteAlertUI.h"
#include "tests/tasks/TasksFixture.h"

namespace taskstest {
namespace {

using game::AchievemrntManager;
using game::TaskManager;

const game::AchiTaskModel* TitleTask(int id) {
    for (const auto& task : AchievemrntManager::Instance().currentAchi->achiTasks)
        if (task.id == id) return &task;
    return nullptr;
}

// The first title's tasks: 20003 (own 5000 coins) is done from the start, 20001 (a level-3 worker) not.
TEST_F(TasksTest, ARewardRecordThatCannotBeReadGrantsNothingAgain) {
    const struct {
        const char* name;
        const char* stored;
        bool coinsTaskRewarded, workerTaskRewarded;
    } cases[] = {
        {"an entry that is no count", R"({"20003":"yes","20001":1})", true, true},
        {"no map at all", "yes", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        engine::Settings::SetString(AchievemrntManager::AchiTaskRewardedKey, c.stored);
        StartGame();
        AchievemrntManager& titles = Achievements();
        ASSERT_EQ(titles.currentAchiId, 10001);
        EXPECT_EQ(titles.GetAchiTaskRewarded(20003), c.coinsTaskRewarded);
        EXPECT_EQ(titles.GetAchiTaskRewarded(20001), c.workerTaskRewarded);
        EXPECT_TRUE(h->Logs().Contains("the stored AchiTaskRewardedKey reads badly"));
        EXPECT_EQ(engine::Settings::GetString(AchievemrntManager::AchiTaskRewardedKey + "_BACKUP"), c.stored);

        const game::BigInteger coins = game::BuildGameLogic::Instance().currency.coins;
        ASSERT_NE(TitleTask(20003), nullptr);
        EXPECT_FALSE(game::TakeAchievementReward(*TitleTask(20003), false));
        EXPECT_EQ(game::BuildGameLogic::Instance().currency.coins, coins);
        Restart();
        EXPECT_TRUE(Achievements().GetAchiTaskRewarded(20003)) << "written back as read";
    }
}

// A task id kept as text is still read; one that names no task leaves the chain at the first task not
// yet done, offering no reward already passed.
TEST_F(TasksTest, ATaskIdThatCannotBeReadKeepsTheChainGoing) {
    const struct {
        const char* name;
        const char* stored;
        int current;
    } cases[] = {
        {"a number kept as text", "100003", 100003},
        {"no number", "abc", 100002},
        {"no task of the table", "999", 100002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        engine::Settings::SetString(TaskManager::CurrentTaskIdKey, c.stored);
        engine::Settings::SetInt(TaskManager::TaskBuyWorkerCountKey, 3);  // the first task is done
        StartGame();
        EXPECT_FALSE(Tasks().taskAllComplete);
        EXPECT_EQ(Tasks().currentTaskId, c.current);
        ASSERT_TRUE(Tasks().currentTask);
        EXPECT_FALSE(Tasks().IsCurrentTaskComplete()) << "no reward waits at once";
        EXPECT_EQ(engine::Settings::GetInt(TaskManager::CurrentTaskIdKey), c.current);
    }
}

}  // namespace
}  // namespace taskstest
