// The shipped chain's send-worker tasks, played as a new player plays them: at the tower and board the
// chain has led to, the task bar's drag hint points at a worker, and that worker dragged onto the floor
// under construction counts for the task.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/input/ScreenPoint.h"
#include "engine/scene/Transform.h"
#include "game/features/GuideTargets.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/tower/BuildGame.h"
#include "game/tower/Floor.h"
#include "game/tower/FloorSData.h"
#include "game/tower/FloorcontentSData.h"
#include "tests/support/BoardSetup.h"
#include "tests/support/TowerSaves.h"
#include "tests/tasks/TasksFixture.h"

namespace taskstest {
namespace {

constexpr const char* kBar = "Canvas/MainUI/BottomBar/TaskBar/Content";

// A send task of the shipped chain and what the tasks before it have made of the game: floors in
// business, the floor index the chain has reached, the highest worker level merged.
struct SendTask {
    int id = 0;
    int floorsInBusiness = 1;  // the guide's first floor
    int highestMerge = 1;
};

std::vector<SendTask> ShippedSendTasks() {
    game::TaskManager& tasks = game::TaskManager::Instance();
    std::vector<SendTask> out;
    SendTask state;
    while (tasks.currentTask) {
        const game::TaskSData& row = *tasks.currentTask->taskSData;
        if (row.type == "Build") state.floorsInBusiness = std::max(state.floorsInBusiness, row.targetLevel);
        if (row.type == "Select")
            state.floorsInBusiness = std::max(state.floorsInBusiness, row.targetLevel - 1);
        if (row.type == "Merge") state.highestMerge = std::max(state.highestMerge, row.targetLevel);
        if (row.type == "Send" && row.actionType == "FingerMove") {
            state.id = row.id;
            out.push_back(state);
        }
        tasks.SetNextTask();
    }
    return out;
}

class SendTaskTest : public TasksTest {
protected:
    // The saved tower: the floors in business and the next floor under construction; the board holds one
    // worker of each level merged so far, at least up to the level that floor asks for.
    void SaveGame(const SendTask& task) {
        game::BuildGameLogic& tower = game::BuildGameLogic::Instance();
        tower.LoadGame();
        ASSERT_TRUE(test::AddFloorsInBusiness(task.floorsInBusiness));
        auto contents = tower.GetAvailableFloorContent();
        ASSERT_FALSE(contents.empty());
        auto under = tower.NewFloor(contents[0]->id);
        ASSERT_TRUE(under);
        auto row = tower.GetFloorStaticDataByIndex(under->floorIndex);
        ASSERT_TRUE(row);
        tower.CalculateFloorConstructionTime();
        tower.SaveGame(true);

        game::MergeGameLogic& board = game::MergeGameLogic::Instance();
        board.LoadGame();
        const int top = std::max(task.highestMerge, row->worker_level);
        for (int level = 1; level <= top; ++level) test::board::Place(level - 1, level);
        board.UpdateDiscoverLevel(top);
        board.SaveGame(true);
        engine::Settings::SetInt(game::TaskManager::CurrentTaskIdKey, task.id);
    }

    // The board slot whose worker the hint finger starts from: the finger jumps to the worker's screen
    // point moved by (50, -40) in its canvas.
    static std::optional<engine::Vector2> HintedWorker() {
        game::GuideManager* guide = game::GuideManager::Instance();
        if (!guide || !guide->tipFinger || !guide->tipFinger->Owner()->ActiveInHierarchy())
            return std::nullopt;
        engine::Vector3 at = guide->tipFinger->Position();
        engine::Vector2 start =
            game::GuideTargets::WorldToScreen(guide->tipFinger->Owner(), {at.x - 50, at.y + 40, at.z});
        std::optional<engine::Vector2> best;
        float bestDistance = std::numeric_limits<float>::max();
        for (game::ItemSlotUI* slot : game::MergeGame::Instance()->LiveSlots()) {
            if (!slot->GetMergeItem()) continue;
            auto centre = engine::ScreenCentre(slot->Owner());
            if (!centre) continue;
            float d = std::hypot(centre->x - start.x, centre->y - start.y);
            if (d < bestDistance) bestDistance = d, best = centre;
        }
        return best;
    }

    static std::optional<engine::Vector2> FloorUnderConstruction() {
        auto under = game::BuildGameLogic::Instance().GetBuildingUnderConstruction();
        game::Floor* floor = under ? game::BuildGame::Instance()->GetFloorByData(under.get()) : nullptr;
        return floor ? engine::ScreenCentre(floor->Owner()) : std::nullopt;
    }
};

TEST_F(SendTaskTest, TheHintedWorkerCountsForEverySendTaskOfTheShippedChain) {
    Boot();
    const std::vector<SendTask> sendTasks = ShippedSendTasks();
    ASSERT_FALSE(sendTasks.empty()) << "the chain asks the player to send workers";
    for (const SendTask& task : sendTasks) {
        SCOPED_TRACE("task " + std::to_string(task.id));
        Boot();
        ASSERT_NO_FATAL_FAILURE(SaveGame(task));
        Restart();
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_EQ(Tasks().currentTaskId, task.id);
        ASSERT_FALSE(Tasks().IsCurrentTaskComplete());
        const int before = Tasks().sendWorkCount;
        const int workers = game::BuildGameLogic::Instance().GetCurrentWorkerCount();

        h->Tap(kBar);
        auto worker = HintedWorker();
        ASSERT_TRUE(worker) << "the bar's tap shows the drag hint";
        auto floor = FloorUnderConstruction();
        ASSERT_TRUE(floor);
        h->DragPoints(worker->x, worker->y, floor->x, floor->y);
        h->Step(0.5);
        EXPECT_EQ(game::BuildGameLogic::Instance().GetCurrentWorkerCount(), workers + 1)
            << "the worker was sent";
        EXPECT_EQ(Tasks().sendWorkCount, before + 1) << "the hinted worker counts";
    }
}

}  // namespace
}  // namespace taskstest
