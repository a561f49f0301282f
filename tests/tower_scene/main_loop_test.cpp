/*
 * Drives the scene's clocks and events and checks what they change: income, saves, construction,
 * ranking, the waking of the workers and the position of the background. Time comes in either as
 * one chosen delta given to updateLogic, or through h.Step, which runs frames. Tests zero a timer
 * before measuring a span, because Start has already run frames that moved it. A save is detected
 * by deleting its key and looking for it again. App start and the completion of a floor reach the
 * scene through EventManager, whose listeners run inside the dispatch.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/world/Camera.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/GlobalConstants.h"
#include "game/merge/BuffManager.h"
#include "game/platform/RouteHelper.h"
#include "game/tower/BuildGameEventArgs.h"
#include "tests/tower_scene/TowerSceneFixture.h"

namespace towertest {
namespace {

using game::BigInteger;

class MainLoopTest : public TowerSceneTest {
protected:
    // A tower of `inBusiness` floors with one under construction staffed by a level-`level` worker.
    void StaffedTower(int inBusiness, int level = 1) {
        // The worker is first put on the board in slot 0, and once the scene runs AddWorker moves
        // it to a station. The closing ASSERT ends just this helper when it fails; the calling
        // test carries on.
        BuildTower(inBusiness, true);
        PutWorker(0, level);
        Start();
        Scene().AddWorker(0, -1, BuildGame::AddWorkerType::drag);
        ASSERT_EQ(StationLevel(0), level);
    }
};

// A 6 s frame acts once on each clock and every clock starts again from 0, not from the remainder.
TEST_F(MainLoopTest, LongFrameActsOnceOnEachClockAndRestartsFromZero) {
    StaffedTower(1);
    // Needed for the construction check below: with the workers asleep that clock adds nothing to
    // TimeUsed.
    Model().floorWorkerWakeUp = true;
    Model().ranking.LoadData();
    ASSERT_TRUE(Model().ranking.myRank);
    // A starting value of "0" makes the ranking update visible, since the amount must become the
    // currency total.
    Model().ranking.myRank->amount = std::to_string(0);
    Model().shouldSave = true;
    BigInteger coins = Model().currency.coins;
    float used = UnderConstruction()->TimeUsed;
    engine::Settings::DeleteKey(game::GlobalConstants::BUILDING_DATA_KEY);

    // Income has a 2 s period, so catching up over 6 s would pay three ticks, 3 x 630 = 1890; just
    // one is paid. Construction instead takes the whole 6 s at once.
    Scene().updateLogic(6.0f);
    EXPECT_EQ(Model().currency.coins, coins + BigInteger(630));  // one tick of floor 1: 315 x 2
    EXPECT_FLOAT_EQ(UnderConstruction()->TimeUsed, used + 6.0f);
    EXPECT_TRUE(engine::Settings::HasKey(game::GlobalConstants::BUILDING_DATA_KEY));
    EXPECT_EQ(Model().ranking.myRank->amount, Model().currency.total.ToString());
    // Keeping the remainder would leave this clock at 6 - 5 = 1, so 0 shows a full restart.
    EXPECT_EQ(Scene().timer_save, 0);
    EXPECT_EQ(Scene().timer_building_update, 0);
    EXPECT_EQ(Scene().timer_contruction_update, 0);
    EXPECT_EQ(Scene().timer_ranking_update, 0);
}

TEST_F(MainLoopTest, SavesEveryFiveSecondsOnlyWhenSomethingChanged) {
    BuildTower(2);
    Start();
    Scene().timer_save = 0;
    Model().shouldSave = false;
    engine::Settings::DeleteKey(game::GlobalConstants::BUILDING_DATA_KEY);
    h.Step(5.1);
    EXPECT_FALSE(engine::Settings::HasKey(game::GlobalConstants::BUILDING_DATA_KEY));
    Scene().timer_save = 0;
    Model().shouldSave = true;
    // 4.9 s stays just short of the period and the further 0.2 s passes it; the margin leaves room
    // for the length of a frame.
    h.Step(4.9);
    EXPECT_FALSE(engine::Settings::HasKey(game::GlobalConstants::BUILDING_DATA_KEY));
    h.Step(0.2);
    EXPECT_TRUE(engine::Settings::HasKey(game::GlobalConstants::BUILDING_DATA_KEY));
}

TEST_F(MainLoopTest, IncomeEveryTwoSecondsDoublesUnderTheBuff) {
    BuildTower(2);  // floors 1 and 2: 315 + 630 a tick, doubled
    Start();
    // Zeroed so that the first tick falls between 1.9 s and 2.05 s from here.
    Scene().timer_building_update = 0;
    BigInteger coins = Model().currency.coins;
    h.Step(1.9);
    EXPECT_EQ(Model().currency.coins, coins);
    h.Step(0.15);
    // (315 + 630) x 2 = 1890 without the buff. The next 2 s hold one more tick, which the buff
    // doubles to 3780.
    EXPECT_EQ(Model().currency.coins, coins + BigInteger(1890));
    game::BuffManager::Instance()->AddBuffTimeWithType(game::BuffType::DoubleIncome);
    h.Step(2.0);
    EXPECT_EQ(Model().currency.coins, coins + BigInteger(1890 + 3780));
}

// Construction waits for the workers to wake; the touch of the wake-up starts it.
TEST_F(MainLoopTest, ConstructionAdvancesOnlyWithTheWorkersAwake) {
    StaffedTower(1);
    ASSERT_FALSE(Model().floorWorkerWakeUp);
    float used = UnderConstruction()->TimeUsed;
    h.Step(1.0);
    EXPECT_FLOAT_EQ(UnderConstruction()->TimeUsed, used);
    // With false the workers wake at once; true, used in the delayed test below, wakes them a
    // moment later.
    Scene().BuildingWorkerWakeUp(false);
    h.Step(1.0);
    EXPECT_NEAR(UnderConstruction()->TimeUsed, used + 1.0f, 0.05f);
}

TEST_F(MainLoopTest, AFinishedFloorGoesIntoBusinessAndTheSceneSetsUpTheNextWaitingFloor) {
    StaffedTower(1);
    std::vector<int> done;
    game::EventManager::Instance().AddEventListener(
        game::BuildGameDefine::EVENT_BUILDGAME_Floor_DONE, [&](const game::EventArgs* args) {
            auto* a = game::EventArgs::As<game::FloorDoneEventArgs>(args);
            // An event without a usable floor is noted as -1, so it shows up as a failed
            // comparison and is not dereferenced.
            done.push_back(a && a->s ? a->s->floorIndex : -1);
        });
    // Held from here on, because once finished it is no longer the floor under construction and
    // could not be fetched this way.
    auto floor = UnderConstruction();
    Model().floorWorkerWakeUp = true;
    // Starts 0.5 s short of the end, so a step of 0.6 s finishes the floor without running the
    // whole construction time.
    floor->TimeUsed = Model().FloorConstructionTime() - 0.5f;
    h.Step(0.6);
    EXPECT_EQ(done, std::vector<int>{2});
    EXPECT_EQ(floor->status, BuildingStatus::InBusiness);
    EXPECT_EQ(StationLevel(0), 0);  // the worker went back to the pool
    EXPECT_TRUE(Scene().cameraMoving);
    ASSERT_EQ(Scene().waitBuilding.size(), 1u);
    EXPECT_EQ(Scene().waitBuilding[0]->data->floorIndex, 3);
    EXPECT_TRUE(Ui().IsWindowShowing(game::BuildGameDefine::DIALOG_BUILD_GAME_RESULT));
    h.Step(1.0);  // the floors refresh at the end of the frame
    Floor* finished = Scene().GetFloorByData(floor.get());
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(finished->object_Floor->ActiveSelf());
    EXPECT_FALSE(finished->object_contruction->ActiveSelf());
    EXPECT_FALSE(Scene().cameraMoving);
}

TEST_F(MainLoopTest, AFloorFinishedDuringTheGuideSetsUpNoWaitingFloor) {
    StaffedTower(1);
    inGuide = true;
    // The event is dispatched by hand with the status already set, which tests the listener apart
    // from the construction clock. The arguments can live on the stack because the listeners run
    // before DispatchEvent returns.
    game::FloorDoneEventArgs args;
    args.s = UnderConstruction();
    args.s->status = BuildingStatus::InBusiness;
    game::EventManager::Instance().DispatchEvent(game::BuildGameDefine::EVENT_BUILDGAME_Floor_DONE, nullptr,
                                                 &args);
    // The worker still goes back to the pool during the guide; what is left out is the waiting
    // floor and the result dialog.
    EXPECT_EQ(StationLevel(0), 0);
    EXPECT_TRUE(Scene().waitBuilding.empty());
    EXPECT_FALSE(Ui().IsWindowShowing(game::BuildGameDefine::DIALOG_BUILD_GAME_RESULT));
}

// App start: the offline dialog comes first only after at least 180 s away with earnings (at 180 s they are
// still 0) and not from a notification; otherwise the workers wake at once.
TEST_F(MainLoopTest, AppStartWakesTheWorkersUnlessTheOfflineDialogShows) {
    // 182 s is 2 s beyond the 180 s mark, which is one income period and so the first tick of
    // offline earnings.
    struct Case {
        const char* name;
        int away;
        bool push;
        bool wakesAtOnce;
    } cases[] = {{"179 s", 179, false, true},
                 {"182 s: one tick of earnings", 182, false, false},
                 {"from a notification", 3600, true, true}};
    BuildTower(2);
    Start();
    // A dialog standing in for the offline dialog of a later feature.
    engine::SceneObject* offline =
        engine::SceneObject::CreateUI("OfflineAlertUI", h.Find("Canvas/DialogRoot"));
    offline->SetActive(false);
    Ui().uiCache[game::BuildGameDefine::DIALOG_OFFLINE] = offline->AddComponent<game::UIWindow>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model().floorWorkerWakeUp = false;
        // Time away is counted from the last save, so moving that back imitates an absence without
        // stepping the clock.
        Model().data->lastSaveTime = engine::Clock::ToLocal(engine::Clock::UnixSeconds() - c.away);
        game::RouteHelper::GetInstance().isProcessingPush = c.push;
        game::EventManager::Instance().DispatchEvent(game::BuildGameDefine::EVEENT_APP_START);
        EXPECT_EQ(Model().floorWorkerWakeUp, c.wakesAtOnce);
        // Exactly one of the two happens: either the workers are awake or the dialog is up.
        EXPECT_EQ(Ui().IsWindowShowing(game::BuildGameDefine::DIALOG_OFFLINE), !c.wakesAtOnce);
        Ui().CloseDialog(game::BuildGameDefine::DIALOG_OFFLINE);
        h.Step(0.5);
    }
}

// After time away the offline dialog comes first; the workers wake when it closes.
TEST_F(MainLoopTest, AfterTimeAwayTheWorkersWakeWhenTheOfflineDialogCloses) {
    BuildTower(2);
    Start();
    Model().floorWorkerWakeUp = false;
    Model().data->lastSaveTime = engine::Clock::ToLocal(engine::Clock::UnixSeconds() - 600);
    game::EventManager::Instance().DispatchEvent(game::BuildGameDefine::EVEENT_APP_START);
    // The log carries the seconds away; no time is stepped between setting lastSaveTime and the
    // dispatch, so it reads 600.
    EXPECT_TRUE(h.Logs().Contains("OnAppStart600, isProcessingPush=False"));
    h.Step(0.5);
    ASSERT_TRUE(Ui().IsWindowShowing(game::BuildGameDefine::DIALOG_OFFLINE));
    EXPECT_FALSE(Model().floorWorkerWakeUp);
    Ui().CloseDialog(game::BuildGameDefine::DIALOG_OFFLINE);
    h.Step(0.5);
    EXPECT_FALSE(Ui().IsWindowShowing(game::BuildGameDefine::DIALOG_OFFLINE));
    EXPECT_TRUE(Model().floorWorkerWakeUp);
}

TEST_F(MainLoopTest, DelayedWakeUpWithoutAFloorUnderConstructionNeedsNoCloudCover) {
    BuildTower(2);
    Start();
    int wakeEvents = 0;
    game::EventManager::Instance().AddEventListener(game::BuildGameDefine::EVENT_BUILDGAME_WORKER_WAKE_UP,
                                                    [&] { ++wakeEvents; });
    Scene().BuildingWorkerWakeUp(true);
    h.Step(0.15);
    // Still asleep after 0.15 s and awake after 0.25 s in total, so the delay lies between the
    // two.
    EXPECT_FALSE(Model().floorWorkerWakeUp);
    h.Step(0.1);
    EXPECT_TRUE(Model().floorWorkerWakeUp);
    EXPECT_EQ(wakeEvents, 0);
}

TEST_F(MainLoopTest, PauseWritesTheTowerAndResumeDoesNot) {
    BuildTower(1);
    Start();
    // With nothing marked as changed, a write can't come from the periodic save; pausing writes
    // regardless of the flag.
    Model().shouldSave = false;
    engine::Settings::DeleteKey(game::GlobalConstants::BUILDING_DATA_KEY);
    h.Pause();
    h.Frames(1);
    EXPECT_TRUE(engine::Settings::HasKey(game::GlobalConstants::BUILDING_DATA_KEY));
    // Removed a second time, or the copy written by the pause would hide whether resuming writes
    // too.
    engine::Settings::DeleteKey(game::GlobalConstants::BUILDING_DATA_KEY);
    h.Resume();
    h.Frames(1);
    EXPECT_FALSE(engine::Settings::HasKey(game::GlobalConstants::BUILDING_DATA_KEY));
}

TEST_F(MainLoopTest, BackgroundFollowsTheCameraAboveTheBaseHeight) {
    BuildTower(10);
    Start();
    EXPECT_FLOAT_EQ(Scene().baseValue, 3.0f);  // 1920 / 1080 < 2
    engine::Transform* cam = Scene().renderCamera->GetTransform();
    cam->SetPosition({0, 3.0f, -10});
    Scene().updateBG();
    EXPECT_EQ(Scene().bgScroll->GetTransform()->Position(), Scene().originPos);
    // The camera is now 11 - 3 = 8 above the base height and the background has moved 6, three
    // quarters of that. At the base height itself it stays at originPos.
    cam->SetPosition({0, 11.0f, -10});
    Scene().updateBG();
    EXPECT_FLOAT_EQ(Scene().bgScroll->GetTransform()->Position().y, Scene().originPos.y + 6.0f);
}

}  // namespace
}  // namespace towertest
