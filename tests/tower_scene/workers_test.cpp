/*
 * These tests follow workers from the merge board to the three stations of the floor under
 * construction, by tap, by drag and by direct AddWorker calls. A test puts workers on the board,
 * starts the scene, triggers one action, and then compares station levels with the toast, the
 * usage records, the saved data or the effects on screen. Board slots and stations are both
 * counted from 0. Drag state lives in statics of MergeItemMoveHandler, which Drop fills before the
 * call and clears after it.
 */
#include <gtest/gtest.h>

#include "engine/input/PointerEventData.h"
#include "engine/io/Settings.h"
#include "engine/ui/Text.h"
#include "engine/world/AudioSource.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/GlobalConstants.h"
#include "game/framework/SoundManager.h"
#include "game/merge/ItemSlotUI.h"
#include "game/merge/MergeItemUI.h"
#include "game/tower/BuildGameTouchHandler.h"
#include "game/tower/FloorWorker.h"
#include "tests/tower_scene/TowerSceneFixture.h"

namespace towertest {
namespace {

class WorkersTest : public TowerSceneTest {
protected:
    // Floor 1 in business, floor 2 (worker level 1) or floor 3 (level 2) under construction.
    void Tower(int inBusiness = 1) {
        // The tests that need workers put them on the board before the scene starts.
        BuildTower(inBusiness, true);
        Start();
        Model().floorWorkerWakeUp = true;
    }
    // Goes from the model's storey to its scene object. SetupBuilding destroys the floor objects,
    // so a pointer from here must not be kept across it.
    Floor* Building() { return Scene().GetFloorByData(UnderConstruction().get()); }
    // A tap on the object: the centre of its collider, else its position.
    void TapWorld(engine::SceneObject* o) {
        engine::Vector3 p = o->GetTransform()->Position();
        // A collider may be offset from its object's position, and a tap on the position could
        // then miss it.
        if (auto* box = o->GetComponent<engine::BoxCollider2D>()) {
            engine::Vector2 c = box->WorldBounds().Center();
            p = {c.x, c.y, p.z};
        }
        // TapAt takes screen coordinates, so the world point goes through the camera that renders
        // the scene.
        engine::Vector3 s = Scene().renderCamera->WorldToScreenPoint(p);
        h.TapAt(s.x, s.y);
    }
    // A board item being dragged from slot `slot` and dropped on the tower over `station` (-1: none).
    void Drop(int slot, int station) {
        // Builds just enough of a drag for OnDrop to work with: a slot that knows its board data,
        // a movable item, and the statics that a real drag would have set.
        engine::SceneObject* slotObject = engine::SceneObject::CreateUI("Slot");
        auto* slotUi = slotObject->AddComponent<game::ItemSlotUI>();
        slotUi->slotData = game::MergeGameLogic::Instance().GetSlotData(slot);
        engine::SceneObject* itemObject = engine::SceneObject::CreateUI("Item");
        itemObject->AddComponent<game::MergeItemUI>()->Movable = true;
        game::MergeItemMoveHandler::itemBeingDragged = itemObject;
        game::MergeItemMoveHandler::startParent = slotObject;
        game::MergeItemMoveHandler::enterStationIndex = station;
        engine::PointerEventData e;
        h.Find("Canvas/BuildGameTouch")->GetComponent<game::BuildGameTouchHandler>()->OnDrop(e);
        // The item was created without this parent, so finding it under the slot shows that OnDrop
        // put it back. This holds for accepted and refused drops alike.
        EXPECT_EQ(itemObject->Parent(), slotObject);
        EXPECT_EQ(game::MergeItemMoveHandler::enterStationIndex, -1);
        // The static would otherwise keep pointing to this item after the drop.
        game::MergeItemMoveHandler::itemBeingDragged.Reset();
    }
};

TEST_F(WorkersTest, TapOnAnEmptyStationSendsTheBestEligibleBoardWorker) {
    // The levels 1, 3 and 2 are out of order on purpose: taking the first or the last slot would
    // give 1 or 2, and only the highest level gives 3.
    PutWorker(0, 1);
    PutWorker(1, 3);
    PutWorker(2, 2);
    Tower();
    h.Step(0.2);
    Floor* f = Building();
    ASSERT_NE(f, nullptr);
    // The placeholder drawn while the station is empty is what the player taps, so it must be
    // active before the tap.
    engine::SceneObject* station = f->worker[1]->defaultRender->Owner();
    ASSERT_TRUE(station->ActiveInHierarchy());
    int finished = 0;
    game::EventManager::Instance().AddEventListener(game::BuildGameDefine::EVENT_GUIDE_CLICKWORKER_FINISH,
                                                    [&] { ++finished; });
    TapWorld(station);
    EXPECT_EQ(StationLevel(1), 3);
    // The worker goes to the tapped station, not to the first free one.
    EXPECT_EQ(StationLevel(0), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(game::MergeGameLogic::Instance().GetItem(1));  // it left the board
    EXPECT_FALSE(station->ActiveSelf());                        // the placeholder gave way
    EXPECT_TRUE(f->worker[1]->Owner()->ActiveSelf());
    h.Step(0.6);  // appear animation, then the level badge
    EXPECT_TRUE(f->worker[1]->levelGo->ActiveSelf());
    EXPECT_EQ(f->worker[1]->levelNumText->GetText(), "3");
}

TEST_F(WorkersTest, ADroppedWorkerMustHaveTheFloorsLevel) {
    BuildTower(2, true);  // floor 3 needs level 2
    PutWorker(0, 1);
    PutWorker(1, 2);
    Start();
    // Removing the saved building data lets its presence later tell whether a drop saved the game.
    // Clearing the platform record leaves only what the drops report.
    engine::Settings::DeleteKey(game::GlobalConstants::BUILDING_DATA_KEY);
    sim::android::PlatformRecord::Clear();
    Drop(0, 2);
    EXPECT_EQ(StationLevel(2), 0);
    EXPECT_EQ(Toast(), "需要2级及以上的工人才能施工哦");
    // A refused drop is still reported, with the reason, but it changes no station and saves
    // nothing.
    ASSERT_EQ(Usage("Homepage_Worker_Send").size(), 1u);
    EXPECT_EQ(Usage("Homepage_Worker_Send")[0].pairs,
              (std::vector<std::pair<std::string, std::string>>{
                  {"type", "False"}, {"reason", "level"}, {"source", "drag"}}));
    EXPECT_FALSE(engine::Settings::HasKey(game::GlobalConstants::BUILDING_DATA_KEY));

    // Level 2 equals the required level, which is enough. The success record has no reason entry.
    Drop(1, 2);
    EXPECT_EQ(StationLevel(2), 2);
    // The record of the refused drop is still in the list, so only the newest one is compared.
    EXPECT_EQ(test::LastUsage("Homepage_Worker_Send").pairs,
              (std::vector<std::pair<std::string, std::string>>{{"type", "True"}, {"source", "drag"}}));
    EXPECT_TRUE(engine::Settings::HasKey(game::GlobalConstants::BUILDING_DATA_KEY));
}

TEST_F(WorkersTest, AWorkerDroppedAwayFromTheStationsReplacesTheFirstLowest) {
    PutWorker(0, 5);
    PutWorker(1, 3);
    PutWorker(2, 3);
    PutWorker(3, 6);
    Tower();
    // Slot i goes to station i, which gives the levels 5, 3 and 3 and leaves the level 6 worker on
    // the board.
    for (int station = 0; station < 3; ++station)
        Scene().AddWorker(station, station, BuildGame::AddWorkerType::drag);
    sim::android::PlatformRecord::Clear();
    // With no station under the item, the drop looks for the lowest level. Stations 1 and 2 both
    // hold 3, and the first of them is replaced: 5, 3, 3 becomes 5, 6, 3.
    Drop(3, -1);
    EXPECT_EQ(StationLevel(0), 5);
    EXPECT_EQ(StationLevel(1), 6);
    EXPECT_EQ(StationLevel(2), 3);
    EXPECT_EQ(Toast(), "工人替换成功");
    EXPECT_EQ(Usage("Homepage_Worker_Change").size(), 1u);
    // The replaced worker is not lost: the id of its level 3 item goes to the worker pool.
    auto level3 = game::MergeGameLogic::Instance().GetStaticMergItemDataByLevel(3);
    EXPECT_EQ(Model().data->workerPool, std::vector<int>{level3->id});
}

// Only a worker above level 3 that reached its station counts for the send-worker task.
TEST_F(WorkersTest, SendWorkerTaskCountsOnlyWorkersThatArrived) {
    PutWorker(0, 3);
    PutWorker(1, 4);
    PutWorker(2, 4);
    Tower();
    // The worker arrives, but level 3 is not above 3, so nothing is counted.
    Scene().AddWorker(0, 0, BuildGame::AddWorkerType::click);
    EXPECT_EQ(SendWorkerRecords(), 0);
    Scene().AddWorker(1, 5, BuildGame::AddWorkerType::click);  // no such station: refused
    EXPECT_EQ(StationLevel(1), 0);
    EXPECT_EQ(SendWorkerRecords(), 0);
    // An automatic send counts just like a click, since level 4 is above 3 and the station was
    // free.
    Scene().AddWorker(2, 1, BuildGame::AddWorkerType::auto_);
    EXPECT_EQ(StationLevel(1), 4);
    EXPECT_EQ(SendWorkerRecords(), 1);
    Scene().AddWorker(9, 2, BuildGame::AddWorkerType::click);  // an empty board slot
    EXPECT_EQ(SendWorkerRecords(), 1);
}

// The floor being built sounds while it has a worker and sound effects are on; the sound switch is heard
// at once.
TEST_F(WorkersTest, TheConstructionSoundFollowsTheWorkersAndTheSoundSwitch) {
    PutWorker(0, 3);
    Tower();
    engine::AudioSource* source = Building()->Owner()->GetComponentInChildren<engine::AudioSource>(true);
    ASSERT_NE(source, nullptr);
    Scene().AddWorker(0, 0, BuildGame::AddWorkerType::click);
    // Both conditions are checked because a source can be enabled without playing.
    EXPECT_TRUE(source->Enabled() && source->IsPlaying());

    game::SoundManager* sound = game::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    sound->TurnSound(false);
    EXPECT_FALSE(source->Enabled());
    // The same call as before brings the sound back, so the argument does not by itself mean on or
    // off. The source must also resume without a new worker being sent.
    sound->TurnSound(false);
    EXPECT_TRUE(source->Enabled() && source->IsPlaying());
}

TEST_F(WorkersTest, RemovingAnEmptyStationStillSavesBothGames) {
    Tower();
    // Deleted after the scene has started, so the key can only come back through the RemoveWorker
    // call.
    engine::Settings::DeleteKey(game::GlobalConstants::BUILDING_DATA_KEY);
    Scene().RemoveWorker(2);
    EXPECT_TRUE(engine::Settings::HasKey(game::GlobalConstants::BUILDING_DATA_KEY));
}

// Each speed-up tap keeps the workers' effect on for the next 0.5 s.
TEST_F(WorkersTest, SpeedUpTapsExtendTheEffect) {
    PutWorker(0, 1);
    Tower();
    Scene().AddWorker(0, 0, BuildGame::AddWorkerType::drag);
    // Long enough for the worker's appear animation to end before the speed-up effect is tested.
    h.Step(0.7);
    Floor* f = Building();
    game::FloorWorker* w = f->worker[0].Get();
    ASSERT_TRUE(w->Owner()->ActiveSelf());
    float before = UnderConstruction()->TimeUsed;
    TapWorld(f->Owner());  // the floor's collider: one second of construction and a shake
    // Besides the one second from the tap, two frames of ordinary construction time are allowed
    // for.
    EXPECT_NEAR(UnderConstruction()->TimeUsed, before + 1.0f + 2 * static_cast<float>(test::Harness::kFrame),
                0.02f);
    EXPECT_TRUE(w->speedRenderer->Owner()->ActiveSelf());
    EXPECT_TRUE(f->speedUpAnimationShowing);
    h.Step(0.3);
    // Shake is called directly in place of a second tap. At the next check 0.7 s have passed since
    // the tap but 0.4 s since this call, so the effect is still on only if the call extended it.
    // Another 0.2 s makes 0.6 s, and it has ended.
    f->Shake();
    h.Step(0.4);
    EXPECT_TRUE(w->speedRenderer->Owner()->ActiveSelf());
    EXPECT_TRUE(f->speedUpAnimationShowing);
    h.Step(0.2);
    EXPECT_FALSE(w->speedRenderer->Owner()->ActiveSelf());
    EXPECT_FALSE(f->speedUpAnimationShowing);
}

}  // namespace
}  // namespace towertest
