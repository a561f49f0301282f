#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Settings.h"
#include "game/GameRegistration.h"
#include "game/framework/EventManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorSData.h"
#include "game/welfare/TaskManager.h"
#include "sim/android/Script.h"
#include "tests/support/GuideSwitch.h"
#include "tests/support/Harness.h"

namespace tower_test {

using game::BuildGameLogic;
using game::BuildingStatus;
using game::FloorData;

// A headless engine with a fresh data folder and fresh tower and board models for each test.
class TowerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        harness_ = std::make_unique<test::Harness>();
        game::RegisterComponents();
    }

    void TearDown() override {
        game::EventManager::Instance().RemoveEventListeners(this);
        harness_.reset();
    }

    static void ResetModels() {
        game::TaskManager::DestroyInstance();
        BuildGameLogic::DestroyInstance();
        game::MergeGameLogic::DestroyInstance();
        game::WorkShopManager::DestroyInstance();
    }

    // The tower model, loaded from stored settings.
    static BuildGameLogic& Tower() {
        BuildGameLogic& tower = BuildGameLogic::Instance();
        if (!tower.data) tower.LoadGame();
        return tower;
    }

    // A floor of the shipped table at height `index` (content 100 + index).
    static std::shared_ptr<FloorData> MakeFloor(int index, BuildingStatus status) {
        auto row = Tower().GetFloorStaticDataByIndex(index);
        auto f = std::make_shared<FloorData>();
        f->ID = row ? row->id : 0;
        f->floorIndex = index;
        f->floorContentID = 100 + index;
        f->status = status;
        f->FloorIncomeCycleTime = static_cast<float>(index + 1);
        return f;
    }

    // Floors 1..inBusiness in business, then `underConstruction` more under construction.
    static void BuildTower(int inBusiness, int underConstruction = 0) {
        auto& floors = Tower().data->Floors;
        floors.clear();
        for (int i = 1; i <= inBusiness; ++i) floors.push_back(MakeFloor(i, BuildingStatus::InBusiness));
        for (int i = 0; i < underConstruction; ++i)
            floors.push_back(MakeFloor(inBusiness + 1 + i, BuildingStatus::UnderConstuction));
        Tower().CalculateFloorConstructionTime();
    }

    // The id of the worker row of that level.
    static int WorkerOfLevel(int level) {
        auto row = game::MergeGameLogic::Instance().GetStaticMergItemDataByLevel(level);
        return row ? row->id : -1;
    }

    static void SetAb(const std::string& param, const std::string& value) {
        sim::android::Script::Set("ab", {{param, value}});
    }

    std::unique_ptr<test::Harness> harness_;
};

}  // namespace tower_test
