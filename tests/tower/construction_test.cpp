/*
 * Drives the tower model directly, without the game scene, to pin down how floors are started,
 * timed, finished and saved. Most tests lay out floors with the fixture, put workers on the three
 * stations and then advance time by hand through UpdateConstruction or taps. All of them work on
 * the one shared tower instance, whose construction time is worked out by
 * CalculateFloorConstructionTime; a test that writes to the stations directly must call that again
 * before it relies on the time. The last tests cover the debug mode and the shipped floor table.
 */
#include <string>
#include <vector>

#include "engine/core/Config.h"
#include "engine/io/File.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "game/common/BuildGameDefine.h"
#include "game/merge/BuffManager.h"
#include "game/tower/BuildGameEventArgs.h"
#include "game/tower/FloorSData.h"
#include "game/tower/FloorcontentSData.h"
#include "tests/tower/TowerFixture.h"

namespace tower_test {
namespace {

class TowerConstructionTest : public TowerFixture {
protected:
    // Floor `index` under construction above index - 1 floors in business, with workers of the given
    // levels relative to the floor's worker level on the stations.
    std::shared_ptr<FloorData> Building(int index, const std::vector<int>& aboveLevel) {
        // Rebuilds the whole floor list: Building(3, ...) gives floors 1 and 2 in business and
        // floor 3 under construction. A floor pointer from an earlier call no longer belongs to
        // the tower, so callers must fetch it again.
        BuildTower(index - 1, 1);
        int need = Tower().GetBuildingUnderConstruction()->StaticData()->worker_level;
        auto& workers = Tower().data->workers;
        // -1 marks a free station. There are three stations, so aboveLevel may hold at most three
        // entries.
        workers.assign(3, -1);
        for (size_t i = 0; i < aboveLevel.size(); ++i) workers[i] = WorkerOfLevel(need + aboveLevel[i]);
        // BuildTower worked out the time before the workers were placed, so it has to be done
        // again here.
        Tower().CalculateFloorConstructionTime();
        return Tower().GetBuildingUnderConstruction();
    }
    static float BaseTime(const std::shared_ptr<FloorData>& f) {
        return static_cast<float>(f->StaticData()->construction_time);
    }
    void CountFloorDone() {
        // The listener is registered with this as its owner, and TearDown removes it by the same
        // pointer, so the captured this is not called after the test has ended.
        game::EventManager::Instance().AddEventListener(
            game::BuildGameDefine::EVENT_BUILDGAME_Floor_DONE,
            [this](const game::EventArgs* args) {
                if (auto* done = game::EventArgs::As<game::FloorDoneEventArgs>(args))
                    finished.push_back(done->s);
            },
            this);
    }
    std::vector<std::shared_ptr<FloorData>> finished;
};

TEST_F(TowerConstructionTest, WorkersShortenTheConstructionTime) {
    struct Case {
        const char* what;
        std::vector<int> aboveLevel;  // each station worker's level minus the floor's worker level
        // Each worker takes off 10 % plus 1 % per level above the floor's, and at least 40 % of
        // the time remains. One worker 5 levels above gives 1 - 0.15 = 0.85. Three at 10 above
        // take off 3 * 20 % = 60 %, exactly reaching the limit, and three at 20 above would take
        // off 90 % but are held at 0.4.
        float factor;
    } cases[] = {
        {"no worker", {}, 1.0f},
        {"one of the floor's level", {0}, 0.9f},
        {"one 5 levels above", {5}, 0.85f},
        {"two of the floor's level", {0, 0}, 0.8f},
        {"three 20 levels above, held at 40 %", {20, 20, 20}, 0.4f},
        {"three 10 levels above reach 40 %", {10, 10, 10}, 0.4f},
    };
    for (const Case& c : cases) {
        auto f = Building(20, c.aboveLevel);
        EXPECT_NEAR(Tower().FloorConstructionTime(), c.factor * BaseTime(f), 1e-3f) << c.what;
    }
    // A worker far below the floor's level lengthens it (the placing rules keep such workers away).
    auto f = Building(20, {});
    // Written straight into the data, past SetWorker, to get a worker this weak onto a station.
    Tower().data->workers[0] = WorkerOfLevel(1);
    Tower().CalculateFloorConstructionTime();
    int below = f->StaticData()->worker_level - 1;
    // Each missing level adds 1 % against the worker's own 10 %. For a floor that asks for level
    // 21, below is 20 and the factor is 1 + 0.20 - 0.10 = 1.10; at exactly 10 levels below the two
    // cancel out.
    EXPECT_NEAR(Tower().FloorConstructionTime(), (1.0f + below * 0.01f - 0.1f) * BaseTime(f), 1e-3f);
}

TEST_F(TowerConstructionTest, StepsAdvanceWithWorkersFourTimesAsFastUnderTheSpeedUp) {
    BuildGameLogic& tower = Tower();
    auto f = Building(3, {});
    tower.UpdateConstruction(0.01f);
    EXPECT_EQ(f->TimeUsed, 0) << "no worker, no progress";
    // A step that changes nothing must not mark the tower for saving.
    EXPECT_FALSE(tower.shouldSave);

    Building(3, {0});
    // Building has replaced the floors, so the old pointer would no longer show any progress.
    f = tower.GetBuildingUnderConstruction();
    tower.UpdateConstruction(0.01f);
    EXPECT_FLOAT_EQ(f->TimeUsed, 0.01f);
    EXPECT_TRUE(tower.shouldSave);

    engine::SceneObject::Create("BuffManager")
        ->AddComponent<game::BuffManager>()
        ->AddBuffTimeWithType(game::BuffType::SpeedUpBuilding);
    tower.UpdateConstruction(0.01f);
    // The boosted step adds 4 * 0.01 to the 0.01 already there, which makes 0.05.
    EXPECT_FLOAT_EQ(f->TimeUsed, 0.05f);

    test::GuideSwitch::Manager()->isInGuide = true;
    tower.UpdateConstruction(1.0f);
    EXPECT_FLOAT_EQ(f->TimeUsed, 0.05f) << "the guide drives construction itself";
}

TEST_F(TowerConstructionTest, ReachingTheTimeExactlyCompletesTheFloor) {
    BuildGameLogic& tower = Tower();
    CountFloorDone();
    auto f = Building(2, {0});
    float total = tower.FloorConstructionTime();
    // The first step of 0.25 stops a quarter of a second short, and the second lands exactly on
    // the total, which must already be enough to finish.
    f->TimeUsed = total - 0.5f;
    tower.UpdateConstruction(0.25f);
    EXPECT_EQ(f->status, BuildingStatus::UnderConstuction);
    // Set to something other than 0 so that the reset on completion can be seen; a new floor
    // starts its income cycle from the beginning.
    f->FloorIcomeCycleTimer = 1.5f;
    tower.UpdateConstruction(0.25f);
    EXPECT_EQ(f->TimeUsed, total);
    EXPECT_EQ(f->status, BuildingStatus::InBusiness);
    EXPECT_EQ(f->FloorIcomeCycleTimer, 0);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], f);
    EXPECT_EQ(tower.GetBuildingUnderConstruction(), nullptr);
    EXPECT_EQ(tower.NextFloorIndex(), 3);
    // With no floor left under construction, a further step must not report the same floor again.
    tower.UpdateConstruction(1.0f);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(TowerConstructionTest, TapsAndTheGuideShortcut) {
    BuildGameLogic& tower = Tower();
    // Reads the counter anew at each call, so it can be compared before and after the guide's
    // taps.
    auto recorded = [] { return game::TaskManager::Instance().speedClickCount; };
    auto f = Building(2, {});
    tower.SpeedClick();
    EXPECT_EQ(f->TimeUsed, 0) << "no worker";
    Building(2, {0});
    f = tower.GetBuildingUnderConstruction();
    tower.SpeedClick();
    // Outside the guide a tap adds one second, needs a worker on a station and is counted for the
    // tasks.
    EXPECT_EQ(f->TimeUsed, 1);
    EXPECT_EQ(recorded(), 1);

    // In the guide a tap alone can finish the floor.
    CountFloorDone();
    test::GuideSwitch::Manager()->isInGuide = true;
    tower.GuideSpeedTime5();
    // The shortcut does not add five seconds; it sets the time used so that five are left, or
    // three under the other setting of the switch.
    EXPECT_FLOAT_EQ(f->TimeUsed, tower.FloorConstructionTime() - 5);
    SetAb("guide_step_type", "1");
    tower.GuideSpeedTime5();
    EXPECT_FLOAT_EQ(f->TimeUsed, tower.FloorConstructionTime() - 3);
    // Three seconds are left and each tap gives one, so the third tap finishes the floor without
    // any call to UpdateConstruction.
    for (int i = 0; i < 3; ++i) tower.SpeedClick();
    EXPECT_EQ(f->status, BuildingStatus::InBusiness);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(recorded(), 1) << "guide taps are not counted as tasks";
}

TEST_F(TowerConstructionTest, SetWorkerPutsABoardWorkerOnAStationAndTheOldOneInThePool) {
    BuildGameLogic& tower = Tower();
    game::MergeGameLogic& board = game::MergeGameLogic::Instance();
    Building(3, {});
    int level5 = WorkerOfLevel(5), level6 = WorkerOfLevel(6);
    board.SetItem(2, board.NewItem(game::MergeItemType::TYPE_WOKRER, level5));
    board.SetItem(7, board.NewItem(game::MergeItemType::TYPE_WOKRER, level6));
    // The time with empty stations, kept to show that a worker shortens it and that removing the
    // worker restores it.
    float full = tower.FloorConstructionTime();

    // Starts as true so that the false after the first call must have been written by SetWorker.
    bool isChange = true;
    // The arguments are the station, the board slot and an output flag that tells whether a worker
    // already there was displaced. The worker leaves the board slot as it takes the station.
    EXPECT_TRUE(tower.SetWorker(0, 2, isChange));
    EXPECT_FALSE(isChange);
    EXPECT_EQ(tower.GetCurrentWorkerID(0), level5);
    EXPECT_EQ(board.GetItem(2), nullptr);
    EXPECT_LT(tower.FloorConstructionTime(), full);

    EXPECT_TRUE(tower.SetWorker(0, 7, isChange));
    EXPECT_TRUE(isChange);
    EXPECT_EQ(tower.GetCurrentWorkerID(0), level6);
    EXPECT_EQ(tower.data->workerPool, (std::vector<int>{level5}));
    EXPECT_EQ(board.GetItem(7), nullptr);

    EXPECT_FALSE(tower.SetWorker(3, -1, isChange)) << "station outside 0 to 2";
    EXPECT_FALSE(tower.SetWorker(1, 4, isChange)) << "empty board slot";
    // The flag was true after the swap, so the refused calls have reset it as well.
    EXPECT_FALSE(isChange);
    // A board slot of -1 takes the worker off without a replacement. The worker joins the end of
    // the pool, behind the one displaced earlier.
    EXPECT_TRUE(tower.SetWorker(0, -1, isChange));
    EXPECT_TRUE(isChange);
    EXPECT_EQ(tower.GetCurrentWorkerCount(), 0);
    EXPECT_EQ(tower.data->workerPool, (std::vector<int>{level5, level6}));
    EXPECT_FLOAT_EQ(tower.FloorConstructionTime(), full);
}

TEST_F(TowerConstructionTest, UnknownPoolWorkersAreDroppedWithALogLine) {
    BuildGameLogic& tower = Tower();
    int known = WorkerOfLevel(2);
    tower.data->workerPool = {99999, known, 88888};
    tower.UpdateWorkerPool();  // no board in the scene: the known worker waits
    // The pool is worked off from the front. 99999 is dropped, then the known worker cannot be
    // placed and stops the pass, so 88888 is not looked at yet and stays, although it is unknown
    // too.
    EXPECT_EQ(tower.data->workerPool, (std::vector<int>{known, 88888}));
    EXPECT_TRUE(tower.shouldSave);
    EXPECT_TRUE(harness_->Logs().Contains("unknown worker id 99999"));
    tower.AddWorkerToPool(known);
    // The same id may wait more than once, since each entry stands for one worker.
    EXPECT_EQ(tower.data->workerPool.size(), 3u);
}

TEST_F(TowerConstructionTest, FloorAndStationQueries) {
    BuildGameLogic& tower = Tower();
    BuildTower(3, 1);
    EXPECT_EQ(tower.CurrentFloorIndex(), 4);
    // While floor 4 is being built it is both the current and the next floor; the next index moves
    // on to 5 only once it is in business.
    EXPECT_EQ(tower.NextFloorIndex(), 4);
    EXPECT_EQ(tower.TopFloorInBusiness()->floorIndex, 3);
    EXPECT_EQ(tower.GetBuildingUnderConstruction()->floorIndex, 4);
    EXPECT_EQ(tower.GetInBusinessFloorCount(), 3);
    // The list counts from 0 and floors from 1, so entry 3 is floor 4 and entry 1 further down is
    // floor 2.
    tower.data->Floors[3]->status = BuildingStatus::InBusiness;
    EXPECT_EQ(tower.NextFloorIndex(), 5);
    // An older floor still under construction is found when the top one is not.
    tower.data->Floors[1]->status = BuildingStatus::UnderConstuction;
    EXPECT_EQ(tower.GetBuildingUnderConstruction()->floorIndex, 2);

    auto available = tower.GetAvailableFloorContent();
    ASSERT_FALSE(available.empty());
    for (const auto& c : available) EXPECT_GT(c->id, 104) << "contents 101..104 are built";
    EXPECT_EQ(available.front()->id, 105);

    tower.data->workers = {WorkerOfLevel(5), WorkerOfLevel(3), WorkerOfLevel(3)};
    // Stations 1 and 2 both hold a level-3 worker, and the first of equals is chosen.
    EXPECT_EQ(tower.GetLowerLevelWorkerStationIndex(), 1);
    EXPECT_EQ(tower.GetFreeWorkerStation(), -1);
    EXPECT_EQ(tower.GetCurrentWorkerDataID(0)->level, 5);
    EXPECT_EQ(tower.GetCurrentWorkerDataID(5), nullptr);
    EXPECT_EQ(tower.GetCurrentWorkerIndex(-1), -1);
    tower.data->workers = {-1, -1, -1};
    // Free stations are not taken for the lowest worker; with all three free there is no answer.
    EXPECT_EQ(tower.GetLowerLevelWorkerStationIndex(), -1);
    EXPECT_EQ(tower.GetFreeWorkerStation(), 0);
}

TEST_F(TowerConstructionTest, EmptyTowerAnswersSafely) {
    BuildGameLogic& tower = Tower();
    EXPECT_EQ(tower.TopFloor(), nullptr);
    EXPECT_EQ(tower.TopFloorInBusiness(), nullptr);
    EXPECT_EQ(tower.GetBuildingUnderConstruction(), nullptr);
    EXPECT_EQ(tower.GetCurrentFloorBonus(), game::BigInteger(0));
    EXPECT_EQ(tower.FloorConstructionTime(), 0);
    EXPECT_TRUE(tower.CurrentFloorUnlock());
    // Before LoadGame too.
    ResetModels();
    BuildGameLogic& fresh = BuildGameLogic::Instance();
    EXPECT_EQ(fresh.data, nullptr);
    EXPECT_EQ(fresh.TopFloor(), nullptr);
    // Without data the answer is station 0, not the -1 that stands for no free station.
    EXPECT_EQ(fresh.GetFreeWorkerStation(), 0);
    EXPECT_EQ(fresh.GetCurrentFloorBonus(), game::BigInteger(0));
    EXPECT_EQ(fresh.NewFloor(101), nullptr);
    // These calls return nothing to compare; the test passes if they come back while no data is
    // loaded.
    fresh.UpdateBuilding();
    fresh.UpdateConstruction(1);
    fresh.UpdateWorkerPool();
    fresh.SaveGame(true);
}

TEST_F(TowerConstructionTest, NewFloorsFollowTheTableUpToTheTop) {
    BuildGameLogic& tower = Tower();
    auto f = tower.NewFloor(101);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->floorIndex, 1);
    EXPECT_EQ(f->ID, tower.GetFloorStaticDataByIndex(1)->id);
    EXPECT_EQ(f->status, BuildingStatus::UnderConstuction);
    EXPECT_EQ(f->level, 1);
    // The income cycle lasts the floor index plus one, so 2 for the first floor, the same rule as
    // in the fixture's MakeFloor.
    EXPECT_EQ(f->FloorIncomeCycleTime, 2);
    EXPECT_EQ(f->ConstructStartTime, engine::Clock::UnixSeconds());
    EXPECT_EQ(tower.FloorConstructionTime(), float(tower.GetFloorStaticDataByIndex(1)->construction_time));
    EXPECT_EQ(tower.NewFloor(102), nullptr) << "one floor at a time";

