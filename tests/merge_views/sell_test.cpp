/*
 * Drops workers on the sell button and checks the payment, the earnings display and the button's
 * look during a drag. A sale takes effect at the release, so most checks follow without a wait,
 * while the display runs on a timer of its own. The last test performs the drag step by step,
 * because it has to change the worker between the last move and the release.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/merge_views/MergeViewsFixture.h"

namespace merge_views_test {
namespace {

class SellTest : public MergeViewsFixture {
protected:
    engine::Vector2 SellPoint() const { return ScreenOf(sell->Owner()); }
    bool EarningsShown() const { return sell->earnings->ActiveSelf(); }
};

TEST_F(SellTest, SellingPaysHalfTheBasePrice) {
    struct Case {
        int level;
        long long paid;
    } cases[] = {{1, 50}, {2, 112}, {3, 306}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Fresh();
        Place(3, c.level);
        StartBoard();
        SetCoins(1000);
        // No settling time is given: coins, model and display must be right as soon as the drop is
        // handled. For level 2 the balance goes from 1000 to 1112.
        DragTo(3, SellPoint(), 0);
        EXPECT_EQ(Coins(), std::to_string(1000 + c.paid));
        EXPECT_EQ(logic().GetItem(3), nullptr);
        EXPECT_EQ(sell->earningsText->GetText(), std::to_string(c.paid));
        EXPECT_TRUE(EarningsShown());
        EXPECT_FALSE(board->Moving);
        EXPECT_EQ(Slot(3)->Owner()->Tag(), "Untagged");
        // The model is empty at once, but the view may need one more frame to go.
        h->Frames(1);
        EXPECT_EQ(View(3), nullptr);
    }
}

TEST_F(SellTest, TheButtonGrowsWhileAWorkerIsLifted) {
    Place(0, 2);
    StartBoard();
    auto* button = sell->Owner()->GetComponent<engine::Button>();
    const engine::Vector2 p = SlotPoint(0);
    engine::Input::PushPointerDown(0, p);
    h->Frames(1);
    EXPECT_FLOAT_EQ(sell->GetTransform()->LocalScale().x, game::SellButton::DragScale);
    // The button is interactable just for the length of the drag.
    EXPECT_TRUE(button->Interactable());
    engine::Input::PushPointerUp(0, p);
    h->Frames(1);
    EXPECT_FLOAT_EQ(sell->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_FALSE(button->Interactable());
    h->Step(0.3);
    EXPECT_EQ(LevelAt(0), 2) << "a press and release sells nothing";
    EXPECT_FALSE(EarningsShown());
}

TEST_F(SellTest, TheFirstSaleHidesTheDisplayOnItsOwnTime) {
    Place(0, 1);
    Place(1, 1);
    StartBoard();
    DragTo(0, SellPoint(), 0);
    const double firstSale = engine::Time::GameTime();
    DragTo(1, SellPoint(), 0);
    EXPECT_EQ(logic().GetItem(1), nullptr);
    // Stops 0.05 s before the first sale's time is up; the 0.1 s step below then crosses that
    // point. Had the second sale restarted the timer, the display would still be on.
    while (engine::Time::GameTime() < firstSale + game::SellButton::EarningsTime - 0.05) {
        EXPECT_TRUE(EarningsShown());
        h->Frames(1);
    }
    h->Step(0.1);
    EXPECT_FALSE(EarningsShown()) << "hidden 0.6 s after the first sale, though the second came later";
}

TEST_F(SellTest, AnItemThatMayNotMoveIsNotSold) {
    Place(0, 3);
    StartBoard();
    SetCoins(1000);
    const engine::Vector2 from = SlotPoint(0);
    const engine::Vector2 to = SellPoint();
    engine::Input::PushPointerDown(0, from);
    h->Frames(1);
    // Eight equal moves, the last exactly on the button; at i = 4 the pointer is halfway.
    for (int i = 1; i <= 8; ++i) {
        engine::Input::PushPointerMove(0, from + (to - from) * (static_cast<float>(i) / 8));
        h->Frames(1);
    }
    // Must be read before the release, since the pointer to the dragged item is null once the drag
    // is over.
    auto* dragged = game::MergeItemMoveHandler::itemBeingDragged->GetComponent<game::MergeItemUI>();
    dragged->Movable = false;  // the guide restricts moves mid-drag
    engine::Input::PushPointerUp(0, to);
    h->Frames(1);
    h->Step(0.3);
    EXPECT_EQ(LevelAt(0), 3);
    EXPECT_EQ(Coins(), "1000");
    EXPECT_FALSE(EarningsShown());
    // It flew home and the board is free again.
    EXPECT_EQ(dragged->Owner()->Parent(), Slot(0)->Owner());
    EXPECT_FALSE(board->Moving);
    EXPECT_FALSE(game::MergeItemMoveHandler::itemBeingDragged);
}

}  // namespace
}  // namespace merge_views_test
