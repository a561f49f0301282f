#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "game/tower/BuildingStatus.h"
#include "game/tower/FloorData.h"
#include "tests/merge/MergeFixture.h"

namespace merge_test {
namespace {

class StationsTest : public MergeFixture {
protected:
    // A tower whose floor under construction has that index (floors below it in business).
    game::BuildGameLogic& TowerBuilding(int floorIndex) {
        auto& tower = game::BuildGameLogic::Instance();
        tower.LoadGame();
        for (int i = 1; i <= floorIndex; ++i) {
            auto floor = tower.NewFloor(101);
            EXPECT_TRUE(floor);
            if (i < floorIndex) floor->status = game::BuildingStatus::InBusiness;
        }
        return tower;
    }
    static std::vector<int>& Stations() { return game::BuildGameLogic::Instance().data->workers; }
};

// Without a tower scene the tower model takes the worker onto the tapped station.
TEST_F(StationsTest, TappedStationGetsTheBestFreeWorkerLowestIndexFirst) {
    TowerBuilding(8);  // worker level 5
    Place(0, 4);
    Place(1, 7, true);  // on a station: never sent
    Place(2, 6);
    Place(5, 6);
    logic().TryFloorAddWorker(1);
    EXPECT_EQ(Stations()[1], Id(6));
    EXPECT_EQ(logic().GetItem(2), nullptr);
    EXPECT_NE(logic().GetItem(5), nullptr);
    EXPECT_NE(logic().GetItem(1), nullptr);
}

TEST_F(StationsTest, TappedStationWithoutAWorkerOfTheLevelToasts) {
    TowerBuilding(8);
    Place(0, 4);
    logic().TryFloorAddWorker(0);
    EXPECT_EQ(game::BuildGameLogic::Instance().GetCurrentWorkerCount(), 0);
    EXPECT_EQ(LastToast(), "需要5级及以上的工人才能施工哦");
}

TEST_F(StationsTest, NewConstructionSendsTheBestWorkersWhileStationsAreFree) {
    auto& tower = TowerBuilding(3);  // worker level 2
    Place(0, 1);
    Place(1, 3);
    Place(2, 9);
    Place(3, 2);
    Place(4, 5);
    Place(6, 4);
    logic().SaveGame(true);
    auto dragged = engine::SceneObject::CreateUI("StartSlot", canvas);
    dragged->SetTag("Moving");
    game::MergeItemMoveHandler::startParent = dragged;
    StartBoard();
    board->Moving = true;

    logic().TryAutoFloorAddWorker();

    EXPECT_FALSE(board->Moving);
    EXPECT_EQ(dragged->Tag(), "Untagged");
    // No tower scene: the tower model takes the workers, which leave the board.
    EXPECT_EQ(tower.data->workers, (std::vector<int>{Id(9), Id(5), Id(4)}));
    for (int i : {2, 4, 6}) EXPECT_EQ(logic().GetItem(i), nullptr) << i;
    EXPECT_EQ(logic().CurrentWorkerCount(), 3);
    harness->Frames(1);
    for (int i : {2, 4, 6}) EXPECT_EQ(View(i), nullptr) << i;
    // Both models were saved.
    auto saved = nlohmann::json::parse(engine::Settings::GetString("merge_game_data"));
    EXPECT_EQ(saved["merge_game_data_item"][2], nlohmann::json::object());
    EXPECT_EQ(saved["merge_game_data_item"][1]["ID"], std::to_string(Id(3)));
    EXPECT_NE(engine::Settings::GetString("BUILDINGS_DATA").find(std::to_string(Id(9))), std::string::npos);

    // No free station: nothing more goes.
    logic().TryAutoFloorAddWorker();
    EXPECT_EQ(logic().CurrentWorkerCount(), 3);
}

TEST_F(StationsTest, AutoFillPutsTheBestWorkersOnTheFirstFreeStations) {
    TowerBuilding(1);
    Place(0, 1);
    Place(1, 2);
    logic().TryAutoFloorAddWorker();
    EXPECT_EQ(Stations(), (std::vector<int>{Id(2), Id(1), -1}));
}

TEST_F(StationsTest, TopLevelMergeCreditsTheBasePriceWhenTheDrawFails) {
    // No server answers here: each fu-cat draw fails and pays the merged worker's base price.
    auto& tower = game::BuildGameLogic::Instance();
    for (auto [level, price] : {std::pair{3, 612}, std::pair{2, 225}}) {
        SCOPED_TRACE(level);
        game::BigInteger before = tower.currency.coins;
        logic().OnMergeMaxCashProfit(Id(level));
        EXPECT_TRUE(game::CashProfitApi::IsGetFuCat) << "the draw is asked for";
        EXPECT_EQ(tower.currency.coins, before) << "nothing before the answer";
        for (int i = 0; i < 2000 && game::CashProfitApi::IsGetFuCat; ++i) {
            harness->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(tower.currency.coins - before, game::BigInteger(price));
    }
}

}  // namespace
}  // namespace merge_test
