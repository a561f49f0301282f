/*
 * Checks how workers move between the waiting pool, the merge board and a floor's station. The
 * fixture puts the real board prefab on a dialog stage. The tests then fill the board or the pool,
 * call UpdateWorkerPool by hand and look at the slots through MergeGameLogic. A worker of a new
 * highest level also has to open the discovery dialog, which is looked up in the UI manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/features/WorkerDiscoverAleartUI.h"
#include "game/framework/UIManager.h"
#include "game/merge/MergeGame.h"
#include "game/merge/MergeGameLogic.h"
#include "game/tower/DataSourceLoader.h"
#include "tests/support/DialogStage.h"
#include "tests/support/Probes.h"
#include "tests/tower/TowerFixture.h"

namespace tower_test {
namespace {

// The tower's worker pool with the shipped merge board on the dialog stage.
class WorkerPoolTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        game::DataSourceLoader::Instance();  // the atlases and the text table, as the start-up loads them
        test::DialogStage stage = test::DialogStage::Build();
        auto board = engine::Resources::Load<engine::Template>("prefabs/MergeGame");
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use board_
        // without a null check.
        ASSERT_TRUE(board);
        board_ = board->Instantiate(stage.canvas)->GetComponent<game::MergeGame>();
        ASSERT_TRUE(board_);
        harness_->Frames(1);
    }

    // The discovery dialog when it shows.
    static game::WorkerDiscoverAleartUI* Discovery() {
        // The result is null when the dialog is not showing, is not in the cache, or is of another
        // type; callers assert on it before they read its texts.
        auto& ui = game::UIManager::GetInstance();
        if (!ui.IsWindowShowing(game::WorkerDiscoverAleartUI::DialogId)) return nullptr;
        auto it = ui.uiCache.find(game::WorkerDiscoverAleartUI::DialogId);
        return it == ui.uiCache.end() ? nullptr
                                      : dynamic_cast<game::WorkerDiscoverAleartUI*>(it->second.Get());
    }

    game::MergeGame* board_ = nullptr;
};

TEST_F(WorkerPoolTest, WaitingWorkersGoToFreeSlotsAndANewLevelIsAnnounced) {
    BuildGameLogic& tower = Tower();
    game::MergeGameLogic& logic = game::MergeGameLogic::Instance();
    sim::android::Script::Set("ab", {{"discover_ad_type", "0"}});  // the plain discovery dialog
    // Ten workers take slots 0 to 9 of the twelve, which leaves exactly two places for a pool of
    // three known workers.
    for (int i = 0; i < 10; ++i) board_->SpawnItem(game::MergeItemType::TYPE_WOKRER, WorkerOfLevel(1), false);
    tower.data->workerPool = {WorkerOfLevel(1), 77777, WorkerOfLevel(4), WorkerOfLevel(2)};
    ASSERT_EQ(logic.DiscoverLevel(), 1);

    tower.UpdateWorkerPool();
    // Slots 10 and 11 were free: the level-1 worker and the level-4 one (the unknown id is dropped on
    // the way).
    EXPECT_EQ(tower.data->workerPool, (std::vector<int>{WorkerOfLevel(2)}));
    EXPECT_EQ(logic.GetItem(10)->ID, WorkerOfLevel(1));
    EXPECT_EQ(logic.GetItem(11)->ID, WorkerOfLevel(4));
    // The level-4 worker lifts the discovered level from 1 straight to 4; the levels between need
    // not have been seen.
    EXPECT_EQ(logic.DiscoverLevel(), 4);
    harness_->Frames(1);
    game::WorkerDiscoverAleartUI* discover = Discovery();
    ASSERT_TRUE(discover);
    EXPECT_EQ(discover->txtLevel->GetText(), "4");
    EXPECT_EQ(test::LastUsage("NewWorker_Pop_Show").pairs, (test::Pairs{{"level", "4"}, {"progress", "0"}}));

    // The full board keeps the last one waiting until a slot frees.
    tower.UpdateWorkerPool();
    EXPECT_EQ(tower.data->workerPool.size(), 1u);
    board_->DeleteItem(5);
    // The pool is not watching the board: the freed slot 5 is filled by this next update. Level 2
    // is below the discovered 4, so the level stays.
    tower.UpdateWorkerPool();
    EXPECT_TRUE(tower.data->workerPool.empty());
    EXPECT_EQ(logic.GetItem(5)->ID, WorkerOfLevel(2));
    EXPECT_EQ(logic.DiscoverLevel(), 4);
}

TEST_F(WorkerPoolTest, AStationWorkerLeavesTheBoardAndComesBackThroughThePool) {
    BuildGameLogic& tower = Tower();
    game::MergeGameLogic& logic = game::MergeGameLogic::Instance();
    BuildTower(2, 1);
    // The board is empty, so the worker lands in slot 0, the slot that SetWorker names below.
    board_->SpawnItem(game::MergeItemType::TYPE_WOKRER, WorkerOfLevel(3), false);
    bool changed = false;
    ASSERT_TRUE(tower.SetWorker(0, 0, changed));
    EXPECT_EQ(logic.GetItem(0), nullptr);
    EXPECT_EQ(tower.GetCurrentWorkerID(0), WorkerOfLevel(3));
    // A slot of -1 takes the worker off the station. It does not have to be back on the board at
    // once; the pool update below puts it there.
    ASSERT_TRUE(tower.SetWorker(0, -1, changed));
    EXPECT_TRUE(changed);
    harness_->Frames(1);
    tower.UpdateWorkerPool();
    EXPECT_EQ(logic.GetItem(0)->ID, WorkerOfLevel(3));
    EXPECT_TRUE(tower.data->workerPool.empty());
}

}  // namespace
}  // namespace tower_test
