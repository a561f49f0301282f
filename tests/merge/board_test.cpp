#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/common/BuildGameDefine.h"
#include "game/merge/MergeGameEventDefine.h"
#include "game/merge/OnBoardRedEvelope.h"
#include "game/merge/OpenBoxClound.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/CommonInfo.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketController.h"
#include "game/welfare/TaskHelper.h"
#include "game/welfare/TaskManager.h"
#include "sim/server/GameServer.h"
#include "sim/server/RedPacketRoutes.h"
#include "tests/merge/MergeFixture.h"
#include "tests/support/GuideSwitch.h"

namespace merge_test {
namespace {

using game::BuildGameDefine;
using game::MergeItemType;
using game::SlotStatus;

// Adds counters for the two board events and helpers that read the board from the model, so the
// helpers also work before a board exists.
class BoardTest : public MergeFixture {
protected:
    void SetUp() override {
        // The base comes first, so that the listeners are added in the fresh game. They count from
        // here on, so a test that counts by rounds must zero workerChanges itself.
        MergeFixture::SetUp();
        auto& events = game::EventManager::Instance();
        events.AddEventListener(BuildGameDefine::EVENT_BOARD_WORKER_CHANGE, [this] { ++workerChanges; });
        events.AddEventListener(BuildGameDefine::EVENT_RED_PACKET_ENERGY_ANIM,
                                [this](const game::EventArgs* a) {
                                    // The cast gives null for arguments of another type, and such
                                    // an event is not recorded.
                                    if (auto* e = game::EventArgs::As<game::EnergyEventArgs>(a))
                                        energyPositions.push_back(e->pos);
                                });
    }
    // Slot i gets level i + 1, so slot 5 holds level 6. No two levels are equal, which leaves
    // nothing to merge and makes each worker recognisable.
    void FillBoard() {
        for (int i = 0; i < 12; ++i) Place(i, 1 + i);
    }
    // Board items of one type.
    int CountType(MergeItemType type) const {
        int n = 0;
        for (int i = 0; i < 12; ++i)
            if (auto item = logic().GetItem(i); item && item->type == type) ++n;
        return n;
    }
    // With a board the items go through DeleteItem, so that the views follow; without one the
    // model alone is emptied.
    void Clear() {
        for (int i = 0; i < 12; ++i) {
            if (board)
                board->DeleteItem(i);
            else
                logic().SetItem(i, nullptr);
        }
    }
    // The saved text, not the live model: it changes when the board saves.
    std::string Stored() const { return engine::Settings::GetString("merge_game_data"); }

