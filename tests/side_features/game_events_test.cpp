// Random events in the running game: when they come, which one, and what each choice of the tables does.

#include <algorithm>
#include <set>
#include <vector>

#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/features/GameEventAleartUI.h"
#include "game/features/GameEventManager.h"
#include "game/features/NoticeUI.h"
#include "game/features/SupermanAlertUI.h"
#include "game/framework/EventManager.h"
#include "game/framework/ParamMap.h"
#include "game/framework/StaticDataManager.h"
#include "game/tower/BuildGame.h"
#include "game/tower/BuildGameEventArgs.h"
#include "tests/side_features/SideFeaturesFixture.h"

namespace side {
namespace {

using game::GameEventAleartUI;
using game::GameEventManager;
using game::GameEventModel;
using game::GameEventOptionsData;

// Runs the event dialog inside a started game over a saved tower of two floors in business. The
// dialog is reached in three ways: by letting the manager's timer run out, by calling StartEvent,
// or by raising the manager's flags and showing a chosen model. Tapping an option on the story
// page, MainRoot, leads to the result page, OptionRoot, and leaving that page settles the coins.
// Wallet checks therefore compare the coins around that last step, with floor income held back.
const std::string kDialog = GameEventAleartUI::DialogId;

class GameEventsTest : public SideFeaturesTest {
protected:
    static GameEventManager& Manager() {
        GameEventManager* m = GameEventManager::Instance();
        EXPECT_NE(m, nullptr) << "the lifecycle adds the manager";
        return *m;
    }
    // Takes the event from the manager's own list, so cases use rows as the game loaded them.
    static const GameEventModel& Model(int id) {
        for (const auto& m : Manager().eventList)
            if (m.eventData->id == id) return m;
        // ASSERT macros need a void function, so the failure is recorded here and the first event
        // is returned to satisfy the reference.
        ADD_FAILURE() << "no event " << id;
        return Manager().eventList.front();
    }
    // Opens the event as the manager does.
    void Open(const GameEventModel& model) {
        // A due event that is still waiting has doEventing true and isShowing false, and a closed
        // one has both false, so an open one needs both raised.
        Manager().doEventing = true;
        Manager().isShowing = true;
        UI().ShowDialog(kDialog, game::ParamMap{{"eventModel", model}}, true);
        h->Step(0.3);
        ASSERT_TRUE(Showing(kDialog));
    }
    // The floors earn nothing while a case runs, so the wallet changes only by the event.
    static void HoldIncome() { game::BuildGame::Instance()->timer_building_update = -1e6f; }
    // Null when the dialog is not cached or is of another type, so check that it shows before
    // using the result.
    GameEventAleartUI* Dialog() { return Window<GameEventAleartUI>(kDialog); }
};

TEST_F(GameEventsTest, TheFirstEventComesAfterSixtyTicksOfTwoFloorsInBusinessAndWaitsForAFreeScreen) {
    StartWithTower(2, false);
    CloseAll();
    GameEventManager& m = Manager();
    EXPECT_EQ(m.eventList.size(),
              game::StaticDataManager::Instance().getDict<game::GameEventsData>()->Count());
    EXPECT_EQ(m.eventTime, 60);

    // One floor in business pauses the count.
    h->Step(10);
    // Kept as the reference for two checks: the timer must not move while paused, and the later
    // wait must be 60 minus this value.
    const float counted = m.eventTimer;
    EXPECT_NEAR(counted, 10, 1);
    // The second of the two floors; without it only one is in business.
    auto floor = BuildGameLogic::Instance().data->Floors[1];
    floor->status = game::BuildingStatus::UnderConstuction;
    h->Step(10);
    // Exact equality is right for this float, because a paused timer is not written at all.
    EXPECT_EQ(m.eventTimer, counted);
    floor->status = game::BuildingStatus::InBusiness;

    // Due while another dialog shows: it waits, then opens when that dialog closes.
    UI().ShowDialog(game::UIManager::SupermanAlertUI, {}, true);
    // Counts the seconds still needed: with about 10 already counted, some 50 remain. The limit of
    // 120 ends the loop if the event never falls due.
    int seconds = 0;
    for (; !m.doEventing && seconds < 120; ++seconds) h->Step(1);
    EXPECT_NEAR(seconds, 60 - counted, 3) << "the rest of the 60 ticks";
    h->Step(3);
    EXPECT_FALSE(Showing(kDialog));
    EXPECT_TRUE(m.doEventing);
    EXPECT_FALSE(m.isShowing);
    UI().CloseDialog(game::UIManager::SupermanAlertUI);
    h->Step(2.1);  // its closing animation, then a tick
    EXPECT_TRUE(Showing(kDialog));
    auto shown = test::Usage("Event_Pop_Show");
    ASSERT_EQ(shown.size(), 1u);
    const int id = std::stoi(Pair(shown[0], "id"));
    EXPECT_EQ(Pair(shown[0], "type"), Model(id).eventData->title == 1 ? "action" : "new");

    // Closed: the next one is 210 ticks away.
    TapIn(kDialog, "MainRoot/Option1");
    // The close button belongs to the result page, so an option has to be tapped first.
    TapIn(kDialog, "OptionRoot/CloseBtn");
    h->Step(0.5);
    EXPECT_FALSE(Showing(kDialog));
    EXPECT_FALSE(m.doEventing);
    EXPECT_FALSE(m.isShowing);
    EXPECT_EQ(m.eventTime, 210);
    // Only half a second has passed since closing, so at most one tick can have been counted.
    EXPECT_LE(m.eventTimer, 1) << "counting again from 0";
}

TEST_F(GameEventsTest, EventsComeInARandomOrderWithoutRepeatsAndThenRepeatThatOrder) {
    StartWithTower(2, false);
    CloseAll();
    GameEventManager& m = Manager();
    std::vector<int> order;
    // Two full rounds: with 5 events this makes 10 draws, where draws 6 to 10 must equal draws 1
    // to 5 in the same order.
    for (size_t i = 0; i < 2 * m.eventList.size(); ++i) {
        // Raised by hand because StartEvent is called without waiting for the timer. Closing the
        // dialog must clear it again, which the end of each round checks.
        m.doEventing = true;
        m.StartEvent();
        h->Frames(1);
        ASSERT_TRUE(Showing(kDialog));
        ASSERT_TRUE(Dialog()->currentEvent);
        order.push_back(Dialog()->currentEvent->eventData->id);
        UI().CloseDialog(kDialog);
        h->Step(0.3);
        ASSERT_FALSE(m.doEventing);
    }
    const size_t n = m.eventList.size();
    std::vector<int> first(order.begin(), order.begin() + static_cast<long>(n));
    std::vector<int> ids;
    for (const auto& e : m.eventList) ids.push_back(e.eventData->id);
    // A sorted copy is compared with the ids, so `first` keeps the drawn order for the last check.
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(sorted, ids) << "the first pass shows every event once";
    EXPECT_EQ(std::vector<int>(order.begin() + static_cast<long>(n), order.end()), first);
}

// Each case opens one event, picks an option and leaves the result page in one of three ways, then
// compares the coin change with the option's amount times the factor.
TEST_F(GameEventsTest, EachKindOfChoiceGrantsTakesOrKeepsCoinsAsItsTableRowSays) {
    StartWithTower(2, false);
    CloseAll();
    Script::Set("ads.playSeconds", 0.2);
    int coinChanges = 0;
    BigInteger lost;
    game::EventManager::Instance().AddEventListener(
        game::BuildGameDefine::EVENT_BUILDGAME_COIN_CHANGE,
        [&](const game::EventArgs* args) {
            auto* change = game::EventArgs::As<game::ChangeCoinEventArgs>(args);
            // Counts only coins taken away, so rewards and the coins added before each case do not
            // disturb the count.
            if (change && change->negative) {
                ++coinChanges;
                lost = change->num;
            }
        },
        this);

    enum class Take { Plain, Video, Back };
    struct Case {
        const char* what;
        int event;
        int option;  // 1 or 2
        Take take;
        // With an amount of 500, a factor of 2 means 1000 coins gained, -1 means 500 lost, and 0
        // leaves the wallet as it was.
        int factor;  // coins gained, in amounts of the option
    } cases[] = {
        {"a reward taken plainly", 3001, 1, Take::Plain, 1},
        {"a reward doubled by the video", 3001, 1, Take::Video, 2},
        {"a reward taken by the back key", 3005, 1, Take::Back, 1},
        {"a loss paid", 3002, 1, Take::Plain, -1},
        {"a loss cancelled by the video", 3002, 1, Take::Video, 0},
        {"a loss paid by the back key", 3004, 2, Take::Back, -1},
        {"nothing happens", 3002, 2, Take::Plain, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoldIncome();
        // A loss stops at an empty wallet, so the wallet is filled first to let the whole amount
        // be taken.
        BuildGameLogic::Instance().currency.AddCoins(BigInteger(1000000));
        coinChanges = 0;
        const GameEventModel& model = Model(c.event);
        // The case counts options from 1 and the vector from 0, so option 2 reads options[1].
        auto option = GameEventManager::GetEventOptionData(model.options[static_cast<size_t>(c.option - 1)]);
        ASSERT_TRUE(option);
        const BigInteger amount = GameEventManager::GetEventOptionParam(*option);
        EXPECT_EQ(amount > BigInteger(0), option->resultParam == 1);
        Open(model);

        EXPECT_EQ(TextOf(kDialog, "MainRoot/Title"), model.eventData->title == 1 ? "突发事件" : "小道消息");
        EXPECT_EQ(Shown(kDialog, "MainRoot/Icon1"), model.eventData->title == 1);
        EXPECT_EQ(Shown(kDialog, "MainRoot/Icon2"), model.eventData->title == 2);
        EXPECT_EQ(TextOf(kDialog, "MainRoot/Desc"), model.eventData->desc);
        EXPECT_EQ(TextOf(kDialog, "MainRoot/Option" + std::to_string(c.option) + "/Text"), option->title);
        h->Back();
        EXPECT_TRUE(Showing(kDialog)) << "the back key cannot leave the story";

        TapIn(kDialog, "MainRoot/Option" + std::to_string(c.option));
        EXPECT_FALSE(Shown(kDialog, "MainRoot"));
        // Values other than 1 and 2 fall back to button 0. A resultBtn of 2, for example, must
        // show Option2Btn and hide the other two.
        const int button = option->resultBtn == 1 || option->resultBtn == 2 ? option->resultBtn : 0;
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(Shown(kDialog, "OptionRoot/Option" + std::to_string(b) + "Btn"), b == button) << b;
        const std::string desc = TextOf(kDialog, "OptionRoot/Desc");
        if (option->resultParam == 1) {
            EXPECT_NE(desc.find("<size=36>" + game::CurrencyManager::GetSuffix(amount) + "</size>"),
                      std::string::npos)
                << desc;
        } else {
            EXPECT_EQ(desc, option->resultContent);
        }
        auto result = test::LastUsage("Event_Result_Show");
        EXPECT_EQ(Pair(result, "result"), button == 1 ? "reward" : button == 2 ? "loss" : "none");
        EXPECT_EQ(Pair(test::LastUsage("Event_Pop_Click"), "click"), std::to_string(option->id));

        // Read on the result page, so the difference covers only what leaving that page does.
        const BigInteger before = Coins();
        switch (c.take) {
            case Take::Plain:
                // A result where nothing happens is left by its own button, while a reward or loss
                // is accepted as it stands by the close button.
                TapIn(kDialog, button == 0 ? "OptionRoot/Option0Btn" : "OptionRoot/CloseBtn");
                break;
            case Take::Video:
                TapIn(kDialog, "OptionRoot/Option" + std::to_string(button) + "Btn");
                // No further tap follows the video; the dialog has to close by itself once it has
                // played.
                ASSERT_TRUE(test::RunUntil(*h, [&] { return !Showing(kDialog); }));
                break;
            case Take::Back:
                h->Back();
                break;
        }
        h->Step(0.5);
        EXPECT_FALSE(Showing(kDialog));
        EXPECT_EQ(Coins() - before, amount * c.factor);
        // A paid loss must announce itself exactly once; a reward or a cancelled loss must raise
        // no negative change.
        EXPECT_EQ(coinChanges, c.factor < 0 ? 1 : 0);
        if (c.factor < 0) {
            EXPECT_EQ(lost, amount);
        }
        EXPECT_EQ(Manager().eventTime, 210);
    }
    // The listener refers to local variables of this body, so it must be gone before they are;
    // `this` is the key it was added under.
    game::EventManager::Instance().RemoveEventListeners(this);
}

TEST_F(GameEventsTest, ALossNeverTakesTheWalletBelowZero) {
    StartWithTower(2, false);
    CloseAll();
    HoldIncome();
    // Emptying the wallet first makes the balance exactly 30, less than the loss, so the expected
    // result is 0 and not a negative number.
    BuildGameLogic::Instance().currency.SubCoins(Coins());
    BuildGameLogic::Instance().currency.AddCoins(BigInteger(30));
    Open(Model(3002));
    TapIn(kDialog, "MainRoot/Option1");
    TapIn(kDialog, "OptionRoot/CloseBtn");
    EXPECT_EQ(Coins(), BigInteger(0));
}

TEST_F(GameEventsTest, AChoiceWithoutItsOptionRowLeadsToAResultWhereNothingHappens) {
    StartWithTower(2, false);
    CloseAll();
    struct Case {
        const char* what;
        // The second option is broken in two ways: 99999 is an id without a row, and the other
        // list has no second id at all.
        std::string options;
    } cases[] = {
        {"an id missing from the option table", "4001;99999"},
        {"a single option id", "4001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoldIncome();
        // The row is built here and handed straight to the model, so it needs no entry in the
        // event table.
        auto row = std::make_shared<game::GameEventsData>();
        row->id = 3999;
        row->title = 1;
        row->desc = "测试";
        row->options = c.options;
        Open(GameEventModel(row));
        EXPECT_EQ(TextOf(kDialog, "MainRoot/Option2/Text"), "");
        const BigInteger before = Coins();
        TapIn(kDialog, "MainRoot/Option2");
        // Without option data the result falls back to button 0, the one for results where nothing
        // happens.
        EXPECT_TRUE(Shown(kDialog, "OptionRoot/Option0Btn"));
        EXPECT_FALSE(Shown(kDialog, "OptionRoot/Option1Btn"));
        EXPECT_FALSE(Shown(kDialog, "OptionRoot/Option2Btn"));
        TapIn(kDialog, "OptionRoot/Option0Btn");
        h->Step(0.5);
        EXPECT_FALSE(Showing(kDialog));
        EXPECT_EQ(Coins(), before);
    }
    EXPECT_TRUE(h->Logs().Contains("no row in GameEventOptions for option 99999"));
}

TEST_F(GameEventsTest, AFailedVideoShowsTheNoticeAndKeepsTheResultPage) {
    StartWithTower(2, false);
    CloseAll();
    HoldIncome();
    // Set before the video is requested; the failure then arrives some frames after the tap, hence
    // the wait for the notice.
    Script::Set("ads.loadFails", true);
    Open(Model(3001));
    TapIn(kDialog, "MainRoot/Option1");
    const BigInteger before = Coins();
    TapIn(kDialog, "OptionRoot/Option1Btn");
    ASSERT_TRUE(test::RunUntil(*h, [] { return UI().IsWindowShowing(game::NoticeUI::DialogId); }));
    EXPECT_TRUE(Showing(kDialog));
    EXPECT_TRUE(Shown(kDialog, "OptionRoot"));
    // The failed video neither pays the single reward nor closes the page, so the player can still
    // choose.
    EXPECT_EQ(Coins(), before);
}

}  // namespace
}  // namespace side
