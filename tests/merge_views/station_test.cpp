#include <gtest/gtest.h>

#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameData.h"
#include "game/tower/BuildGameTouchHandler.h"
#include "game/tower/BuildingStatus.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorWorkerDefault.h"
#include "tests/merge_views/MergeViewsFixture.h"

namespace merge_views_test {
namespace {

// A tower whose floor under construction needs workers of level 2: the scene's tower shows its stations
// above the board, and its touch area over them takes the drops.
class StationTest : public MergeViewsFixture {
protected:
    void BuildTower() {
        for (int i = 1; i <= 3; ++i) {
            auto floor = tower().NewFloor(101);
            ASSERT_TRUE(floor);
            if (i < 3) floor->status = game::BuildingStatus::InBusiness;
        }
    }
    // The shown station of that index on the floor under construction.
    engine::SceneObject* Station(int index) const {
        for (auto* station : h->Find("BuildGame")->GetComponentsInChildren<game::FloorWorkerDefault>())
            if (station->stationIndex == index) return station->Owner();
        ADD_FAILURE() << "no station " << index;
        return nullptr;
    }
    // The station's place on the screen, through the camera the tower scene has placed.
    engine::Vector2 StationPoint() const {
        engine::Camera* cam = engine::Camera::Main();
        return cam->WorldToScreenPoint(Station(1)->GetTransform()->Position()).XY();
    }
};

TEST_F(StationTest, AWorkerDroppedOnAStationGoesThere) {
    BuildTower();
    Place(0, 3);
    StartBoard();
    DragTo(0, StationPoint());
    EXPECT_EQ(tower().GetCurrentWorkerID(1), Id(3));
    EXPECT_EQ(logic().GetItem(0), nullptr);
    h->Frames(1);
    EXPECT_EQ(View(0), nullptr);
    EXPECT_FALSE(board->Moving);
    EXPECT_EQ(game::MergeItemMoveHandler::enterStationIndex, -1);
    EXPECT_EQ(UsageFields("Homepage_Worker_Send"),
              (std::vector<std::vector<std::string>>{{"type=True", "source=drag"}}));
    // The board takes the next drag.
    Place(4, 2);
    Place(5, 2);
    board->RefreshGameboard();
    h->Frames(1);
    DragSlot(4, 5);
    EXPECT_EQ(LevelAt(5), 3);
}

TEST_F(StationTest, RecallTakesTheWorkerFromTheStationThatHoldsIt) {
    BuildTower();
    auto& workers = tower().data->workers;
    workers = {Id(2), -1, Id(5)};
    // Board index 0 is also a station index: the recall must not clear station 0.
    Place(0, 5, true);
    StartBoard();
    TapSlot(0);
    EXPECT_EQ(workers, (std::vector<int>{Id(2), -1, -1}));
    EXPECT_EQ(UsageFields("Homepage_Worker_Back"), (std::vector<std::vector<std::string>>{{"source=1"}}));
    // The dimmed copy left and the worker came back through the tower's pool: once, and free.
    h->Step(0.2);
    EXPECT_TRUE(tower().data->workerPool.empty());
    int fives = 0;
    for (int i = 0; i < 12; ++i) {
        if (LevelAt(i) != 5) continue;
        ++fives;
        EXPECT_FALSE(logic().GetItem(i)->OnStation);
    }
    EXPECT_EQ(fives, 1);
}

TEST_F(StationTest, RecallWithoutAFloorUnderConstructionAndWithAStaleMark) {
    auto& workers = tower().data->workers;
    workers = {-1, Id(4), -1};
    logic().data.DiscoverLevel = 6;  // no new level's dialog when the worker comes back
    Place(7, 4, true);
    Place(8, 6, true);  // no station holds a worker of this id
    StartBoard();
    TapSlot(7);
    EXPECT_EQ(workers, (std::vector<int>{-1, -1, -1}));
    h->Step(0.5);
    int fours = 0;
    for (int i = 0; i < 12; ++i) {
        if (LevelAt(i) != 4) continue;
        ++fours;
        EXPECT_FALSE(logic().GetItem(i)->OnStation);
    }
    EXPECT_EQ(fours, 1) << "back on the board once";
    EXPECT_TRUE(tower().data->workerPool.empty());
    TapSlot(8);
    ASSERT_TRUE(logic().GetItem(8));
    EXPECT_FALSE(logic().GetItem(8)->OnStation);
    EXPECT_EQ(LevelAt(8), 6);
    EXPECT_TRUE(tower().data->workerPool.empty());
}

TEST_F(StationTest, NoRecallDuringAGuideStep) {
    auto& workers = tower().data->workers;
    workers = {-1, Id(4), -1};
    Place(3, 4, true);
    StartBoard();
    test::GuideSwitch guide;
    guide = true;
    guide.Step(game::GuideStep::recruit, true);  // a step is shown and waits
    TapSlot(3);
    EXPECT_EQ(workers[1], Id(4));
    EXPECT_TRUE(logic().GetItem(3)->OnStation);
    EXPECT_TRUE(guide) << "the guide did not move on";
    guide.Step(game::GuideStep::recruit, false);
    const int step = test::GuideSwitch::Manager()->_currentIndex;
    TapSlot(3);
    EXPECT_EQ(workers[1], -1);
    EXPECT_EQ(test::GuideSwitch::Manager()->_currentIndex, step + 1) << "the guide moved on";
}

}  // namespace
}  // namespace merge_views_test