    // Floor 25 is the last row of the table, so with all 25 in business there is nothing to build
    // next.
    BuildTower(25);
    EXPECT_EQ(tower.NewFloor(102), nullptr) << "no row for floor 26";
    EXPECT_EQ(tower.WaitFloor(26), nullptr);
    auto wait = tower.WaitFloor(25);
    EXPECT_EQ(wait->status, BuildingStatus::Wait);
    EXPECT_EQ(wait->level, 0);
    EXPECT_EQ(tower.CurrentFloorIndex(), 25);

    tower.UpdateAdditionPercent(0.1f);
    for (const auto& floor : tower.Stroreys()) EXPECT_FLOAT_EQ(floor->additionPercent, 0.1f);
}

TEST_F(TowerConstructionTest, BonusesFollowTheShopPrices) {
    BuildGameLogic& tower = Tower();
    BuildTower(9, 1);
    int need = tower.TopFloor()->StaticData()->worker_level;
    // The floor bonus is twice the base price of a worker of the level the top floor asks for,
    // here floor 10, which is still under construction.
    EXPECT_EQ(tower.GetCurrentFloorBonus(), game::WorkShopManager::Instance().GetBasePrice(need) * 2);
    auto model = game::WorkShopManager::Instance().GetCanBuyModel();
    // This reward follows the worker that can be bought at the moment, not the floor: five times
    // its base price.
    EXPECT_EQ(tower.GetBuildingSpecialCoinRewardNum(), model->GetBasePrice() * 5);
}

