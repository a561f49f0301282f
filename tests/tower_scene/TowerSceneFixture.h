#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/world/Camera.h"
#include "game/framework/EventManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemMoveHandler.h"
#include "game/merge/WorkShopManager.h"
#include "game/platform/RouteHelper.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/BuildGameTouchHandler.h"
#include "game/tower/Floor.h"
#include "game/tower/FloorData.h"
#include "game/tower/FloorcontentSData.h"
#include "game/welfare/TaskManager.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "tests/support/DialogStage.h"
#include "tests/support/GuideSwitch.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"

namespace towertest {

using test::Toast;
using test::Usage;

using game::BuildGame;
using game::BuildGameLogic;
using game::BuildingStatus;
using game::Floor;
using game::FloorData;

// The tower scene in a headless game screen: a main camera, an overlay canvas with the touch area, the
// bubble manager and the two dialog roots, the game manager, and "prefabs/BuildGame". The tower model
// starts empty; each test builds the tower it needs before the scene's first frame (Start).
class TowerSceneTest : public ::testing::Test {
protected:
    TowerSceneTest() { BuildGameLogic::Instance().LoadGame(); }
    // Floors 1..n in business, then one under construction when asked. Before Start().
    void BuildTower(int inBusiness, bool underConstruction = false) {
        BuildGameLogic& m = Model();
        for (int i = 0; i < inBusiness + (underConstruction ? 1 : 0); ++i) {
            auto contents = m.GetAvailableFloorContent();
            ASSERT_FALSE(contents.empty());
            auto f = m.NewFloor(contents[0]->id);
            ASSERT_TRUE(f);
            if (i < inBusiness) f->status = BuildingStatus::InBusiness;
        }
        m.CalculateFloorConstructionTime();
    }

    // The shipped game scene without the board, the main screen, the guide and the side features; runs its
    // first frames (the floors are built one frame after the first).
    void Start(int frames = 3) {
        test::InstantiateGameScene(
            {"prefabs/BuildGame", "Main Camera", "Canvas", "GameManager", "SoundManager", "BuffManager"},
            {"prefabs/BuildGameTouch", "prefabs/BubbleManager", "DialogRoot", "TopViewRoot"});
        h.Frames(frames);
    }

    static BuildGameLogic& Model() { return BuildGameLogic::Instance(); }
    static BuildGame& Scene() { return *BuildGame::Instance(); }
    static game::UIManager& Ui() { return game::UIManager::GetInstance(); }

    // A worker of that level on board slot `slot`.
    static void PutWorker(int slot, int level) {
        auto& board = game::MergeGameLogic::Instance();
        auto row = board.GetStaticMergItemDataByLevel(level);
        ASSERT_TRUE(row);
        board.SetItem(slot, board.NewItem(game::MergeItemType::TYPE_WOKRER, row->id));
    }
    // The level of the worker on a station, 0 when empty.
    static int StationLevel(int station) {
        auto row = Model().GetCurrentWorkerDataID(station);
        return row ? row->level : 0;
    }
    static std::shared_ptr<FloorData> UnderConstruction() { return Model().GetBuildingUnderConstruction(); }

    test::Harness h;
    test::GuideSwitch inGuide;
    static int SendWorkerRecords() { return game::TaskManager::Instance().sendWorkCount; }
};

}  // namespace towertest
