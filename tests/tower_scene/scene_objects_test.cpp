/*
 * These tests build a tower scene and check what its objects leave behind or reuse: event
 * listeners, pooled birds and cars, and instantiated templates. BuildTower prepares the model,
 * Start brings up the scene, and h then moves time forward before results are read. The
 * EventManager, the object pools and the animation timers are shared statics, so the tests compare
 * listener counts with earlier ones or reset the timers first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Paths.h"
#include "engine/scene/Template.h"
#include "engine/world/SpriteRenderer.h"
#include "game/common/BuildGameDefine.h"
#include "game/tower/BirdAnimation.h"
#include "game/tower/BuildGameEventArgs.h"
#include "game/tower/CarAnimation.h"
#include "game/tower/FloorLevelIcon.h"
#include "tests/tower_scene/TowerSceneFixture.h"

namespace towertest {
namespace {

namespace fs = std::filesystem;
using game::BuildGameDefine;

class SceneObjectsTest : public TowerSceneTest {};

// Listeners that the scene's objects add are gone with them: nothing is called on a destroyed floor or
// scene, and the chains shrink back.
TEST_F(SceneObjectsTest, ListenersOfDestroyedSceneObjectsAreRemoved) {
    BuildTower(3, true);
    game::EventManager& events = game::EventManager::Instance();
    // Read after BuildTower but before Start, so it is the baseline that must return once the
    // scene is gone.
    size_t appStart = events.ListenerCount(BuildGameDefine::EVEENT_APP_START);  // the model's own
    Start();
    size_t floorDone = events.ListenerCount(BuildGameDefine::EVENT_BUILDGAME_Floor_DONE);
    size_t worker = events.ListenerCount(BuildGameDefine::EVENT_BUILDGAME_WORKER_CHANGED);
    size_t finger = events.ListenerCount(BuildGameDefine::EVEENT_TIP_NEW_BUILDING_FINGER);
    ASSERT_GE(floorDone, 5u);  // the scene and its four floors
    ASSERT_EQ(finger, 0u);     // no waiting floor while one is under construction

    // Comparing exact counts catches both a destroyed floor that stays registered and a rebuilt
    // one that fails to register.
    Scene().SetupBuilding();  // every floor object is destroyed and built again
    h.Frames(3);
    EXPECT_EQ(events.ListenerCount(BuildGameDefine::EVENT_BUILDGAME_Floor_DONE), floorDone);
    EXPECT_EQ(events.ListenerCount(BuildGameDefine::EVENT_BUILDGAME_WORKER_CHANGED), worker);

    // The frames after Destroy give the removal time to take effect before Instance and the counts
    // are read.
    engine::SceneObject::Destroy(BuildGame::Instance()->Owner());
    h.Frames(2);
    EXPECT_EQ(BuildGame::Instance(), nullptr);
    EXPECT_EQ(events.ListenerCount(BuildGameDefine::EVENT_BUILDGAME_Floor_DONE), 0u);
    EXPECT_EQ(events.ListenerCount(BuildGameDefine::EVENT_BUILDGAME_WORKER_CHANGED), 0u);
    EXPECT_EQ(events.ListenerCount(BuildGameDefine::EVEENT_APP_START), appStart);
    game::FloorDoneEventArgs args;
    // A real storey fills the event, so a listener left behind would run its normal path and not
    // stop early on missing data.
    args.s = Model().Stroreys()[0];
    EXPECT_NO_THROW(events.DispatchEvent(BuildGameDefine::EVENT_BUILDGAME_Floor_DONE, nullptr, &args));
    EXPECT_NO_THROW(events.DispatchEvent(BuildGameDefine::EVEENT_APP_START));
}

TEST_F(SceneObjectsTest, WaitingFloorButtonListensWhileItLives) {
    BuildTower(3);
    Start();
    game::EventManager& events = game::EventManager::Instance();
    // No floor is under construction here, so the waiting floor exists and holds the one listener.
    EXPECT_EQ(events.ListenerCount(BuildGameDefine::EVEENT_TIP_NEW_BUILDING_FINGER), 1u);
    Scene().DoNewFloor(Model().GetAvailableFloorContent()[0]->id);
    // Setting the status directly skips the construction time; SetupBuilding then rebuilds the
    // floors with a waiting one again. A count of 2 would mean the old button had stayed
    // registered.
    UnderConstruction()->status = BuildingStatus::InBusiness;
    Scene().SetupBuilding();
    h.Frames(3);
    EXPECT_EQ(events.ListenerCount(BuildGameDefine::EVEENT_TIP_NEW_BUILDING_FINGER), 1u);
}

TEST_F(SceneObjectsTest, BirdsAndCarsTakeTurnsFromTheirPools) {
    BuildTower(1);
    // Both timers are static and would otherwise carry over time from an earlier test, which would
    // shift the moments checked below.
    game::BirdAnimation::birdAnimationTimer = 0;
    game::CarAnimation::carAnimationTimer = 0;
    Start();
    // The clock reads 7.9 s here, then 8.1, 10.1 and 16.3 s after the later steps, so the car
    // pairs are expected around 8 s and 16 s.
    h.Step(7.9);
    EXPECT_TRUE(game::carPool->GetList().empty());
    h.Step(0.2);
    ASSERT_EQ(game::carPool->GetList().size(), 2u);
    const auto& cars = game::carPool->GetList();
    EXPECT_EQ(cars[0]->RouteIndex, 0);
    EXPECT_EQ(cars[1]->RouteIndex, 1);
    EXPECT_NE(cars[0]->Directions, cars[1]->Directions);
    EXPECT_TRUE(cars[0]->goCar->ActiveSelf());
    EXPECT_TRUE(game::birdsPool->GetList().empty());
    h.Step(2.0);
    size_t birds = game::birdsPool->GetList().size();
    // Either one or two birds may appear, so the test accepts a range.
    EXPECT_GE(birds, 1u);
    EXPECT_LE(birds, 2u);
    // A car still in flight is never handed out again: the next pair takes the finished car and a new one.
    cars[0]->seq.Pause();
    h.Step(6.2);
    // Two cars plus one new one make 3. Handing out the paused car again would leave 2, and
    // reusing neither would give 4.
    ASSERT_EQ(game::carPool->GetList().size(), 3u);
    EXPECT_TRUE(cars[1]->goCar->ActiveSelf());
    EXPECT_FALSE(cars[0]->Recyclable);
}

TEST_F(SceneObjectsTest, LevelInfoEntriesAreReadInOrder) {
    using Entries = std::vector<std::pair<int, int>>;
    EXPECT_EQ(game::ParseFloorLevelInfo("1:2;3:1"), (Entries{{1, 2}, {3, 1}}));
    EXPECT_EQ(game::ParseFloorLevelInfo(""), Entries{});
    // An entry with no colon (x) or no second number (2:) is skipped, and the entries after it are
    // still read.
    EXPECT_EQ(game::ParseFloorLevelInfo("1:1;x;4:1;2:"), (Entries{{1, 1}, {4, 1}}));
}

// Every template of the tower scene instantiates with its references resolved.
TEST_F(SceneObjectsTest, EveryTowerSceneTemplateInstantiates) {
    for (const char* path : {"prefabs/floor", "prefabs/Birds", "prefabs/BuildGame", "prefabs/BuildGameTouch",
                             "prefabs/BubbleManager", "UI/ALertUI/FloorLevelUpAlertUI",
                             "UI/ALertUI/FloorLevelUpResultAlertUI"}) {
        SCOPED_TRACE(path);
        // Declared outside the assertion because the macro runs its statement in a scope of its
        // own.
        std::shared_ptr<engine::Template> t;
        ASSERT_NO_THROW(t = engine::Template::LoadAsset(path));
        ASSERT_TRUE(t);
        engine::SceneObject* o = nullptr;
        ASSERT_NO_THROW(o = t->Instantiate());
        // Destroyed at once, so no instance is still present when the next template is built.
        engine::SceneObject::DestroyImmediate(o);
    }
    // Only the presence of the files is checked, not their content. EXPECT lets the loop go on, so
    // one run names each missing file.
    for (const char* text : {"worker01_speed", "worker02_speed", "worker03_speed", "superconstruct",
                             "ani_car01", "ani_car02", "ani_car03", "ani_car04"})
        EXPECT_TRUE(
            fs::exists(engine::Paths::Assets() / "frame_animation_data" / (std::string(text) + ".xml")))
            << text;
}

}  // namespace
}  // namespace towertest
