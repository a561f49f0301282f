/*
 * Exercises how floors join the tower: the waiting floor above the top one, the check that runs
 * before a new floor is offered, and the confirmation that turns a chosen content into a floor
 * under construction. A test that needs floors fills the model with BuildTower before Start, then
 * drives the scene directly through CheckNewFloor, DoNewFloor or SetupWaitBuilding. Results are
 * read from the scene's lists, the model, and the dialogs, toasts and usage records left behind.
 * Drops and button bounces take simulated time, so a step comes between such an action and the
 * check on its outcome.
 */
#include <gtest/gtest.h>

#include "engine/input/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/ParamMap.h"
#include "game/framework/StaticDataManager.h"
#include "game/tower/FloorSData.h"
#include "game/tower/NewFloorButton.h"
#include "tests/tower_scene/TowerSceneFixture.h"

namespace towertest {
namespace {

using game::BuildGameDefine;

class FloorsTest : public TowerSceneTest {
protected:
    // Uses find, so an id that was never cached gives null and no empty entry is inserted, as
    // operator[] would do.
    game::UIWindow* Window(const std::string& id) {
        auto it = Ui().uiCache.find(id);
        return it == Ui().uiCache.end() ? nullptr : it->second.Get();
    }
};

TEST_F(FloorsTest, OneWaitingFloorAboveTheTowerUpToTwentyFiveFloors) {
    BuildTower(24);
    Start();
    ASSERT_EQ(Scene().building.size(), 24u);
    EXPECT_EQ(Scene().TopFloor()->data->floorIndex, 24);
    ASSERT_EQ(Scene().waitBuilding.size(), 1u);
    Floor* wait = Scene().waitBuilding[0].Get();
    EXPECT_EQ(wait->data->floorIndex, 25);
    EXPECT_EQ(wait->data->status, BuildingStatus::Wait);
    h.Step(1.2);  // drawn, and dropped into place
    EXPECT_TRUE(wait->object_wait->ActiveSelf());
    EXPECT_TRUE(wait->wait_newFloorBtn->ActiveSelf());
    EXPECT_FALSE(wait->object_Floor->ActiveSelf());
    // Floor n rests at (n - 1) * 5.22: the waiting floor 25 at 24 * 5.22 = 125.28, and
    // building[9], which is floor 10, at 46.98.
    EXPECT_NEAR(wait->GetTransform()->LocalPosition().y, 24 * 5.22f, 1e-3);
    EXPECT_NEAR(Scene().building[9]->GetTransform()->LocalPosition().y, 9 * 5.22f, 1e-3);
    EXPECT_EQ(Scene().building[0]->tmpFloorTitle->GetText(), "一层");

    // A 25th floor: no waiting floor is set up.
    Scene().DoNewFloor(Model().GetAvailableFloorContent()[0]->id);
    // Writing the status skips the construction time. With all 25 floors in business, the empty
    // list can be put down to the number of floors and not to one still being built.
    UnderConstruction()->status = BuildingStatus::InBusiness;
    Scene().SetupWaitBuilding();
    EXPECT_TRUE(Scene().waitBuilding.empty());
}

TEST_F(FloorsTest, TopFloorIsNoneUntilTheFloorsAreBuilt) {
    BuildTower(3);
    Start(0);
    EXPECT_EQ(Scene().TopFloor(), nullptr);
    h.Frames(1);  // the floors are built at the end of the scene's first frame
    ASSERT_NE(Scene().TopFloor(), nullptr);
    EXPECT_EQ(Scene().TopFloor()->data, Model().TopFloor());
}

TEST_F(FloorsTest, NewFloorCheckAnswersByStateAndOffersTheContents) {
    BuildTower(1, true);
    Start();
    // Drops what the setup recorded, so the empty and size-one checks below count just the calls
    // made here.
    sim::android::PlatformRecord::Clear();
    Scene().CheckNewFloor(true);  // a floor is under construction
    EXPECT_EQ(Toast(), "已有楼层正在建造中，请等它完工吧");
    EXPECT_TRUE(Usage("Build_Enter_Click").empty());

    UnderConstruction()->status = BuildingStatus::InBusiness;  // floor 3 needs level 2
    // Level 1 is one short of the 2 needed and leads to the no-worker dialog; exactly 2 is
    // accepted further down, so the bound is inclusive.
    game::MergeGameLogic::Instance().data.DiscoverLevel = 1;
    Scene().CheckNewFloor(true);
    ASSERT_EQ(Usage("Build_Enter_Click").size(), 1u);
    EXPECT_EQ(Usage("Build_Enter_Click")[0].pairs,
              (std::vector<std::pair<std::string, std::string>>{{"level", "2"}, {"work", "False"}}));
    EXPECT_TRUE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_BUILD_NO_WORKER));
    auto* noWorker = Window(BuildGameDefine::DIALOG_BUILD_NO_WORKER);
    ASSERT_NE(noWorker, nullptr);
    // The needed level travels as a plain int. any_cast throws on a different stored type, so the
    // sender has to store exactly int.
    EXPECT_EQ(std::any_cast<int>(noWorker->paramData), 2);
    Ui().CloseDialog(BuildGameDefine::DIALOG_BUILD_NO_WORKER);
    h.Step(0.5);

