// The task chain of "taskList": where it starts, how it moves on, how it ends, and what finishes a task.

#include <set>
#include <vector>

#include "game/tower/BuildingStatus.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"
#include "tests/tasks/TasksFixture.h"

namespace taskstest {
namespace {

using game::TaskManager;

// Walks the shipped chain from its first task to its end, then restarts to see that the end was
// stored.
TEST_F(TasksTest, TheChainStartsAt100001SkipsRetiredRowsAndEndsForGood) {
    Boot();
    StartGame();
    TaskManager& tasks = Tasks();
    // Nothing is stored yet, so the chain begins at its first row.
    ASSERT_EQ(tasks.currentTaskId, 100001);
    ASSERT_TRUE(tasks.currentTask);
    EXPECT_FALSE(tasks.taskAllComplete);
    EXPECT_EQ(tasks.GetCurrentTaskTitle(), "招募工人<color=#ff9341>（0/3）</color>");

    std::vector<int> walked{tasks.currentTaskId};
    std::set<std::string> types;
    // The limit of 200 stops the walk if the table ever leads in a circle; the check for
    // completion after the loop then fails.
    while (!tasks.taskAllComplete && walked.size() < 200) {
        types.insert(tasks.currentTask->taskSData->type);
        EXPECT_NE(tasks.currentTask->taskSData->valid, 0) << tasks.currentTaskId;
        EXPECT_GT(tasks.currentTask->rewardCoin.ToDouble(), 0) << tasks.currentTaskId;
        // Moves on whether or not the current task is finished, so the walk needs no play.
        tasks.SetNextTask();
        walked.push_back(tasks.currentTaskId);
        if (!tasks.taskAllComplete) {
            EXPECT_EQ(engine::Settings::GetInt(TaskManager::CurrentTaskIdKey), tasks.currentTaskId);
        }
    }
    ASSERT_TRUE(tasks.taskAllComplete);
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(walked.back(), 0);
    EXPECT_GE(walked.size(), 20u) << "tens of tasks";
    EXPECT_EQ(std::count(walked.begin(), walked.end(), 100014), 0) << "the retired row is passed over";
    EXPECT_EQ(types.size(), 9u) << "every kind of task is in the chain";
    EXPECT_EQ(tasks.currentTask, nullptr);
    // The default of -1 tells a stored 0 from a missing key. After the restart a stored 0 means
    // the chain is over, while a missing key would begin it again at 100001.
    EXPECT_EQ(engine::Settings::GetInt(TaskManager::CurrentTaskIdKey, -1), 0);

    Restart();
    EXPECT_TRUE(Tasks().taskAllComplete);
    EXPECT_EQ(Tasks().currentTask, nullptr);
}

// Chains the shipped table does not hold: runs of retired rows, a cycle of them and a missing row.
TEST(TaskChainTest, TheNextTaskIsTheFirstValidRowAndAFaultyTableEndsTheChain) {
    test::Harness h;
    // Declared after the harness and so destroyed before it: the assets folder is put back while
    // the harness still lives.
    OwnTables tables;
    const std::string head =
        "id,title,type,reward,rewardType,target,targetLevel,action,actionType,actionTip,valid,next,sort\n"
        "int,string,string,int,int,int,int,int,string,string,int,int,int\n"
        "n,n,n,n,n,n,n,n,n,n,n,n,n\n";
    // Fills the 13 columns with fixed values except id, valid and next. row(100001, 1, 100002)
    // gives "100001,t,Employ,1,0,1,0,0,FingerClick,,1,100002,0".
    auto row = [](int id, int valid, int next) {
        return std::to_string(id) + ",t,Employ,1,0,1,0,0,FingerClick,," + std::to_string(valid) + "," +
               std::to_string(next) + ",0\n";
    };
    // `next` is the id expected after 100001, or 0 for the end of the chain. In the second case
    // 100002 and 100003 are retired, so the search follows their own next columns to 100004. In
    // the cycle it comes back to 100002 and has to stop instead of going round.
    struct Case {
        const char* name;
        std::string rows;
        int next;
    } cases[] = {
        {"valid next", row(100001, 1, 100002) + row(100002, 1, 0), 100002},
        {"two retired in a row",
         row(100001, 1, 100002) + row(100002, 0, 100003) + row(100003, 0, 100004) + row(100004, 1, 0),
         100004},
        {"a retired last row ends the chain", row(100001, 1, 100002) + row(100002, 0, 0), 0},
        {"a cycle of retired rows", row(100001, 1, 100002) + row(100002, 0, 100003) + row(100003, 0, 100002),
         0},
        {"a next naming no row", row(100001, 1, 100009), 0},
        {"a retired row naming no row", row(100001, 1, 100002) + row(100002, 0, 100009), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Write also clears the loaded tables and resets the game's state, so the manager is
        // fetched afterwards and not kept from one case to the next.
        tables.Write("taskList", head + c.rows);
        // The id stored by the previous case would otherwise decide where this one starts, so it
        // goes before the manager is asked for.
        engine::Settings::DeleteKey(TaskManager::CurrentTaskIdKey);
        TaskManager& tasks = TaskManager::Instance();
        ASSERT_EQ(tasks.currentTaskId, 100001);
        // GetNextTaskId only looks ahead; SetNextTask below makes the move and stores it.
        EXPECT_EQ(tasks.GetNextTaskId(), c.next);
        tasks.SetNextTask();
        EXPECT_EQ(tasks.taskAllComplete, c.next == 0);
        EXPECT_EQ(engine::Settings::GetInt(TaskManager::CurrentTaskIdKey, -1), c.next);
    }
    // Drops the manager built from the temporary tables before their folder goes.
    TaskManager::DestroyInstance();
}

TEST_F(TasksTest, EachKindOfTaskIsFinishedByTheLiveGameState) {
    Boot();
    StartGame();
    TaskManager& tasks = Tasks();
    game::BuildGameLogic& tower = game::BuildGameLogic::Instance();
    // Makes a task of the given type current with a target of the test's choosing. The row and the
    // model are copied first, since the originals are shared with the manager's dictionary and
    // would stay changed for later cases.
    auto useTask = [&](const char* type, int target, int targetLevel) {
        for (const auto& [id, model] : tasks.taskModelDic)
            if (model->taskSData->type == type && model->taskSData->valid) {
                auto row = std::make_shared<game::TaskSData>(*model->taskSData);
                row->target = target;
                row->targetLevel = targetLevel;
                auto changed = std::make_shared<game::TaskDataModel>(*model);
                changed->taskSData = row;
                tasks.currentTaskId = id;
                tasks.currentTask = changed;
                return;
            }
        // FAIL returns from this lambda only; the test itself runs on.
        FAIL() << "no task of type " << type;
    };
    // The order of the cases matters: a shop purchase also counts as a purchase. With ShopBuy
    // first, Employ would start at 3 of 2 and be complete before its first step.
    struct Case {
        const char* type;
        int targetLevel;
        std::function<void()> step;  // one more unit of progress
    } cases[] = {
        {"Employ", 0, [&] { tasks.RecordBuyWorker(); }},
        {"ShopBuy", 0, [&] { tasks.RecordShopBuyWorker(); }},
        {"Send", 0, [&] { tasks.RecordSendWorker(); }},
        {"SpeedClick", 0, [&] { tasks.RecordSpeedClick(); }},
        {"AutoMerge", 0, [&] { tasks.RecordAutoMerge(); }},
        {"DoubleIncome", 0, [&] { tasks.RecordDoubleIncome(); }},
        {"Merge", 5,
         [&] {
             tasks.RecordMergeWorker(4);  // another level does not count
             tasks.RecordMergeWorker(5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // With a target of 2, the three steps show a task half done, just done and past its
        // target, where the title stays at 2/2.
        useTask(c.type, 2, c.targetLevel);
        EXPECT_FALSE(tasks.IsCurrentTaskComplete());
        c.step();
        EXPECT_FALSE(tasks.IsCurrentTaskComplete());
        EXPECT_NE(tasks.GetCurrentTaskTitle().find("（1/2）"), std::string::npos);
        c.step();
        EXPECT_TRUE(tasks.IsCurrentTaskComplete());
        c.step();
        EXPECT_NE(tasks.GetCurrentTaskTitle().find("（2/2）"), std::string::npos) << "never above the target";
    }
    // Three steps of Employ and three of ShopBuy.
    EXPECT_EQ(tasks.buyWorkerCount, 6) << "a shop purchase counts as a purchase too";

    // Floors: in business for Build; the floor under construction (else those in business) for Select.
    int inBusiness = tower.GetInBusinessFloorCount();
    useTask("Build", 1, inBusiness + 1);
    EXPECT_FALSE(tasks.IsCurrentTaskComplete());
    EXPECT_NE(tasks.GetCurrentTaskTitle().find("（0/1）"), std::string::npos);
    useTask("Select", 1, inBusiness + 1);
    // The loaded tower may or may not have a floor under construction, and the expected result
    // follows from that.
    EXPECT_EQ(tasks.IsCurrentTaskComplete(), tower.GetBuildingUnderConstruction() != nullptr);
    auto contents = tower.GetAvailableFloorContent();
    ASSERT_FALSE(contents.empty());
    // Starts a floor only when none is under construction, so that exactly the next floor is the
    // one in progress.
    if (!tower.GetBuildingUnderConstruction()) {
        ASSERT_TRUE(tower.NewFloor(contents[0]->id));
    }
    EXPECT_TRUE(tasks.IsCurrentTaskComplete()) << "a floor under construction counts for Select";
    // Sets the status directly instead of waiting for the construction time; the floors in
    // business then reach inBusiness + 1, which Build asks for.
    tower.GetBuildingUnderConstruction()->status = game::BuildingStatus::InBusiness;
    useTask("Build", 1, inBusiness + 1);
    EXPECT_TRUE(tasks.IsCurrentTaskComplete());
    EXPECT_NE(tasks.GetCurrentTaskTitle().find("（1/1）"), std::string::npos);
}

}  // namespace
}  // namespace taskstest