TEST_F(TowerConstructionTest, DebugFloorsOnlyInTheDebugMode) {
    BuildGameLogic& tower = Tower();
    BuildTower(2);
    // Outside the debug mode both calls do nothing: no floor is added and none of the two is
    // cleared.
    EXPECT_EQ(tower.NewFloorForCheat(103), nullptr);
    tower.ClearFloor();
    EXPECT_EQ(tower.CurrentFloorIndex(), 2);

    // The debug mode is on when a file named debug in the data folder holds the code from the
    // config.
    engine::File::WriteAtomic(harness_->DataDir() / "debug", engine::Config::GetString("debug.code"));
    auto f = tower.NewFloorForCheat(103);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->status, BuildingStatus::InBusiness);
    EXPECT_EQ(f->floorIndex, 3);
    EXPECT_FALSE(tower.shouldSave);
    tower.ClearFloor();
    EXPECT_EQ(tower.CurrentFloorIndex(), 0);
    // ClearFloor stores the empty list itself; the test makes no save call before it reads the
    // setting.
    EXPECT_NE(engine::Settings::GetString("BUILDINGS_DATA").find(R"("BUILDINGS_DATA":[])"),
              std::string::npos);
}

TEST_F(TowerConstructionTest, ShippedTablesMakeAPlayableCurve) {
    BuildGameLogic& tower = Tower();
    // Starting from 0 also makes the first floor's construction time be above zero.
    int lastLevel = 0, lastTime = 0;
    for (int i = 1; i <= game::BuildGameDefine::BUILDING_BUILD_MAX_FLOOR; ++i) {
        auto row = tower.GetFloorStaticDataByIndex(i);
        ASSERT_NE(row, nullptr) << i;
        // Neighbouring floors may ask for the same worker level, but each must take longer to
        // build than the one before.
        EXPECT_GE(row->worker_level, lastLevel) << i;
        EXPECT_GT(row->construction_time, lastTime) << i;
        // A level without a board row could never be merged, and the floor that asks for it could
        // not be staffed as intended.
        EXPECT_NE(game::MergeGameLogic::Instance().GetStaticMergItemDataByLevel(row->worker_level), nullptr)
            << "floor " << i << " needs a worker level the board has";
        lastLevel = row->worker_level;
        lastTime = row->construction_time;
    }
    EXPECT_EQ(tower.GetFloorStaticDataByIndex(26), nullptr);
    EXPECT_EQ(tower.GetFloorStaticDataByIndex(1)->worker_level, 1);
    // Each floor uses up one content. With 24 floors built, 26 - 24 = 2 are left to choose from
    // for floor 25.
    EXPECT_GE(tower.GetAvailableFloorContent().size(), 26u) << "two choices up to the top floor";
}

}  // namespace
}  // namespace tower_test