    game::MergeGameLogic::Instance().data.DiscoverLevel = 2;
    Scene().CheckNewFloor(false);
    ASSERT_TRUE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_BUILD_GAME_CHOICE));
    const auto* param = game::AsParamMap(Window(BuildGameDefine::DIALOG_BUILD_GAME_CHOICE)->paramData);
    ASSERT_NE(param, nullptr);
    auto a = game::ParamGet<std::shared_ptr<const game::FloorcontentSData>>(*param, "selection_a");
    auto b = game::ParamGet<std::shared_ptr<const game::FloorcontentSData>>(*param, "selection_b");
    // Two checks for each selection: that the parameter was found with this type, and that the
    // shared pointer held in it is set.
    ASSERT_TRUE(a && *a && b && *b);
    auto contents = Model().GetAvailableFloorContent();
    EXPECT_EQ((*a)->id, contents[0]->id);
    EXPECT_EQ((*b)->id, contents[1]->id);
    EXPECT_EQ(game::ParamGet<bool>(*param, "isEnter"), false);
}

TEST_F(FloorsTest, TheFirstFloorWithTooLowAWorkerOpensTheNotice) {
    Start();
    game::MergeGameLogic::Instance().data.DiscoverLevel = 0;
    Scene().CheckNewFloor(true);
    EXPECT_TRUE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_NOTICE));
    EXPECT_FALSE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_BUILD_NO_WORKER));
}

TEST_F(FloorsTest, ConfirmTurnsTheWaitingFloorIntoTheNewFloorOnce) {
    BuildTower(3);
    PutWorker(0, 3);
    Start();
    // The raw pointer is kept to check identity later: the confirmed floor is this same object,
    // moved from waitBuilding to building, not a replacement.
    Floor* wait = Scene().waitBuilding.at(0).Get();
    int content = Model().GetAvailableFloorContent()[0]->id;
    Scene().DoNewFloor(content);
    EXPECT_TRUE(Scene().waitBuilding.empty());
    // Using up a waiting floor takes this count to -1; in the first-floor test, where there is
    // none to use up, it stays 0.
    EXPECT_EQ(Scene().deltaWaitFloorCount, -1);
    EXPECT_EQ(Scene().TopWithWaitFloor(), wait);
    EXPECT_EQ(Scene().TopFloor(), wait);
    EXPECT_EQ(wait->data, UnderConstruction());
    EXPECT_EQ(StationLevel(0), 3);  // the best board worker took a free station at once
    EXPECT_TRUE(Scene().cameraMoving);

    Scene().DoNewFloor(content);  // a second confirm changes nothing
    // The views and the model are checked separately: three floors plus the confirmed one give 4
    // on both sides, and a second floor slipping into either would give 5.
    EXPECT_EQ(Scene().building.size(), 4u);
    EXPECT_EQ(Model().CurrentFloorIndex(), 4);
    h.Step(0.1);
    EXPECT_TRUE(wait->object_contruction->ActiveSelf());
    EXPECT_FALSE(wait->object_wait->ActiveSelf());
}

// A tower with no floor has no waiting floor: the confirmed floor drops in as a new object.
TEST_F(FloorsTest, ConfirmWithoutAWaitingFloorBuildsTheFirstFloor) {
    Start();
    ASSERT_TRUE(Scene().waitBuilding.empty());
    Scene().DoNewFloor(Model().GetAvailableFloorContent()[0]->id);
    ASSERT_EQ(Scene().building.size(), 1u);
    Floor* first = Scene().TopFloor();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->data->floorIndex, 1);
    EXPECT_TRUE(first->object_contruction->ActiveSelf());
    EXPECT_EQ(Scene().deltaWaitFloorCount, 0);
    h.Step(1.5);
    // Floor 1 rests at (1 - 1) * 5.22 = 0 once its drop has ended.
    EXPECT_NEAR(first->GetTransform()->LocalPosition().y, 0.0f, 1e-3);
}

TEST_F(FloorsTest, NewFloorButtonTapRunsTheCheckAfterItsBounce) {
    BuildTower(1, true);
    Start();
    UnderConstruction()->status = BuildingStatus::InBusiness;
    // Setting the status directly dispatches no floor-done event, so the waiting floor has to be
    // set up by hand.
    Scene().SetupWaitBuilding();
    h.Step(1.2);
    Floor* wait = Scene().waitBuilding.at(0).Get();
    auto* button = wait->wait_newFloorBtn->GetComponent<game::NewFloorButton>();
    ASSERT_NE(button, nullptr);
    // Level 5 is above the 2 that floor 3 needs, so the check ends in the choice dialog and not in
    // a refusal.
    game::MergeGameLogic::Instance().data.DiscoverLevel = 5;
    engine::PointerEventData e;
    button->OnPointerClick(e);
    // Checked before time is stepped, to show that the click by itself opens nothing.
    EXPECT_FALSE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_BUILD_GAME_CHOICE));
    h.Step(0.3);
    EXPECT_TRUE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_BUILD_GAME_CHOICE));
}

}  // namespace
}  // namespace towertest