    int workerChanges = 0;
    std::vector<engine::Vector3> energyPositions;
};

TEST_F(BoardTest, StoredItemsGetTheirViewsAtTheEndOfTheFirstFrame) {
    auto worker = Place(0, 3);
    PlaceBox(4, 0);
    StartBoard();
    ASSERT_EQ(board->UISlots.size(), 12u);
    ASSERT_TRUE(View(0));
    // Pointers are compared, because a view with a copy would miss later changes to the item.
    EXPECT_EQ(View(0)->data, worker);  // the model's own record
    ASSERT_TRUE(View(4));
    EXPECT_EQ(View(4)->data->type, MergeItemType::TYPE_BOX);
    EXPECT_EQ(View(1), nullptr);
    EXPECT_EQ(Slot(0)->slotData, logic().GetSlotData(0));
    EXPECT_EQ(board->Owner()->FindChild("Board/GameFiled")->ChildCount(), 12);
}

TEST_F(BoardTest, SpawnFillsTheLowestEmptySlotWhateverTheOrderOfEmptying) {
    FillBoard();
    StartBoard();
    // The slots are emptied as 7, 2, 9 and must fill as 2, 7, 9, so the choice goes by index and
    // not by which slot became free first or last.
    for (int i : {7, 2, 9}) board->DeleteItem(i);
    for (int expected : {2, 7, 9}) {
        board->SpawnItem(MergeItemType::TYPE_WOKRER, Id(1), false);
        EXPECT_EQ(LevelAt(expected), 1) << expected;
        ASSERT_TRUE(View(expected)) << expected;
        EXPECT_EQ(View(expected)->data, logic().GetItem(expected));
    }
    // Three spawns make three changes; had the three deletions counted too, it would be six.
    EXPECT_EQ(workerChanges, 3);
    EXPECT_FALSE(board->HasEmptySlot());
}

TEST_F(BoardTest, FullBoardSpawnsNothingAndSendsThePoolWorkerToTheTower) {
    // The waiting workers are kept in the tower's data, so the tower is loaded before the board
    // needs it.
    game::BuildGameLogic::Instance().LoadGame();
    FillBoard();
    StartBoard();
    // The whole model is compared as text, so a refused spawn may not alter even a flag or a
    // counter in it.
    const std::string before = logic().data.ToJson();
    board->SpawnItem(MergeItemType::TYPE_WOKRER, Id(1), false);
    EXPECT_EQ(logic().data.ToJson(), before);
    EXPECT_EQ(LastToast(), "棋盘已满，先合成或出售一些工人吧");
    EXPECT_EQ(workerChanges, 0);
    // The same full board treats a pool worker differently: it is kept in the tower's pool and not
    // refused. Once slot 5 is free, the next one goes there.
    board->SpawnItemPool(Id(2));
    EXPECT_EQ(game::BuildGameLogic::Instance().data->workerPool, std::vector<int>{Id(2)});
    board->DeleteItem(5);
    board->SpawnItemPool(Id(2));
    EXPECT_EQ(LevelAt(5), 2);
}

TEST_F(BoardTest, ASpawnDropsInAndAPoolWorkerArrivesInACloud) {
    StartBoard();
    board->SpawnItem(MergeItemType::TYPE_WOKRER, Id(1), false);
    auto* dropped = View(0)->Owner()->GetRectTransform();
    // Read before any step: the view exists as soon as the spawn returns and starts 120 units
    // above its slot.
    EXPECT_FLOAT_EQ(dropped->anchoredPosition.y, 120.0f);
    harness->Step(0.4);
    EXPECT_FLOAT_EQ(dropped->anchoredPosition.y, 0.0f);

    // The last argument selects the cloud. The worker does not drop, so its height is 0 from the
    // start, and its picture stays hidden until the cloud has gone.
    board->SpawnItem(MergeItemType::TYPE_WOKRER, Id(1), true);
    engine::SceneObject* cloud = View(1)->Owner()->FindChild("OpenBoxCloud");
    EXPECT_TRUE(cloud->ActiveSelf());
    EXPECT_FALSE(View(1)->go_item->ActiveSelf());
    EXPECT_FLOAT_EQ(View(1)->Owner()->GetRectTransform()->anchoredPosition.y, 0.0f);
    harness->Step(0.45);
    EXPECT_FALSE(cloud->ActiveSelf());
    EXPECT_TRUE(View(1)->go_item->ActiveSelf());
}

TEST_F(BoardTest, MergeRuleRaisesTheTargetAndEmptiesTheSource) {
    struct Case {
        const char* what;
        int fromLevel, toLevel;
        bool fromStation, toStation;
        bool merges;
    };
    const std::vector<Case> cases = {
        {"equal workers", 3, 3, false, false, true},       {"different levels", 3, 4, false, false, false},
        {"source on a station", 3, 3, true, false, false}, {"target on a station", 3, 3, false, true, false},
        {"top level", 50, 50, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is dropped before the settings are wiped, so the one that Place creates next
        // finds no board of the previous row in the store.
        game::MergeGameLogic::DestroyInstance();
        engine::Settings::DeleteAll();
        Place(1, c.fromLevel, c.fromStation);
        Place(6, c.toLevel, c.toStation);
        const std::string before = logic().data.ToJson();
        game::MergeGame* b = StartBoard();
        // Two level 3 workers give one of level 4 in the target slot. Two of level 50 are equal as
        // well but refused, because there is no higher level.
        EXPECT_EQ(b->MergeLevelUp(1, 6, false), c.merges);
        if (c.merges) {
            EXPECT_EQ(LevelAt(6), c.toLevel + 1);
            EXPECT_EQ(logic().GetItem(1), nullptr);
            EXPECT_EQ(logic().GetSlotData(1)->slotStatus, SlotStatus::empty);
        } else {
            // A refused merge must leave the complete model as it was, not just the two slots.
            EXPECT_EQ(logic().data.ToJson(), before);
        }
        // The old board is taken off the canvas before it is destroyed, so the next row builds its
        // own on a canvas without it.
        b->Owner()->SetParent(nullptr);
        engine::SceneObject::DestroyImmediate(b->Owner());
    }
    // Nothing merges with itself.
    Place(2, 3);
    StartBoard();
    EXPECT_FALSE(board->MergeLevelUp(2, 2, false));
    EXPECT_EQ(LevelAt(2), 3);
}

TEST_F(BoardTest, AMergeHasItsEffectsAndAnnouncesANewLevel) {
    Place(0, 3);
    Place(5, 3);
    // The highest level known is set to 3, so the level 4 made below is new and sets off the
    // discovery.
    logic().data.DiscoverLevel = 3;
    SetAb("discover_ad_type", "0");  // the plain discovery dialog
    auto* discover = AddDialog(BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER);
    auto* activity = engine::SceneObject::Create("ActivityManager")->AddComponent<game::ActivityManager>();
    int energyBefore = activity->EnergyProgress();
    game::GuideManager* guide = test::GuideSwitch::Manager();
    StartBoard();
    // The transform is kept from before the merge, because the same icon is expected to survive
    // and play the growth.
    engine::Transform* icon = View(5)->itemIcon->GetTransform();

    ASSERT_TRUE(board->MergeLevelUp(0, 5, false));

    EXPECT_EQ(LevelAt(5), 4);
    EXPECT_EQ(engine::AudioLog::Count("item_merge"), 1);
    EXPECT_EQ(game::TaskHelper::GetTaskProgress("merge_worker"), 1);
    // The count is kept under the level that was made: one merge to level 4, not one of level 3.
    EXPECT_EQ(game::TaskManager::Instance().mergeCountDic, (std::map<int, int>{{4, 1}}));
    EXPECT_EQ(activity->EnergyProgress(), energyBefore + 1);
    EXPECT_TRUE(guide->_mergeDraged) << "the guide's merge hint has been followed";
    EXPECT_EQ(workerChanges, 1);
    ASSERT_EQ(energyPositions.size(), 1u);
    // The energy animation starts at the target slot, where the new worker stands.
    EXPECT_EQ(energyPositions[0].x, Slot(5)->GetTransform()->Position().x);
    EXPECT_EQ(logic().DiscoverLevel(), 4);
    EXPECT_EQ(CashProfitTasks(), std::vector<std::string>{"cat_new_worker"});
    // The dialog is given the static row of the new worker, so the cast must name exactly this
    // pointer type or any_cast throws.
    auto row = std::any_cast<std::shared_ptr<const game::MergeItemSData>>(discover->paramData);
    EXPECT_EQ(row->level, 4);
    EXPECT_EQ(View(5)->itemLevelTxt->GetText(), "4");
    auto particle = board->mergeParticle->GetCurrent(0);
    ASSERT_TRUE(particle);
    EXPECT_EQ(particle->animation, "animation");
    // The icon starts from nothing at the merge and is back at full size 0.4 s later.
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 0.0f);
    harness->Step(0.4);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.0f);
    // The model's source slot is empty at once, but its view is looked for only after another
    // frame.
    harness->Frames(1);
    EXPECT_EQ(View(0), nullptr);
}

TEST_F(BoardTest, DiscoveryDialogHasTheAdOnlyOutsideTheGuide) {
    SetAb("discover_ad_type", "1");
    auto* plain = AddDialog(BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER);
    auto* withAd = AddDialog(BuildGameDefine::DIALOG_MERGE_GAME_WORKER_DISCOVER_AD);
    // Four workers of level 1 allow two merges, slots 0 and 1 outside the guide and 2 and 3 inside
    // it.
    for (int i : {0, 1, 2, 3}) Place(i, 1);
    StartBoard();
    ASSERT_TRUE(board->MergeLevelUp(0, 1, false));
    EXPECT_TRUE(withAd->paramData.has_value());
    EXPECT_FALSE(plain->paramData.has_value());
    // Forgets the first showing, so that the last check speaks of the second merge alone.
    withAd->paramData.reset();
    test::GuideSwitch::Manager()->isInGuide = true;
    // Level 2 is known since the first merge. Setting the level back makes it new again, as
    // otherwise no discovery would be announced.
    logic().data.DiscoverLevel = 1;
    ASSERT_TRUE(board->MergeLevelUp(2, 3, false));
    EXPECT_TRUE(plain->paramData.has_value());
    EXPECT_FALSE(withAd->paramData.has_value());
}

TEST_F(BoardTest, PairLookupsSkipStationedAndTopLevelWorkers) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> board;  // level, on station; level 0 leaves the slot empty
        std::vector<int> pair;
    };
    // In the first row both 0 with 2 and 1 with 3 would match, and the pair with the lowest slot
    // wins. In the second, slot 0 has the right level but is on a station, so the pair is 2 and 3.
    const std::vector<Case> cases = {
        {"5 6 5 6", {{5, false}, {6, false}, {5, false}, {6, false}}, {0, 2}},
        {"stationed first", {{5, true}, {6, false}, {5, false}, {5, false}}, {2, 3}},
        {"top level", {{50, false}, {50, false}, {3, false}}, {}},
        {"gap", {{0, false}, {7, false}, {0, false}, {7, false}}, {1, 3}},
        {"no pair", {{1, false}, {2, false}, {3, false}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        for (size_t i = 0; i < c.board.size(); ++i)
            if (c.board[i].first) Place(static_cast<int>(i), c.board[i].first, c.board[i].second);
        // The board is started in the first round and reused, which is why Clear has to work both
        // before and after that.
        if (!board) StartBoard();
        EXPECT_EQ(board->FindSameTwoBuildingIndex(), c.pair);
    }
    Clear();
    Place(0, 4, true);
    Place(2, 4);
    Place(3, 4);
    Place(4, 4);
    Place(5, 9, true);
    // Level 4 stands in slots 0, 2, 3 and 4. Slot 0 is on a station, so the two lowest of the
    // others are returned.
    EXPECT_EQ(board->FindSameTwoBuildingIndexWithLevel(4), (std::vector<int>{2, 3}));
    EXPECT_EQ(board->FindSameTwoBuildingIndexWithLevel(9), std::vector<int>{});
    EXPECT_EQ(board->FindBuildWorkerSlot(5), Slot(5));  // stationed workers count here
    EXPECT_EQ(board->FindBuildWorkerSlot(10), nullptr);
}

TEST_F(BoardTest, SaveEveryFiveSecondsAndABoxAttemptAfterMoreThanThirty) {
    logic().data.DiscoverLevel = 4;
    StartBoard();
    Place(0, 2);
    const std::string before = Stored();
    // The first frame has already moved the timer, so it is set to zero to make the steps below
    // exact.
    board->save_timer = 0;
    board->Update(4.9f);
    EXPECT_EQ(Stored(), before);
    board->save_timer = 0;
    // Reaching five seconds is enough for a save, while 4.9 is not.
    board->Update(5.0f);
    EXPECT_NE(Stored(), before);
    EXPECT_FALSE(logic().shouldSave);

    board->box_timer = 0;
    // Here reaching the limit is not enough: 30.0 gives no box, and the extra 0.01 does. The timer
    // then starts from zero.
    board->Update(30.0f);
    EXPECT_EQ(CountType(MergeItemType::TYPE_BOX), 0);
    board->Update(0.01f);
    EXPECT_EQ(CountType(MergeItemType::TYPE_BOX), 1);
    EXPECT_FLOAT_EQ(board->box_timer, 0.0f);
    EXPECT_NE(Stored().find("\"type\":1"), std::string::npos);  // saved at once
}

TEST_F(BoardTest, BoxesNeedLevelFourAndNeverExceedTwo) {
    StartBoard();
    logic().data.DiscoverLevel = 3;
    board->SpawnBox();
    EXPECT_EQ(CountType(MergeItemType::TYPE_BOX), 0);
    logic().data.DiscoverLevel = 6;  // below 7: no special box, no random draw
    // Four attempts leave two boxes, although ten slots are still empty, so it is the cap that
    // stops the rest.
    for (int i = 0; i < 4; ++i) board->SpawnBox();
    EXPECT_EQ(CountType(MergeItemType::TYPE_BOX), 2);
    EXPECT_EQ(logic().GetItem(0)->ID, 0);
    EXPECT_EQ(logic().GetItem(1)->ID, 0);
    EXPECT_EQ(logic().GetItem(2), nullptr);
    // Workers take the other slots and then replace the two boxes. With no box left the cap cannot
    // be the reason, so the last attempt fails for want of a slot.
    for (int i = 2; i < 12; ++i) Place(i, 1);
    board->DeleteItem(0);
    board->DeleteItem(1);
    for (int i = 0; i < 2; ++i) Place(i, 1);
    board->SpawnBox();  // full board
    EXPECT_EQ(CountType(MergeItemType::TYPE_BOX), 0);
}

TEST_F(BoardTest, SpecialBoxesFollowTheSeededChanceAndTheAbCap) {
    StartBoard();
    logic().data.DiscoverLevel = 7;
    // Each box is deleted before the next is made. This keeps the cap of two out of the way and
    // makes slot 0 the place to look each time.
    auto spawnKinds = [&](int count) {
        std::vector<int> kinds;
        for (int i = 0; i < count; ++i) {
            board->SpawnBox();
            kinds.push_back(logic().GetItem(0)->ID);
            board->DeleteItem(0);
        }
        return kinds;
    };
    engine::Random::Seed(2024);
    std::vector<int> expected;
    // Replays the draw of the game with the same seed: a value below 6 means a special box. The
    // lists agree only while a box takes exactly one draw, so another random call in the spawn
    // would shift them.
    for (int i = 0; i < 12; ++i) expected.push_back(engine::Random::Range(0, 11) < 6 ? 1 : 0);
    engine::Random::Seed(2024);
    EXPECT_EQ(spawnKinds(12), expected);  // "special_box_type" 0: no cap
    // The cap tested below is three, so the seed has to give more than three special boxes or
    // there would be nothing to cut.
    ASSERT_GT(std::count(expected.begin(), expected.end(), 1), 3);

    SetAb("special_box_type", "1");
    for (int kind : spawnKinds(12)) EXPECT_EQ(kind, 0);

    SetAb("special_box_type", "2");
    // The same seed gives the same twelve draws, now cut off after three special boxes. Those made
    // without a cap earlier do not use up the day's number.
    engine::Random::Seed(2024);
    std::vector<int> capped = spawnKinds(12);
    EXPECT_EQ(std::count(capped.begin(), capped.end(), 1), 3);
    auto stored = nlohmann::json::parse(engine::Settings::GetString("SpecialBoxCountKey"));
    EXPECT_EQ(stored["count"], "3");
    EXPECT_EQ(stored["date"], "20260101");
}

TEST_F(BoardTest, SpecialBoxDailyCapCountsPerLocalDay) {
    StartBoard();
    std::vector<int> answers;
    // Three calls are granted and the fourth is not, and the refused one leaves the stored count
    // at 3.
    for (int i = 0; i < 4; ++i) answers.push_back(board->SpecialBoxType());
    EXPECT_EQ(answers, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(engine::Settings::GetString("SpecialBoxCountKey"), R"({"date":"20260101","count":"3"})");
    // Moves the clock on by 24 * 3600 * 1000 = 86400000 ms, one full day. The stored date no
    // longer matches, so the count begins again and the first call makes it 1.
    engine::Clock::Advance(24LL * 3600 * 1000);
    EXPECT_EQ(board->SpecialBoxType(), 1);
    EXPECT_EQ(engine::Settings::GetString("SpecialBoxCountKey"), R"({"date":"20260102","count":"1"})");
}

TEST_F(BoardTest, AnOrdinaryBoxOpensIntoAWorkerOnceWhateverTheTaps) {
    struct Case {
        int discover, lo, hi;
    };
    // In these rows the worker lies between eight and five levels below the discovered level, but
    // not under 1: 12 gives 4 to 7, 9 gives 1 to 4, and 6 leaves just 1.
    for (const Case& c : {Case{6, 1, 1}, Case{12, 4, 7}, Case{9, 1, 4}}) {
        SCOPED_TRACE(c.discover);
        // The level is drawn at random, so several rounds give the limits more than one chance to
        // fail.
        for (int round = 0; round < 4; ++round) {
            if (!board) StartBoard();
            board->DeleteItem(3);
            logic().data.DiscoverLevel = c.discover;
            auto box = PlaceBox(3, 0);
            // The box was put into the model directly. The refresh gives it the view that OpenBox
            // is handed below.
            board->RefreshGameboard();
            workerChanges = 0;
            engine::AudioLog::Clear();
            board->OpenBox(3, 3, View(3));
            board->OpenBox(3, 3, View(3));  // a second tap while the cloud plays
            EXPECT_EQ(box->type, MergeItemType::TYPE_BOX);
            // The third tap comes at 0.2 s, and the box has become a worker by 0.5 s. Three taps
            // must still give one change and one sound.
            harness->Step(0.2);
            board->OpenBox(3, 3, View(3));
            harness->Step(0.3);
            EXPECT_EQ(box->type, MergeItemType::TYPE_WOKRER);
            EXPECT_EQ(logic().GetItem(3), box);  // converted in place
            EXPECT_GE(LevelAt(3), c.lo);
            EXPECT_LE(LevelAt(3), c.hi);
            EXPECT_EQ(workerChanges, 1);
            EXPECT_EQ(engine::AudioLog::Count("item_merge"), 1);
            // A box that becomes a worker must take on a worker's abilities in the view too, or it
            // could not be dragged, merged or recalled.
            EXPECT_TRUE(View(3)->Movable && View(3)->Mergable && View(3)->Recallable);
            EXPECT_NE(Stored().find("\"ID\":\"" + std::to_string(box->ID) + "\""), std::string::npos);
        }
    }
}

TEST_F(BoardTest, ASpecialBoxOffersAWorkerThatItBecomesOrLeaves) {
    auto* dialog = AddDialog(BuildGameDefine::ALERT_UI_GIFT_BOX);
    logic().data.DiscoverLevel = 7;
    // The second argument is the box's ID: 1 is the special box, 0 the ordinary one.
    auto box = PlaceBox(2, 1);
    StartBoard();
    board->OpenBox(2, 2, View(2));
    const auto* param = game::AsParamMap(dialog->paramData);
    ASSERT_TRUE(param);
    auto row = *game::ParamGet<std::shared_ptr<const game::MergeItemSData>>(*param, "item");
    EXPECT_GE(row->level, 3);
    EXPECT_LE(row->level, 5);
    EXPECT_EQ(game::ParamSceneObject(*param, game::UIManager::AnimationAnchor), View(2)->Owner());
    (*game::ParamGet<std::function<void()>>(*param, "succ_callback"))();
    EXPECT_EQ(box->type, MergeItemType::TYPE_WOKRER);
    // The worker is the one that was offered, so the level is drawn once for the dialog and not
    // again on acceptance.
    EXPECT_EQ(LevelAt(2), row->level);
    EXPECT_EQ(workerChanges, 1);

    PlaceBox(4, 1);
    board->RefreshGameboard();
    board->OpenBox(4, 4, View(4));
    (*game::ParamGet<std::function<void()>>(dialog->paramData, "close_callback"))();
    // Declining removes the box altogether, and the removal is already in the saved text, where an
    // empty slot is an empty object.
    EXPECT_EQ(logic().GetItem(4), nullptr);
    EXPECT_EQ(nlohmann::json::parse(Stored())["merge_game_data_item"][4], nlohmann::json::object());
}

// The board with the local game server, for the red-packet claims.
class BoardServerTest : public BoardTest {
protected:
    // Set in the constructor, because SetUp creates the harness from these options and a later
    // change would come too late.
    BoardServerTest() { harnessOptions.localServer = true; }
    // The stored red-packet information with a free-box packet of `claimed` claims out of ten.
    static void FreeBoxInfo(int claimed) {
        game::CommonInfo info;
        info.gift_rain_s4.emplace();
        info.gift_rain_s4->total_max_num = 10;
        info.gift_rain_s4->total_num = claimed;
        game::RedPacketController::GetInstance().SetCommonInfo(info);
    }
    bool StepUntil(const std::function<bool()>& done) { return test::StepUntil(*harness, done, 30); }
};

TEST_F(BoardServerTest, EverySecondSpecialBoxCarriesARedPacketKeptUntilItIsPaid) {
    SetAb("freebox_has_red_packet", "1");
    FreeBoxInfo(0);
    auto* worker = AddDialog(BuildGameDefine::ALERT_UI_GIFT_BOX);
    auto* gift = AddDialog(BuildGameDefine::DIALOG_GIFT_REWARD);
    logic().data.DiscoverLevel = 8;
    auto box = PlaceBox(0, 1);
    StartBoard();

    board->OpenBox(0, 0, View(0));  // first special box of the board: the worker offer
    EXPECT_TRUE(worker->paramData.has_value());
    EXPECT_FALSE(gift->paramData.has_value());

    board->OpenBox(0, 0, View(0));  // second: the red packet
    EXPECT_EQ(*game::ParamGet<std::string>(gift->paramData, "giftType"), "3");
    EXPECT_EQ(*game::ParamGet<std::string>(gift->paramData, "redpacket_price"), "0.2");
    // The same pointer is compared throughout, so the box must be kept and not removed and made
    // again.
    EXPECT_EQ(logic().GetItem(0), box);  // not removed before the ad and the claim
    (*game::ParamGet<std::function<void()>>(gift->paramData, "close_callback"))();
    EXPECT_EQ(logic().GetItem(0), box);  // given up: the box stays

    auto& server = *harness->Server();
    // The scripted error answers the next claim alone; the second claim below gets the server's
    // ordinary answer.
    server.ScriptNext(sim::server::kFreeBoxPath,
                      sim::server::Answer::Error(sim::server::kRedPacketLimit, "limit"));
    (*game::ParamGet<std::function<void()>>(gift->paramData, "succ_callback"))();
    // Waits until the flag of the running claim has fallen. Without this the box would be found
    // simply because no answer had come yet.
    ASSERT_TRUE(StepUntil([] { return !game::RedPacketApi::IsGotRedPacketFreeBox; }));
    EXPECT_EQ(logic().GetItem(0), box);  // a failed claim keeps it
    (*game::ParamGet<std::function<void()>>(gift->paramData, "succ_callback"))();
    ASSERT_TRUE(StepUntil([&] { return logic().GetItem(0) == nullptr; }));
    EXPECT_EQ(nlohmann::json::parse(Stored())["merge_game_data_item"][0], nlohmann::json::object());

    // More claims allowed than prices: the last price stands.
    FreeBoxInfo(7);
    // Cleared so that the price read below must come from the new opening.
    gift->paramData.reset();
    PlaceBox(1, 1);
    board->RefreshGameboard();
    // These are the third and fourth special boxes opened on this board, so the first call makes
    // the worker offer and the second brings the packet.
    board->OpenBox(1, 1, View(1));
    board->OpenBox(1, 1, View(1));
    EXPECT_EQ(*game::ParamGet<std::string>(gift->paramData, "redpacket_price"), "0.1");
}

TEST_F(BoardTest, RedEnvelopeFromLevelFiveWhileARainPacketCanBeClaimed) {
    auto* dialog = AddDialog(BuildGameDefine::DIALOG_RED_PACKET_NEW);
    logic().data.DiscoverLevel = 4;
    StartBoard();
    game::OnBoardRedEvelope& red = *board->redEnvelope;

    red.Update(200);  // below level 5 the timer keeps growing
    EXPECT_EQ(CountType(MergeItemType::TYPE_RED), 0);
    logic().data.DiscoverLevel = 5;
    // The 200 seconds gathered below level 5 are already past the limit, so this tiny step ends
    // the cycle at once. The timer returns to zero even though nothing was spawned.
    red.Update(0.01f);  // no packet to claim: nothing, the cycle restarts
    EXPECT_EQ(CountType(MergeItemType::TYPE_RED), 0);
    EXPECT_FLOAT_EQ(red.red_timer, 0.0f);

    game::CommonInfo info;  // a rain packet can be claimed
    info.gift_rain.emplace();
    info.gift_rain->total_max_num = 10;
    game::RedPacketController::GetInstance().SetCommonInfo(info);
    // Exactly 90 seconds are not enough; the next 0.01 goes past the limit and brings the
    // envelope.
    red.Update(90.0f);
    EXPECT_EQ(CountType(MergeItemType::TYPE_RED), 0);
    red.Update(0.01f);
    EXPECT_EQ(CountType(MergeItemType::TYPE_RED), 1);
    EXPECT_TRUE(red.redOnBoard);
    EXPECT_NE(Stored().find("\"type\":2"), std::string::npos);
    red.Update(500);  // the timer stands still while it waits
    EXPECT_EQ(CountType(MergeItemType::TYPE_RED), 1);
    EXPECT_FLOAT_EQ(red.red_timer, 0.0f);
    EXPECT_FALSE(red.DoSpawn());  // never two

    // The envelope needs a frame to get the view that OpenRed is given.
    harness->Frames(1);
    red.OpenRed(0, 0, View(0));
    EXPECT_TRUE(dialog->paramData.has_value());
    // The envelope leaves the model and the saved text on opening, whatever the player then does
    // in the dialog; its view follows a frame later.
    EXPECT_EQ(CountType(MergeItemType::TYPE_RED), 0);
    EXPECT_FALSE(red.redOnBoard);
    EXPECT_EQ(Stored().find("\"type\":2"), std::string::npos);
    harness->Frames(1);
    EXPECT_EQ(View(0), nullptr);
}

TEST_F(BoardTest, DeletingEmptiesTheModelEvenBeforeTheViewsExist) {
    Place(3, 2);
    // No frame has run, so DeleteItem finds no view for slot 3 and must still empty the model.
    BuildBoard();  // not started: no views yet
    board->DeleteItem(3);
    EXPECT_EQ(logic().GetItem(3), nullptr);
    EXPECT_EQ(logic().GetSlotData(3)->slotStatus, SlotStatus::empty);
}

}  // namespace
}  // namespace merge_test
