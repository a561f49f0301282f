/*
 * Checks what the merge board's slot and item views show for a given model, and how they react to
 * events. A test usually places items in the model, starts the board, and reads sprites, texts,
 * colours and flags from the views. Several then step a frame, dispatch an event through the
 * shared EventManager and compare views that should change with views that should not. Animated
 * effects are checked by stepping the harness clock.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/merge/AutoMergeBuffChange.h"
#include "game/merge/MergeGameEventDefine.h"
#include "game/merge/WorkerChangedEventArgs.h"
#include "tests/merge/MergeFixture.h"

namespace merge_test {
namespace {

using game::BuildGameDefine;
using game::EventManager;
using game::MergeItemType;
using game::SlotStatus;

using ViewsTest = MergeFixture;

// Loads both prefabs and checks that their widget references are bound, so a broken template fails
// here and not in a behaviour test.
TEST_F(ViewsTest, BoardTemplatesInstantiateWithEveryWidget) {
    for (const char* path : {"Prefabs/ItemSlot", "Prefabs/MergeItem"}) {
        SCOPED_TRACE(path);
        auto tmpl = engine::Template::LoadAsset(path);
        ASSERT_TRUE(tmpl);
        engine::SceneObject* o = nullptr;
        ASSERT_NO_THROW(o = tmpl->Instantiate(canvas));
        // The component found on the root tells which of the two prefabs this is.
        if (auto* slot = o->GetComponent<game::ItemSlotUI>()) {
            EXPECT_EQ(slot->status_icon_sprites.size(), 3u);
            EXPECT_TRUE(slot->status_icon && slot->status_light);
            // The icon has to be the only child in the template: an item view is added after it,
            // and a later test reaches that view as child 1.
            EXPECT_EQ(o->Child(0), slot->status_icon->Owner());
            EXPECT_EQ(o->ChildCount(), 1);
        } else {
            auto* item = o->GetComponent<game::MergeItemUI>();
            ASSERT_TRUE(item);
            EXPECT_TRUE(item->itemIcon && item->itemLevelTxt && item->wireframe_image && item->levelTip &&
                        item->go_giftbox && item->go_item && item->go_red);
            // The box and envelope pictures are picked by child index, so the number of children
            // matters; the wobble test uses child 1 of both.
            EXPECT_EQ(item->go_giftbox->ChildCount(), 2);
            EXPECT_GE(item->go_red->ChildCount(), 2);
            EXPECT_TRUE(o->FindChild("OpenBoxCloud"));
        }
        engine::SceneObject::DestroyImmediate(o);
    }
    auto atlas = engine::Resources::Load<engine::SpriteAtlas>("atlas/MergeItems");
    ASSERT_TRUE(atlas);
    // Sprite names are built from the table's icon field, so a new row in the table needs a
    // matching "worker" sprite in the atlas.
    for (const auto& row : logic().GetMergeItemStaticDataList())
        EXPECT_TRUE(atlas->GetSprite("worker" + row->icon)) << row->icon;
}

TEST_F(ViewsTest, AWorkerShowsItsLevelAndIsDimmedOnAStation) {
    Place(0, 7);
    Place(1, 12, true);
    StartBoard();
    EXPECT_EQ(View(0)->itemLevelTxt->GetText(), "7");
    EXPECT_EQ(View(0)->itemIcon->GetSprite()->name, "worker7");
    EXPECT_FLOAT_EQ(View(0)->itemIcon->GetColor().a, 1.0f);
    EXPECT_EQ(View(1)->itemLevelTxt->GetText(), "12");
    // A worker on a station keeps its place and level text on the board; only its icon's alpha
    // drops, from 1 to 0.45.
    EXPECT_FLOAT_EQ(View(1)->itemIcon->GetColor().a, 0.45f);
    EXPECT_TRUE(View(0)->go_item->ActiveSelf());
    EXPECT_FALSE(View(0)->go_giftbox->ActiveSelf());
    EXPECT_FALSE(View(0)->go_red->ActiveSelf());
    EXPECT_EQ(Slot(0)->status_icon->GetSprite()->name, "slot_item");
    EXPECT_EQ(Slot(2)->status_icon->GetSprite()->name, "slot_empty");
}

TEST_F(ViewsTest, BoxesAndEnvelopesWobbleAndCarryTheirFlags) {
    PlaceBox(0, 1);
    logic().SetItem(1, logic().NewItem(MergeItemType::TYPE_RED, -1));
    Place(2, 3);
    StartBoard();
    harness->Frames(1);  // the views have started
    // This box shows the second picture and hides the first.
    engine::SceneObject* special = View(0)->go_giftbox->Child(1);
    EXPECT_TRUE(special->ActiveSelf());
    EXPECT_FALSE(View(0)->go_giftbox->Child(0)->ActiveSelf());
    engine::SceneObject* envelope = View(1)->go_red->Child(1);
    EXPECT_TRUE(View(1)->go_red->ActiveSelf());
    for (engine::SceneObject* picture : {special, envelope}) {
        EXPECT_FALSE(engine::TweenManager::TweensOf(picture->GetTransform()).empty());
        float before = picture->GetTransform()->LocalEulerAngles().z;
        // A tenth of a second is enough for the running tween to turn the picture. The swing stays
        // within 5 degrees either way, with 0.01 allowed for rounding, and the angle is read as
        // signed: 357 instead of -3 would fail.
        harness->Step(0.1);
        float after = picture->GetTransform()->LocalEulerAngles().z;
        EXPECT_NE(before, after);
        EXPECT_LE(std::abs(after), 5.01f);
    }
    // Boxes and envelopes may move but never merge; a refresh of a worker leaves its flags alone.
    for (int i : {0, 1}) {
        // Both flags are set to the opposite of what is expected, so a pass proves that RefreshUI
        // wrote them.
        View(i)->Movable = false;
        View(i)->Mergable = true;
        View(i)->RefreshUI();
        EXPECT_TRUE(View(i)->Movable);
        EXPECT_FALSE(View(i)->Mergable);
        EXPECT_FALSE(View(i)->Recallable);
    }
    EXPECT_TRUE(View(2)->Movable && View(2)->Mergable && View(2)->Recallable);
    View(2)->Mergable = false;
    View(2)->RefreshUI();
    EXPECT_FALSE(View(2)->Mergable);
}

TEST_F(ViewsTest, DraggingAWorkerHintsTheOtherWorkersOfItsKind) {
    auto dragged = Place(0, 3);
    Place(1, 3);
    Place(2, 3, true);
    Place(3, 4);
    StartBoard();
    harness->Frames(1);
    game::BeginDragArgs args;
    // The dragged item decides which workers match. Slot 1 has the same level, slot 2 too but on a
    // station, and slot 3 another level.
    args.item = dragged;
    EventManager::Instance().DispatchEvent(game::MergeGameEventDefine::BeginDrag, nullptr, &args);
    auto hinted = [&](int i) { return View(i)->wireframe_image->Owner()->ActiveSelf(); };
    // The dragged worker is not a target for itself, so its own frame stays off.
    EXPECT_FALSE(hinted(0));
    EXPECT_TRUE(hinted(1));
    EXPECT_FALSE(hinted(2));  // on a station
    EXPECT_FALSE(hinted(3));
    // The end event carries no arguments, so the hints have to go out without knowing which item
    // was dragged.
    EventManager::Instance().DispatchEvent(game::MergeGameEventDefine::EndDrag, nullptr);
    EXPECT_FALSE(hinted(1));
}

TEST_F(ViewsTest, AWorkerLeavingForAStationRefreshesItsSlotOnly) {
    Place(4, 2);
    Place(5, 2);
    StartBoard();
    harness->Frames(1);
    // The model changes behind the views, then the tower announces board index 5.
    logic().GetSlotData(4)->slotStatus = SlotStatus::locked;
    // Both slots are locked in the model but only 5 is announced, so slot 4 must go on showing its
    // old picture. That stale picture proves the refresh was limited to one slot.
    logic().GetSlotData(5)->slotStatus = SlotStatus::locked;
    logic().GetItem(4)->ID = Id(9);
    game::WorkerChangedEventArgs changed;
    changed.worker_index = 5;
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_BUILDGAME_WORKER_CHANGED, nullptr,
                                           &changed);
    EXPECT_EQ(Slot(5)->status_icon->GetSprite()->name, "slot_locked");
    EXPECT_EQ(Slot(4)->status_icon->GetSprite()->name, "slot_item");
    EXPECT_EQ(View(5), nullptr);  // a locked slot shows no item
    // Child 0 of the slot is its status icon and child 1 the item view. Its text follows the
    // changed ID although the slot around it was not refreshed.
    EXPECT_EQ(Slot(4)->Owner()->Child(1)->GetComponent<game::MergeItemUI>()->itemLevelTxt->GetText(),
              "9");  // every item view refreshes itself
}

TEST_F(ViewsTest, SlotsGlowWhileAutoMergeRuns) {
    StartBoard();
    harness->Frames(1);
    // The glow is read as the alpha of the slot's light, where 0 means dark.
    auto glow = [&](int i) { return Slot(i)->status_light->GetColor().a; };
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(glow(i), 0.0f);
    game::AutoMergeBuffChange on;
    on.state = true;
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_AUTO_MERGE_BUFF_CHANGE, nullptr, &on);
    harness->Step(0.4);
    for (int i = 0; i < 12; ++i) EXPECT_GT(glow(i), 0.3f) << i;
    // Deactivating a slot must darken it at once, before any time passes.
    Slot(3)->Owner()->SetActive(false);
    EXPECT_FLOAT_EQ(glow(3), 0.0f);
    // Stepping on while the slot is inactive shows that no leftover tween brightens it again.
    harness->Step(0.2);
    EXPECT_FLOAT_EQ(glow(3), 0.0f);
    // The state is left unset, so this relies on its default meaning that auto-merge is off.
    game::AutoMergeBuffChange off;
    EventManager::Instance().DispatchEvent(BuildGameDefine::EVENT_AUTO_MERGE_BUFF_CHANGE, nullptr, &off);
    harness->Step(0.2);
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(glow(i), 0.0f) << i;
}

}  // namespace
}  // namespace merge_test
