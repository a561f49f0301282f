#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "game/merge/AutoMerge.h"
#include "game/merge/AutoMergeAlertUI.h"
#include "game/merge/SpawnButton.h"
#include "tests/merge_views/MergeViewsFixture.h"

namespace merge_views_test {
namespace {

// The player's road through the board by taps and drags only: buy, merge, open a box, sell, start a buff.
using RoadTest = MergeViewsFixture;

TEST_F(RoadTest, BuyMergeOpenSellAndStartABuff) {
    StartBoard();
    SetCoins(1000);
    auto* spawn = Part<game::SpawnButton>(std::string(kBottomBar) + "SpawnButton");
    engine::SceneObject* autoMerge = h->Find(std::string(kBottomBar) + "AutoMerge");
    h->Step(0.6);

    // Two purchases, then the merge by hand.
    Tap(spawn->Owner());
    Tap(spawn->Owner());
    EXPECT_EQ(LevelAt(0), 1);
    EXPECT_EQ(LevelAt(1), 1);
    EXPECT_EQ(Coins(), "793");
    h->Step(0.5);  // the drop-in of the second worker
    DragSlot(0, 1);
    EXPECT_EQ(LevelAt(1), 2);
    EXPECT_EQ(LevelAt(0), 0);
    // Level 2 is new: its dialogs cover the board until the player closes them.
    CloseNewLevelDialogs();

    // A box turns into a worker.
    logic().data.DiscoverLevel = 6;
    board->SpawnItem(game::MergeItemType::TYPE_BOX, 0, false);
    h->Step(0.5);
    TapSlot(0);
    h->Step(0.5);
    EXPECT_EQ(logic().GetItem(0)->type, game::MergeItemType::TYPE_WOKRER);

    // A move to an empty slot, then the sale.
    DragSlot(1, 11);
    EXPECT_EQ(LevelAt(11), 2);
    DragTo(11, ScreenOf(sell->Owner()));
    EXPECT_EQ(LevelAt(11), 0);
    EXPECT_EQ(Coins(), "905");

    // The auto-merge buff from its button and dialog: the board merges by itself.
    Tap(autoMerge);
    h->Step(0.4);
    ASSERT_TRUE(game::UIManager::GetInstance().IsWindowShowing(game::AutoMergeAlertUI::DialogId));
    auto* dialog = dynamic_cast<game::AutoMergeAlertUI*>(
        game::UIManager::GetInstance().uiCache[game::AutoMergeAlertUI::DialogId].Get());
    Tap(dialog->sureButton->Owner());
    EXPECT_TRUE(buffs->HasBuffWithType(game::BuffType::AutoMerge));
    Place(5, 3);
    Place(8, 3);
    board->RefreshGameboard();
    h->Step(1.0);
    EXPECT_EQ(LevelAt(8), 4);
    EXPECT_EQ(LevelAt(5), 0);
}

TEST_F(RoadTest, SlotsUnderADraggedWorkerGrowALittle) {
    Place(0, 2);
    logic().GetSlotData(7)->slotStatus = game::SlotStatus::locked;
    StartBoard();
    auto iconScale = [&](int i) { return Slot(i)->Owner()->Child(0)->GetTransform()->LocalScale().x; };
    const engine::Vector2 p = SlotPoint(0);
    engine::Input::PushPointerDown(0, p);
    h->Frames(1);
    for (int target : {5, 7}) {
        engine::Input::PushPointerMove(0, SlotPoint(target));
        h->Frames(1);
        h->Step(0.2);
    }
    EXPECT_NEAR(iconScale(5), 1.0f, 1e-3) << "back to 1 when the pointer left";
    EXPECT_NEAR(iconScale(7), 1.0f, 1e-3) << "a locked slot does not grow";
    engine::Input::PushPointerMove(0, SlotPoint(5));
    h->Frames(1);
    h->Step(0.2);
    EXPECT_NEAR(iconScale(5), 1.05f, 1e-3);
    engine::Input::PushPointerUp(0, SlotPoint(5));
    h->Frames(1);
    h->Step(0.3);
    EXPECT_NEAR(iconScale(5), 1.0f, 1e-3) << "settled after the drop";
    EXPECT_EQ(LevelAt(5), 2);
}

}  // namespace
}  // namespace merge_views_test
