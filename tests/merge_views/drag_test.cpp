/*
 * Drives the merge board with simulated pointer input and checks both sides of a drag: the items
 * in the model behind logic() and the views on screen. A lifted view leaves its slot and hangs
 * under board->dragParent, and board->Moving stays true until its flight has ended. The outcome
 * depends on what lies under the release: an equal worker merges, a different one swaps, an empty
 * slot takes the worker, and otherwise it flies home. Some tests stop in the middle of a flight to
 * pin down when the model changes, others wait until the board has settled.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Template.h"
#include "game/common/BuildGameDefine.h"
#include "game/merge/AutoMerge.h"
#include "game/merge/MergeGameEventDefine.h"
#include "game/merge/OnBoardRedEvelope.h"
#include "game/redpacket/CommonInfo.h"
#include "game/redpacket/RedPacketController.h"
#include "sim/server/CashProfitRoutes.h"
#include "sim/server/CashRoutes.h"
#include "sim/server/GameServer.h"
#include "tests/merge_views/MergeViewsFixture.h"

namespace merge_views_test {
namespace {

using game::BuildGameDefine;
using game::MergeGameEventDefine;
using game::MergeItemType;
using game::SlotStatus;

// Keeps a log of the drag and merge events, so a test can check their order or that no drag began
// at all. The board is not started in SetUp, because the tests first place the items it should
// begin with.
class DragTest : public MergeViewsFixture {
protected:
    void SetUp() override {
        MergeViewsFixture::SetUp();
        auto& events = game::EventManager::Instance();
        events.AddEventListener(MergeGameEventDefine::BeginDrag, [this] { events_.push_back("begin"); });
        events.AddEventListener(MergeGameEventDefine::EndDrag, [this] { events_.push_back("end"); });
        events.AddEventListener(MergeGameEventDefine::ItemMerged, [this](const game::EventArgs* a) {
            // Arguments of another type give null and are skipped. A merge from slot 0 into slot 5
            // is logged as "0>5".
            if (auto* m = game::EventArgs::As<game::ItemMergeArgs>(a))
                merged_.push_back(std::to_string(m->fromIdx) + ">" + std::to_string(m->toIdx));
        });
    }
    // The view's slot, or -1 when it is not in one.
    int SlotOfView(const game::MergeItemUI* view) const {
        // A resting view is a direct child of its slot's object. A lifted one has
        // board->dragParent as its parent, so no slot matches.
        for (int i = 0; i < 12; ++i)
            if (Slot(i)->Owner() == view->Owner()->Parent()) return i;
        return -1;
    }
    std::vector<std::string> events_;
    std::vector<std::string> merged_;
};

TEST_F(DragTest, PressAndReleaseLiftsTheWorkerAndFliesItHome) {
    Place(0, 3);
    StartBoard();
    game::MergeItemUI* view = View(0);
    ASSERT_TRUE(view);
    const engine::Vector3 home = view->GetTransform()->Position();
    const engine::Vector2 p = SlotPoint(0);

    engine::Input::PushPointerDown(0, p);
    // Pushed input is handled in the next frame, so a push is followed by a frame before anything
    // is checked.
    h->Frames(1);
    EXPECT_EQ(view->Owner()->Parent(), board->dragParent.Get());
    EXPECT_TRUE(board->Moving);
    EXPECT_EQ(board->dragParent->Tag(), "Moving");
    EXPECT_FALSE(view->levelTip->ActiveSelf());
    h->Step(0.1);  // the 0.08 s lift
    const engine::Vector3 lifted = view->GetTransform()->Position();
    // The worker is centred on the pointer horizontally but held LiftHeight above it, and its z
    // moves to the drag depth.
    EXPECT_NEAR(lifted.x, p.x, 0.01);
    EXPECT_NEAR(lifted.y, p.y + game::MergeItemMoveHandler::LiftHeight, 0.01);
    EXPECT_FLOAT_EQ(lifted.z, game::MergeItemMoveHandler::DragDepth);

    engine::Input::PushPointerUp(0, p);
    h->Frames(1);
    // Both events come although the pointer never moved: the press alone starts the drag.
    EXPECT_EQ((std::vector<std::string>{"begin", "end"}), events_);
    EXPECT_TRUE(board->Moving) << "cleared only when the flight home ends";
    h->Step(0.15);
    EXPECT_FALSE(board->Moving);
    EXPECT_EQ(SlotOfView(view), 0);
    EXPECT_NEAR(view->GetTransform()->Position().x, home.x, 0.01);
    EXPECT_NEAR(view->GetTransform()->Position().y, home.y, 0.01);
    EXPECT_EQ(board->dragParent->Tag(), "Untagged");
    // The view must take raycasts again after landing, or the next press could not hit it.
    EXPECT_TRUE(view->Owner()->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
    // The level tip was hidden by the lift; this gives it time to reappear after the landing.
    h->Step(0.3);
    EXPECT_TRUE(view->levelTip->ActiveSelf());
    EXPECT_EQ(LevelAt(0), 3);
}

// The cash task a merge reports to the local game server.
class DragServerTest : public DragTest {
protected:
    int CashTaskReports(const std::string& task) const {
        int n = 0;
        // The condition adds 1 for a request that has the right path and names the task in its
        // body, and 0 otherwise.
        for (const auto& r : h->Server()->Requests())
            n += r.path == sim::server::kCashTaskPath && r.body.find(task) != std::string::npos;
        return n;
    }
};

TEST_F(DragServerTest, DropOnAnEqualWorkerMerges) {
    sim::android::Script::Set("ab", {{"worker_discover_cash_profit", "0"}});  // no fu-cat draw at level 4
    Place(0, 3);
    Place(5, 3);
    StartBoard();
    DragSlot(0, 5);
    // Two workers of level 3 become one of level 4 in the target slot. LevelAt gives 0 for the
    // slot left empty.
    EXPECT_EQ(LevelAt(0), 0);
    EXPECT_EQ(LevelAt(5), 4);
    EXPECT_EQ(merged_, (std::vector<std::string>{"0>5"}));
    EXPECT_EQ(UsageFields("Homepage_Merge_Click"), (std::vector<std::vector<std::string>>{{"highlevel=4"}}));
    // The report reaches the server some time after the drop, so this polls for up to 100 x 0.05 =
    // 5 s and stops at the first one. The check below then demands exactly one.
    for (int i = 0; i < 100 && CashTaskReports("compound_worker") == 0; ++i) h->Step(0.05);
    EXPECT_EQ(CashTaskReports("compound_worker"), 1);
    EXPECT_FALSE(board->Moving);
    EXPECT_EQ(View(0), nullptr);
    ASSERT_TRUE(View(5));
    // The view has to show the very object the model holds, not just one of the same level.
    EXPECT_EQ(View(5)->data, logic().GetItem(5));
    EXPECT_EQ(Slot(0)->Owner()->Tag(), "Untagged");
    // The board takes the next press at once (once the new level's dialogs are closed).
    CloseNewLevelDialogs();
    Place(1, 4);
    // A worker placed after the board has started needs a refresh before there is a view to drag.
    board->RefreshGameboard();
    h->Frames(1);
    DragSlot(1, 5);
    EXPECT_EQ(LevelAt(5), 5);
}

TEST_F(DragTest, DropOnADifferentWorkerSwapsWhenTheFlightEnds) {
    auto a = Place(0, 3);
    auto b = Place(6, 5);
    StartBoard();
    game::MergeItemUI* dragged = View(0);
    game::MergeItemUI* target = View(6);
    // The last argument leaves no settling time, so the checks that follow see the board with the
    // flight still under way.
    DragSlot(0, 6, 0);
    // The model waits for the 0.16 s flight.
    EXPECT_EQ(logic().GetItem(0), a);
    EXPECT_EQ(logic().GetItem(6), b);
    EXPECT_TRUE(board->Moving);
    // After 0.1 s the 0.16 s flight is still running; the second 0.1 s passes its end. The two
    // steps bracket the moment at which the model changes.
    h->Step(0.1);
    EXPECT_EQ(logic().GetItem(0), a);
    h->Step(0.1);
    EXPECT_EQ(logic().GetItem(0), b);
    EXPECT_EQ(logic().GetItem(6), a);
    EXPECT_FALSE(board->Moving);
    // The views are the same objects as before the drag; they have traded parents and were not
    // rebuilt.
    EXPECT_EQ(SlotOfView(dragged), 6);
    EXPECT_EQ(SlotOfView(target), 0);
    EXPECT_EQ(View(0)->data, b);
    EXPECT_EQ(View(6)->data, a);
    EXPECT_EQ(Slot(0)->Owner()->Tag(), "Untagged");
    EXPECT_EQ(Slot(6)->Owner()->Tag(), "Untagged");
    h->Step(0.2);
    EXPECT_NEAR(dragged->GetTransform()->Position().x, Slot(6)->GetTransform()->Position().x, 0.01);
    EXPECT_NEAR(target->GetTransform()->Position().y, Slot(0)->GetTransform()->Position().y, 0.01);
}

// On the game's own board (its grid centres the slots), both views of a swap end centred in their new
// slots, and a press on the upper half of a slot lifts the view that landed there.
TEST_F(DragTest, SwappedViewsLandCentredOnTheGameBoard) {
    auto a = Place(0, 3);
    auto b = Place(6, 5);
    ASSERT_TRUE(StartBoard());
    game::MergeItemUI* dragged = View(0);
    game::MergeItemUI* target = View(6);
    ASSERT_TRUE(dragged && target);
    // Taken before the drag, so the final positions are compared with where the slots stood at
    // first, not with slots that may have shifted.
    const engine::Vector3 slot0 = Slot(0)->GetTransform()->Position();
    const engine::Vector3 slot6 = Slot(6)->GetTransform()->Position();
    DragSlot(0, 6, 0);
    // Checked frame by frame, because a slot that moved during the flight and came back would pass
    // a check made at the end.
    for (int frame = 0; frame < 30; ++frame) {
        h->Frames(1);
        SCOPED_TRACE(frame);
        EXPECT_NEAR(Slot(6)->GetTransform()->Position().y, slot6.y, 0.01) << "the slots stay in place";
    }
    ASSERT_EQ(logic().GetItem(6), a);
    ASSERT_EQ(logic().GetItem(0), b);
    struct Case {
        const char* name;
        game::MergeItemUI* view;
        int slot;
        engine::Vector3 at;
    } cases[] = {{"dragged", dragged, 6, slot6}, {"target", target, 0, slot0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlotOfView(c.view), c.slot);
        EXPECT_NEAR(c.view->GetTransform()->Position().x, c.at.x, 0.01);
        EXPECT_NEAR(c.view->GetTransform()->Position().y, c.at.y, 0.01);
        // Zero in the slot's own space means vertically centred, whatever the slot's place on
        // screen.
        EXPECT_NEAR(c.view->GetTransform()->LocalPosition().y, 0, 0.01);
    }
    // A press a quarter of a slot above the centre takes the view that landed in slot 6.
    engine::Vector2 p = SlotPoint(6);
    // With a slot 160 high this presses 40 above the centre. A view that had landed too low could
    // miss such a press.
    const float quarter = Slot(6)->Owner()->GetRectTransform()->GetRect().height / 4;
    engine::Input::PushPointerDown(0, {p.x, p.y + quarter});
    h->Frames(1);
    EXPECT_EQ(dragged->Owner()->Parent(), board->dragParent.Get());
    engine::Input::PushPointerUp(0, {p.x, p.y + quarter});
    h->Step(0.3);
    EXPECT_EQ(SlotOfView(dragged), 6);
}

TEST_F(DragTest, DropOnAnEmptySlotMovesTheModelAtOnce) {
    auto a = Place(2, 4);
    StartBoard();
    game::MergeItemUI* view = View(2);
    DragSlot(2, 9, 0);
    // Unlike a swap, a move to an empty slot changes the model at the drop; Moving still waits for
    // the view to arrive.
    EXPECT_EQ(logic().GetItem(9), a);
    EXPECT_EQ(logic().GetItem(2), nullptr);
    // The slot's status has to be cleared along with its item.
    EXPECT_EQ(logic().GetSlotData(2)->slotStatus, SlotStatus::empty);
    EXPECT_TRUE(board->Moving);
    h->Step(0.15);
    EXPECT_FALSE(board->Moving);
    EXPECT_EQ(View(9), view);
    EXPECT_NEAR(view->GetTransform()->Position().x, Slot(9)->GetTransform()->Position().x, 0.01);
}

TEST_F(DragTest, ReleasesThatTakeNoDropFlyHome) {
    struct Case {
        const char* name;
        int occupant;  // -1 released outside, -2 back on the start slot; in slot 7: 1 a box, 2 a stationed
                       // worker, 3 a lock
    } cases[] = {{"outside the board", -1},
                 {"on the start slot", -2},
                 {"on a box", 1},
                 {"on a stationed worker", 2},
                 {"on a locked slot", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        auto worker = Place(0, 2);
        if (c.occupant == 1) PlaceBox(7, 0);
        // The stationed worker has the same level as the dragged one, so the drop is refused for
        // the station and not for unequal levels.
        if (c.occupant == 2) Place(7, 2, true);
        if (c.occupant == 3) logic().GetSlotData(7)->slotStatus = SlotStatus::locked;
        StartBoard();
        game::MergeItemUI* view = View(0);
        engine::Vector2 to = c.occupant == -1
                                 ? Nowhere()
                                 : (c.occupant == -2 ? SlotPoint(0) + engine::Vector2{30, 30} : SlotPoint(7));
        if (c.occupant == -2) {
            // Away and back onto the start slot.
            engine::Vector2 p = SlotPoint(0);
            engine::Input::PushPointerDown(0, p);
            h->Frames(1);
            // Leaves the start slot by 200 units and returns to it, so the release follows a real
            // drag and not just a press.
            for (engine::Vector2 q : {p + engine::Vector2{100, 0}, p + engine::Vector2{200, 0}, p}) {
                engine::Input::PushPointerMove(0, q);
                h->Frames(1);
            }
            engine::Input::PushPointerUp(0, p);
            h->Frames(1);
            h->Step(0.3);
        } else {
            DragTo(0, to);
        }
        // Common to all cases: the same worker object stays in slot 0, its view is back there and
        // the board is free again.
        EXPECT_EQ(logic().GetItem(0), worker);
        EXPECT_EQ(SlotOfView(view), 0);
        EXPECT_FALSE(board->Moving);
        if (c.occupant == 1) {
            EXPECT_EQ(logic().GetItem(7)->type, MergeItemType::TYPE_BOX);
        }
        if (c.occupant == 2) {
            EXPECT_TRUE(logic().GetItem(7)->OnStation);
        }
        if (c.occupant == 3) {
            // A locked slot keeps its lock and takes nothing.
            EXPECT_EQ(logic().GetSlotData(7)->slotStatus, SlotStatus::locked);
            EXPECT_EQ(logic().GetItem(7), nullptr);
        }
        EXPECT_EQ(board->dragParent->Tag(), "Untagged");
        EXPECT_EQ(Slot(0)->Owner()->Tag(), "Untagged");
    }
}

TEST_F(DragTest, TwoTopLevelWorkersBecomeAProfitCat) {
    struct Case {
        const char* name;
        bool drawFails;  // else the server draws (the account's first draw is a fu-cat)
    } cases[] = {{"the server draws a fu-cat", false}, {"the draw fails", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Two workers of the highest level have no next level to merge into, so the drop consumes
        // both and leads to a draw instead.
        const int top = logic().maxWorkerLevel;
        Place(1, top);
        Place(2, top);
        StartBoard();
        int changes = 0;
        game::EventManager::Instance().AddEventListener(BuildGameDefine::EVENT_BOARD_WORKER_CHANGE,
                                                        [&] { ++changes; });
        // Read before the drop, so the difference at the end is exactly what the draw paid out.
        const game::BigInteger before = tower().currency.coins;
        const game::BigInteger price = game::WorkShopManager::Instance().GetBasePrice(top);
        // Scripts the answer to the next request on this path, so it has to be set before the drop
        // that sends it.
        if (c.drawFails)
            h->Server()->ScriptNext(sim::server::kProfitCompoundPath,
                                    sim::server::Answer::Error(500, "busy"));
        DragSlot(1, 2);
        EXPECT_EQ(logic().GetItem(1), nullptr);
        EXPECT_EQ(logic().GetItem(2), nullptr);
        EXPECT_GE(changes, 1);
        // This outcome is not reported as an ordinary merge.
        EXPECT_TRUE(merged_.empty());
        EXPECT_FALSE(board->Moving);
        h->Frames(1);
        EXPECT_EQ(View(1), nullptr);
        EXPECT_EQ(View(2), nullptr);
        game::ParamMap result = FuCatResult();
        EXPECT_EQ(game::ParamGet<std::string>(result, "level"), "50");
        // The result carries the coin text in both cases, even when the server's draw succeeds and
        // no coins are paid.
        EXPECT_EQ(game::ParamGet<std::string>(result, "coinsText"), game::CurrencyManager::GetSuffix(price));
        EXPECT_EQ(game::ParamGet<std::string>(result, "resultWorker"), c.drawFails ? "False" : "True");
        EXPECT_EQ(tower().currency.coins - before, c.drawFails ? price : game::BigInteger(0))
            << "only the failed draw pays the coins";
    }
}

TEST_F(DragTest, PressesDuringAFlightAreRefused) {
    Place(0, 2);
    Place(1, 3);
    StartBoard();
    // Released over nothing with no time to settle, so worker 0 is still flying home when slot 1
    // is tapped.
    DragTo(0, Nowhere(), 0);
    ASSERT_TRUE(board->Moving);
    // Drops the events of the first drag; whatever is logged from here on could only come from the
    // tap.
    events_.clear();
    game::MergeItemUI* other = View(1);
    TapSlot(1);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(SlotOfView(other), 1);
}

TEST_F(DragTest, ARefusedPressCancelsTheEngineDrag) {
    Place(0, 2, true);  // on a station: never lifted
    Place(3, 2);
    StartBoard();
    // Both workers are level 2, so if the drag had gone through, slot 3 would hold a level 3
    // worker.
    DragSlot(0, 3);
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(game::MergeItemMoveHandler::itemBeingDragged);
    EXPECT_EQ(LevelAt(0), 2);
    EXPECT_EQ(LevelAt(3), 2);
    EXPECT_EQ(View(0)->Owner()->Parent(), Slot(0)->Owner());
    EXPECT_FALSE(board->Moving);
}

TEST_F(DragTest, TapOpensABoxWithoutADrag) {
    logic().data.DiscoverLevel = 6;
    PlaceBox(4, 0);
    StartBoard();
    TapSlot(4);
    // A press on a worker raises begin and end even without movement; a tap on a box must raise
    // neither.
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(board->Moving);
    h->Step(0.5);  // the cloud
    auto item = logic().GetItem(4);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->type, MergeItemType::TYPE_WOKRER);
    EXPECT_EQ(LevelAt(4), 1);
}

TEST_F(DragTest, TapOpensTheRedEnvelope) {
    logic().SetItem(3, logic().NewItem(MergeItemType::TYPE_RED, -1));
    StartBoard();
    game::CommonInfo info;  // a rain packet can be claimed
    info.gift_rain.emplace();
    info.gift_rain->total_max_num = 10;
    game::RedPacketController::GetInstance().SetCommonInfo(info);
    TapSlot(3);
    EXPECT_TRUE(game::UIManager::GetInstance().IsWindowShowing(game::BuildGameDefine::DIALOG_RED_PACKET_NEW));
    // The envelope leaves the board as its dialog opens.
    EXPECT_EQ(logic().GetItem(3), nullptr);
    EXPECT_TRUE(events_.empty());
}

TEST_F(DragTest, AViewTakenAwayWhileLiftedDoesNotLockTheBoard) {
    Place(0, 2);
    Place(1, 2);
    StartBoard();
    const engine::Vector2 p = SlotPoint(0);
    engine::Input::PushPointerDown(0, p);
    h->Frames(1);
    engine::Input::PushPointerMove(0, p + engine::Vector2{0, 200});
    h->Frames(1);
    ASSERT_TRUE(game::MergeItemMoveHandler::itemBeingDragged);
    // The view disappears while the pointer is still down, so it cannot receive the release. The
    // drag state and the tags must be cleared without it, or the board would go on refusing
    // presses.
    board->DeleteItem(0);  // a rule beside the finger takes the worker
    h->Frames(1);
    engine::Input::PushPointerUp(0, p);
    h->Frames(1);
    EXPECT_FALSE(board->Moving);
    EXPECT_EQ(board->dragParent->Tag(), "Untagged");
    EXPECT_EQ(Slot(0)->Owner()->Tag(), "Untagged");
    // The next press lifts again.
    DragSlot(1, 5);
    // The level 2 worker arriving in slot 5 shows that a full drag works again.
    EXPECT_EQ(LevelAt(5), 2);
}

}  // namespace
}  // namespace merge_views_test

namespace merge_views_test {
namespace {

// Auto-merge beside the finger: it must leave the lifted worker (and a flying one) alone.
TEST_F(DragTest, AutoMergeLeavesALiftedWorkerAlone) {
    Place(0, 3);
    Place(2, 3);
    StartBoard();
    const engine::Vector2 p = SlotPoint(0);
    engine::Input::PushPointerDown(0, p);
    h->Frames(1);
    engine::Input::PushPointerMove(0, p + engine::Vector2{0, 300});
    h->Frames(1);
    // Started with the worker already lifted. Slots 0 and 2 hold an equal pair that auto-merge
    // would otherwise join within the same 1 s.
    buffs->AddBuffTimeWithType(game::BuffType::AutoMerge);
    h->Step(1.0);
    EXPECT_EQ(LevelAt(0), 3) << "the lifted worker was merged away";
    EXPECT_EQ(LevelAt(2), 3);
    engine::Input::PushPointerUp(0, p + engine::Vector2{0, 300});
    h->Frames(1);
    h->Step(1.0);
    // The pair joins in the higher slot: slot 2 goes from level 3 to 4 and slot 0 is emptied.
    EXPECT_EQ(LevelAt(2), 4) << "once it is home the pair merges";
    EXPECT_EQ(LevelAt(0), 0);
}

}  // namespace
}  // namespace merge_views_test
