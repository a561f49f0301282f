#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/World.h"
#include "game/GameRegistration.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIWindow.h"
#include "game/merge/MergeGame.h"
#include "tests/tower/TowerFixture.h"

namespace tower_test {
namespace {

class ShownWindow : public game::UIWindow {};

// The tower's worker pool with the merge board of the scene.
class WorkerPoolTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        canvas_ = engine::SceneObject::CreateUI("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        dialogRoot_ = engine::SceneObject::CreateUI("DialogRoot", canvas_);
        game::UIManager::GetInstance().InitUI(dialogRoot_,
                                              engine::SceneObject::CreateUI("TopViewRoot", canvas_));

        engine::SceneObject* root = engine::SceneObject::CreateUI("MergeBoard", canvas_);
        engine::SceneObject::CreateUI("MergeParticle", root)->AddComponent<engine::SkeletonGraphic>();
        engine::SceneObject* gameboard = engine::SceneObject::CreateUI("Board", root);
        engine::SceneObject::CreateUI("GameFiled", gameboard);
        board_ = root->AddComponent<game::MergeGame>();
        board_->gameboard = gameboard;
        board_->dragParent = engine::SceneObject::CreateUI("DragLayer", root);
        harness_->Frames(1);
    }

    // A window in the dialog manager's cache under `id`, so that showing it can be seen.
    ShownWindow* Dialog(const std::string& id) {
        engine::SceneObject* o = engine::SceneObject::CreateUI(id, dialogRoot_);
        o->SetActive(false);
        auto* w = o->AddComponent<ShownWindow>();
        game::UIManager::GetInstance().uiCache[id] = w;
        return w;
    }

    engine::SceneObject* canvas_ = nullptr;
    engine::SceneObject* dialogRoot_ = nullptr;
    game::MergeGame* board_ = nullptr;
};

TEST_F(WorkerPoolTest, WaitingWorkersGoToFreeSlotsAndANewLevelIsAnnounced) {
    BuildGameLogic& tower = Tower();
    game::MergeGameLogic& logic = game::MergeGameLogic::Instance();
    ShownWindow* discover = Dialog(game::BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER);
    sim::android::Script::Set("ab", {{"discover_ad_type", "0"}});  // the plain discovery dialog
    for (int i = 0; i < 10; ++i) board_->SpawnItem(game::MergeItemType::TYPE_WOKRER, WorkerOfLevel(1), false);
    tower.data->workerPool = {WorkerOfLevel(1), 77777, WorkerOfLevel(4), WorkerOfLevel(2)};
    ASSERT_EQ(logic.DiscoverLevel(), 1);

    tower.UpdateWorkerPool();
    // Slots 10 and 11 were free: the level-1 worker and the level-4 one (the unknown id is dropped on
    // the way).
    EXPECT_EQ(tower.data->workerPool, (std::vector<int>{WorkerOfLevel(2)}));
    EXPECT_EQ(logic.GetItem(10)->ID, WorkerOfLevel(1));
    EXPECT_EQ(logic.GetItem(11)->ID, WorkerOfLevel(4));
    EXPECT_EQ(logic.DiscoverLevel(), 4);
    EXPECT_TRUE(discover->Visible());
    auto shownRow = std::any_cast<std::shared_ptr<const game::MergeItemSData>>(discover->paramData);
    EXPECT_EQ(shownRow->level, 4);

    // The full board keeps the last one waiting until a slot frees.
    tower.UpdateWorkerPool();
    EXPECT_EQ(tower.data->workerPool.size(), 1u);
    board_->DeleteItem(5);
    tower.UpdateWorkerPool();
    EXPECT_TRUE(tower.data->workerPool.empty());
    EXPECT_EQ(logic.GetItem(5)->ID, WorkerOfLevel(2));
    EXPECT_EQ(logic.DiscoverLevel(), 4);
}

TEST_F(WorkerPoolTest, AStationWorkerLeavesTheBoardAndComesBackThroughThePool) {
    BuildGameLogic& tower = Tower();
    game::MergeGameLogic& logic = game::MergeGameLogic::Instance();
    BuildTower(2, 1);
    board_->SpawnItem(game::MergeItemType::TYPE_WOKRER, WorkerOfLevel(3), false);
    bool changed = false;
    ASSERT_TRUE(tower.SetWorker(0, 0, changed));
    EXPECT_EQ(logic.GetItem(0), nullptr);
    EXPECT_EQ(tower.GetCurrentWorkerID(0), WorkerOfLevel(3));
    ASSERT_TRUE(tower.SetWorker(0, -1, changed));
    EXPECT_TRUE(changed);
    harness_->Frames(1);
    tower.UpdateWorkerPool();
    EXPECT_EQ(logic.GetItem(0)->ID, WorkerOfLevel(3));
    EXPECT_TRUE(tower.data->workerPool.empty());
}

}  // namespace
}  // namespace tower_test
