#pragma once

#include <gtest/gtest.h>

#include "game/cash/CashApi.h"
#include "game/cash/CashProfitController.h"
#include "game/redpacket/RedPacketApi.h"

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/world/AudioSource.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/World.h"
#include "game/framework/EventManager.h"
#include "game/framework/InfoView.h"
#include "game/framework/ParamMap.h"
#include "game/framework/ResManager.h"
#include "game/framework/StaticDataManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/merge/BuffManager.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/MergeItemMoveHandler.h"
#include "game/merge/MergeItemUI.h"
#include "game/merge/WorkShopManager.h"
#include "game/tower/BuildGameLogic.h"
#include "game/tower/DataSourceLoader.h"
#include "game/welfare/TaskManager.h"
#include "sim/android/PlatformClasses.h"
#include "sim/android/Script.h"
#include "tests/support/BoardSetup.h"
#include "tests/support/DialogStage.h"
#include "tests/support/GuideSwitch.h"
#include "tests/support/Harness.h"
#include "tests/support/Probes.h"

namespace merge_test {

using test::LastToast;
using ::test::board::Id;
using ::test::board::LevelAt;
using ::test::board::Place;
using ::test::board::PlaceBox;
using ::test::board::SetAb;

// A dialog stand-in that keeps what it was shown with.
class RecordingWindow : public game::UIWindow {};

// A headless game with a fresh data folder and fresh board, shop and tower models. The board itself is
// built by StartBoard.
class MergeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<test::Harness>(harnessOptions);
        game::DataSourceLoader::Instance();  // the atlases and the text table, as the start-up loads them

        engine::AudioLog::Clear();
        stage = test::DialogStage::Build();
        canvas = stage.canvas;
        dialogRoot = stage.dialogRoot;
    }

    void TearDown() override { harness.reset(); }

    static game::MergeGameLogic& logic() { return game::MergeGameLogic::Instance(); }

    // The board of the game scene over the current model; its slot and item views exist after one frame.
    game::MergeGame* StartBoard() {
        BuildBoard();
        harness->Frames(1);
        return board;
    }
    // The same, not yet started: the shipped board, under the dialogs as in the game scene.
    game::MergeGame* BuildBoard() {
        auto prefab = engine::Template::LoadAsset("prefabs/MergeGame");
        if (!prefab) throw std::runtime_error("the board prefab is missing");
        engine::SceneObject* root = prefab->Instantiate(canvas);
        root->SetAsFirstSibling();
        board = root->GetComponent<game::MergeGame>();
        if (!board) throw std::runtime_error("the board prefab has no MergeGame");
        return board;
    }

    game::BuffManager* StartBuffs() {
        engine::SceneObject* o = engine::SceneObject::Create("BuffManager");
        return o->AddComponent<game::BuffManager>();
    }

    // A dialog of that id that records its showings.
    RecordingWindow* AddDialog(const std::string& id) {
        engine::SceneObject* o = engine::SceneObject::CreateUI(id, dialogRoot);
        o->SetActive(false);
        auto* w = o->AddComponent<RecordingWindow>();
        game::UIManager::GetInstance().uiCache[id] = w;
        return w;
    }

    game::ItemSlotUI* Slot(int i) const { return board->GetSlotUIFromIndex(i); }
    game::MergeItemUI* View(int i) const { return board->GetMergeItemInSlot(i); }

    std::unique_ptr<test::Harness> harness;
    test::DialogStage stage;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* dialogRoot = nullptr;
    game::MergeGame* board = nullptr;

    test::Harness::Options harnessOptions;  // set before SetUp
    // The profit-cat task reports queued so far (none is answered here: there is no server).
    static std::vector<std::string> CashProfitTasks() {
        return game::CashProfitController::GetInstance().QueuedTasks();
    }
};

}  // namespace merge_test
