/*
 * Drives the investment list and its return dialog through the game's interface, and compares
 * labels, toasts, coins and usage records with the JSON kept in the settings. Most tests open the
 * list, tap a row, move the clock and read the row again. Row 0 is claimed by video under a daily
 * count, while the other rows used here are paid for with coins and ripen over time. The manager
 * is a singleton that loads its store when it is created, so the storage tests write the settings
 * first and then destroy the instance to force a reload.
 */
#include <string>

#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/CurrencyManager.h"
#include "game/common/SaveBackup.h"
#include "game/features/InvestmentAlertUI.h"
#include "tests/side_rewards/SideRewardsFixture.h"

namespace side_rewards {
namespace {

using game::InvestmentManager;
using game::InvestmentModel;

class InvestmentsTest : public SideRewardsTest {
protected:
    // Both prefixes end in a slash because the helpers and tests append a child's name directly.
    static constexpr const char* kList = "InvestmentAlertUI/Panel/ScrollView/Viewport/Content/";
    static constexpr const char* kReturn = "InvestmentRewardAlertUI/Panel/";

    // Gives null when the dialog is missing or inactive, so each test asserts on the result before
    // it touches a row. The half second of stepping lets the dialog open after the tap.
    game::InvestmentAlertUI* OpenList() {
        h->Tap("Canvas/MainUI/TopbarLeft/Investment");
        h->Step(0.5);
        auto* root = Dialog("InvestmentAlertUI");
        return root && root->ActiveInHierarchy() ? root->GetComponent<game::InvestmentAlertUI>() : nullptr;
    }
    // Row i of the open list (rows follow the table: 0 is the breakfast).
    game::InvestmentAlertItem* Row(game::InvestmentAlertUI* list, size_t i) {
        // An index past the end gives null. Tests dereference the row at once, so they rely on the
        // seven entries that the first test checks.
        return i < list->_items.size() ? list->_items[i].Get() : nullptr;
    }
    // Goes through the visible button by its path, so a row hidden from the player cannot be
    // tapped by accident. A failed assertion leaves only this helper: the calling test carries on
    // without the tap.
    void TapRow(game::InvestmentAlertItem* row, bool breakfast) {
        auto& button = breakfast ? row->adButton : row->invesButton;
        ASSERT_TRUE(button && button->Owner()->ActiveInHierarchy());
        TapIn(std::string(kList) + row->Owner()->Name() + (breakfast ? "/AdButton" : "/InvesButton"));
    }
    // Parses the settings text at each call. A result kept in a variable is a snapshot and does
    // not follow later taps.
    static nlohmann::json Stored() {
        return nlohmann::json::parse(engine::Settings::GetString(InvestmentManager::InvestmentDataKey));
    }
};

TEST_F(InvestmentsTest, TopBarOpensTheTableListAndNothingIsStoredBeforeTheFirstInvestment) {
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->_items.size(), 7u);
    // Showing the list must not write anything. The key appears with the first investment, which
    // other tests also use as proof that a refused one stored nothing.
    EXPECT_FALSE(engine::Settings::HasKey(InvestmentManager::InvestmentDataKey));
    EXPECT_EQ(Usage("Invest_Pop_Show"), (std::vector<Pairs>{{{"type", "False"}}}));

    // The breakfast shows the video button in place of the invest button, so exactly one of the
    // two is active in its row.
    auto* breakfast = Row(list, 0);
    EXPECT_TRUE(breakfast->adButton->Owner()->ActiveSelf());
    EXPECT_FALSE(breakfast->invesButton->Owner()->ActiveSelf());
    EXPECT_EQ(breakfast->spendText->GetText(), "<color=#f83712>免费</color>入股");
    EXPECT_EQ(breakfast->getCountText->GetText(), "(0/3)");

    auto* stall = Row(list, 1);  // 10002: spend 1, reward 2, 30 minutes
    // The price is spend times ten times the shop's base price. For this row, spend 1 gives base *
    // 10 and reward 2 gives twice that. The expected labels use the same suffix formatter as the
    // game, so they hold for whatever base price the fixture provides.
    const BigInteger price = ShopBasePrice() * 10;
    EXPECT_EQ(stall->titleText->GetText(), "街角煎饼摊");
    EXPECT_EQ(stall->spendText->GetText(),
              "投资<color=#f83712>" + game::CurrencyManager::GetSuffix(price) + "</color>");
    EXPECT_EQ(stall->rewardText->GetText(), "<color=#f83712>30分钟</color>后回报<color=#f83712>" +
                                                game::CurrencyManager::GetSuffix(price * 2) + "</color>");
    EXPECT_EQ(stall->butonText->GetText(), "投资");
}

TEST_F(InvestmentsTest, AnInvestmentPaysNowRunsThroughARestartAndIsCollectedOnceReady) {
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    const BigInteger price = ShopBasePrice() * 10;
    // Three prices in hand leave two after the purchase, so a second tap that wrongly charged
    // again would be affordable and would show up in the balance below.
    Coins() = price * 3;
    const BigInteger before = Coins();
    TapRow(Row(list, 1), false);
    EXPECT_EQ(LastToast(), "投资成功");
    EXPECT_EQ(Coins(), before - price);
    // The clock has not moved since the tap, so the full 1800 seconds show as 30:00.
    EXPECT_EQ(Row(list, 1)->butonText->GetText(), "剩余\n<size=18>30:00</size>");
    EXPECT_EQ(Usage("Invest_Pop_Click"), (std::vector<Pairs>{{{"type", "invest"}, {"source", "10002"}}}));
    nlohmann::json stored = Stored();
    // The paid amount is stored as decimal text, and the array index matches the row index. Row 0
    // has never been invested in, so its amount is null rather than zero.
    EXPECT_EQ(stored[1]["originSpend"], price.ToString());
    EXPECT_TRUE(stored[1]["investmenting"].get<bool>());
    EXPECT_TRUE(stored[0]["originSpend"].is_null());

    // A running investment ignores taps and records nothing.
    PlatformRecord::Clear();
    TapRow(Row(list, 1), false);
    EXPECT_TRUE(Usage("Invest_Pop_Click").empty());
    EXPECT_EQ(Coins(), before - price);
    EXPECT_FALSE(InvestmentManager::Instance().HasInvestGet());

    // Half an hour later, in a new run: the return waits, and the top bar's badge says so.
    h->Restart(1800);
    StartGame();
    EXPECT_TRUE(InvestmentManager::Instance().HasInvestGet());
    // The manager knows of the ready return at once, but the badge is read only after more game
    // time has passed for the top bar to refresh.
    h->Step(3.5);
    EXPECT_TRUE(h->Find("Canvas/MainUI/TopbarLeft/Investment/InvestRed")->ActiveSelf());
    // The list is opened again because the earlier pointer belongs to the run before the restart.
    list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Row(list, 1)->butonText->GetText(), "领取");

    // The return follows the coins paid, not today's price.
    game::MergeGameLogic::Instance().UpdateDiscoverLevel(9);
    // Read after the level change and before the dialog, so the difference below is the return
    // alone. The expected amount still uses the price computed at the start of the test, before
    // the level went up.
    const BigInteger coins = Coins();
    TapRow(Row(list, 1), false);
    ASSERT_TRUE(Showing("InvestmentRewardAlertUI"));
    EXPECT_EQ(TextIn(std::string(kReturn) + "Content"),
              "投资回报<color=#f83712>" + game::CurrencyManager::GetSuffix(price * 2) + "</color>");
    TapIn(std::string(kReturn) + "GetButton");
    EXPECT_FALSE(Showing("InvestmentRewardAlertUI"));
    EXPECT_EQ(Coins(), coins + price * 2);
    // Collecting leaves the text "0", not the null of a row that was never used.
    EXPECT_EQ(Stored()[1]["originSpend"], "0");
    EXPECT_FALSE(Stored()[1]["investmenting"].get<bool>());
    EXPECT_EQ(Row(list, 1)->butonText->GetText(), "投资") << "the row refreshes on the taken return";
    EXPECT_EQ(Usage("Invest_Get_Pop_Btn"), (std::vector<Pairs>{{{"source", "10002"}, {"btn", "get"}}}));
}

TEST_F(InvestmentsTest, ADoubledReturnPaysTwiceAfterTheVideoAndShortCoinsChangeNothing) {
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    const BigInteger price = ShopBasePrice() * 10;

    // One coin below the price is the nearest failing balance. The refusal must leave the coins,
    // the label and the settings untouched, down to not creating the key.
    Coins() = price - 1;
    TapRow(Row(list, 1), false);
    EXPECT_EQ(LastToast(), "当前资金不足哦");
    EXPECT_EQ(Coins(), price - 1);
    EXPECT_FALSE(engine::Settings::HasKey(InvestmentManager::InvestmentDataKey));
    EXPECT_EQ(Row(list, 1)->butonText->GetText(), "投资");

    // Exactly the price is enough, so the comparison with the balance must include equality.
    Coins() = price;
    TapRow(Row(list, 1), false);
    // The clock takes milliseconds, so the thirty minutes are 1800 * 1000. The step of just over a
    // second then gives the open row time to refresh its own label.
    engine::Clock::Advance(1800 * 1000);
    h->Step(1.1);
    EXPECT_EQ(Row(list, 1)->butonText->GetText(), "领取");
    TapRow(Row(list, 1), false);
    // Taken with the dialog open but nothing paid yet. The normal return is price * 2, so the
    // doubled one adds price * 4, and one video must have been shown for it.
    const BigInteger coins = Coins();
    TapIn(std::string(kReturn) + "RewardButton", 1.0);
    EXPECT_EQ(Coins(), coins + price * 4);
    EXPECT_EQ(PlatformRecord::Count("showIncentive"), 1u);
    EXPECT_EQ(test::LastUsage("Invest_Get_Pop_Btn").pairs, (Pairs{{"source", "10002"}, {"btn", "double"}}));
}

TEST_F(InvestmentsTest, CountdownShowsDaysThenHoursThenMinutes) {
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    auto* row = Row(list, 6);  // 10007: three days
    // Enough for fifty times the price of row 1, so this larger investment goes through.
    Coins() = ShopBasePrice() * 10 * 50;
    row->InvesButtonClick();  // the last row lies below the visible part of the list
    // Each advance adds to the ones before. From 259200 seconds the remainders are 259200, 172800,
    // 86397 and 3597: whole days while at least one is left, then 23:59:57, then 59:57 without an
    // hours part.
    struct Case {
        int64_t advance;
        const char* label;
    } cases[] = {{0, "剩余\n<size=18>3天</size>"},
                 {86400, "剩余\n<size=18>2天</size>"},
                 {86400 + 3, "剩余\n<size=18>23:59:57</size>"},
                 {23 * 3600, "剩余\n<size=18>59:57</size>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Clock::Advance(c.advance * 1000);
        // The label is refreshed directly after the clock moves, so no game step comes between the
        // two and the seconds can be compared exactly.
        row->UpdateTimeState();
        EXPECT_EQ(row->butonText->GetText(), c.label);
    }
}

TEST_F(InvestmentsTest, TheBreakfastIsClaimedByVideoUpToItsCountAndAgainAfterMidnightInTheSameRun) {
    // Ten minutes before midnight leaves room for all three claims on one date, and lets the later
    // jump to 00:05 cross into the next.
    ClockTo(23, 50, 0);
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    auto* breakfast = Row(list, 0);
    const BigInteger coins = Coins();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        TapRow(breakfast, true);
        ASSERT_TRUE(Showing("InvestmentRewardAlertUI"));
        // The breakfast offers only the reward button. The plain take button that an ordinary
        // return shows stays hidden.
        EXPECT_EQ(TextIn(std::string(kReturn) + "RewardButton/Text"), "开心收下");
        EXPECT_FALSE(Dialog(std::string(kReturn) + "GetButton")->ActiveSelf());
        TapIn(std::string(kReturn) + "RewardButton");
        // The table's money is paid as it stands, without scaling by the shop price. After claim i
        // the balance has grown by money * i.
        EXPECT_EQ(Coins(), coins + BigInteger(static_cast<int64_t>(breakfast->model->data.money) * i));
    }
    EXPECT_EQ(breakfast->getCountText->GetText(), "明日再来");
    EXPECT_EQ(breakfast->adButton->Owner()->GetComponent<engine::Image>()->GetSprite(),
              breakfast->spriteSilver);
    PlatformRecord::Clear();
    // TapRow asserts that the button is still active, so a used-up breakfast keeps its button on
    // screen in silver and simply ignores the tap.
    TapRow(breakfast, true);
    EXPECT_FALSE(Showing("InvestmentRewardAlertUI"));
    EXPECT_TRUE(Usage("Invest_Pop_Click").empty());

    // Past midnight the same run counts a new day.
    ClockTo(0, 5, 0);
    // No new manager is created here: refreshing the row is enough to notice the new date and set
    // the count back to zero.
    breakfast->UpdateTimeState();
    EXPECT_EQ(breakfast->getCountText->GetText(), "(0/3)");
    TapRow(breakfast, true);
    ASSERT_TRUE(Showing("InvestmentRewardAlertUI"));
    TapIn(std::string(kReturn) + "RewardButton");
    EXPECT_EQ(breakfast->getCountText->GetText(), "(1/3)");
    // The store holds 1 rather than 4, so the reset count is what gets saved.
    EXPECT_EQ(Stored()[0]["getCount"], 1);
}

// A stored breakfast with its claims used up on 2026-01-05, read back by a new manager at other dates.
TEST_F(InvestmentsTest, TheBreakfastCountResetsOnEveryNewLocalDateNotOnTheDayOfTheMonth) {
    // The first row is the claim's own date and keeps 3. The second is one second past midnight.
    // The third shares only the day of the month, and the fourth shares day and month but not the
    // year, so comparing part of the date would fail.
    struct Case {
        const char* now;
        int count;
    } cases[] = {{"2026-01-05T22:00:00", 3},
                 {"2026-01-06T00:00:01", 0},
                 {"2026-02-05T12:00:00", 0},
                 {"2027-01-05T09:00:00", 0}};
    InvestmentManager::DestroyInstance();
    auto& models = InvestmentManager::Instance().investmentModels;
    ASSERT_TRUE(models[0]->IsBreakfast());
    engine::DateTime claimed{2026, 1, 5, 9, 0, 0, 0, 0, 0};
    models[0]->startTime = engine::Clock::FromLocal(claimed);
    models[0]->getCount = 3;
    // The text is taken before the loop because the models belong to an instance that the loop
    // destroys. Storing the same text again for each case keeps one case's reset from reaching the
    // next.
    const std::string text = InvestmentManager::ToJson(models);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        auto at = engine::Format::ParseDate(c.now, "yyyy-MM-dd'T'HH:mm:ss");
        ASSERT_TRUE(at);
        // FromLocal gives seconds and SetFixed takes milliseconds. The clock and the settings must
        // both be in place before the next Instance() call, since that is when the count is loaded
        // and judged.
        engine::Clock::SetFixed(engine::Clock::FromLocal(*at) * 1000);
        engine::Settings::SetString(InvestmentManager::InvestmentDataKey, text);
        InvestmentManager::DestroyInstance();
        EXPECT_EQ(InvestmentManager::Instance().investmentModels[0]->getCount, c.count);
    }
}

TEST_F(InvestmentsTest, AnUnreadableStoreIsKeptAsideAndAFreshListComesFromTheTable) {
    const std::string valid = InvestmentManager::ToJson(InvestmentManager::Instance().investmentModels);
    // Each damaged list starts from the valid text and breaks one row in one way: a wrong type, an
    // unreadable date or a missing part. One bad row is enough to reject the whole store.
    nlohmann::json wrongType = nlohmann::json::parse(valid);
    wrongType[1]["getCount"] = "two";
    nlohmann::json badDate = nlohmann::json::parse(valid);
    badDate[2]["endTime"] = "soon";
    nlohmann::json noRow = nlohmann::json::parse(valid);
    noRow[3].erase("data");
    // The first text is no JSON at all, and the second is valid JSON but an object instead of a
    // list.
    const std::string cases[] = {"{broken", "{}", wrongType.dump(), badDate.dump(), noRow.dump()};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        // Without this the backup left by the previous case could be mistaken for one made now.
        // The log is cleared for the same reason, before Instance() runs the load.
        engine::Settings::DeleteKey(InvestmentManager::InvestmentDataBackupKey);
        engine::Settings::SetString(InvestmentManager::InvestmentDataKey, text);
        InvestmentManager::DestroyInstance();
        h->Logs().Clear();
        EXPECT_EQ(InvestmentManager::Instance().investmentModels.size(), 7u);
        EXPECT_EQ(engine::Settings::GetString(InvestmentManager::InvestmentDataBackupKey), text);
        EXPECT_FALSE(engine::Settings::HasKey(InvestmentManager::InvestmentDataKey));
        EXPECT_TRUE(h->Logs().Contains("the stored investments cannot be read"));
    }
    // The round trip keeps everything, the never-invested times and the missing payment included.
    auto back = InvestmentManager::FromJson(valid);
    ASSERT_TRUE(back);
    // Comparing the texts rather than selected fields catches any value that is dropped or changed
    // on the way, nulls included.
    EXPECT_EQ(InvestmentManager::ToJson(*back), valid);
}

TEST_F(InvestmentsTest, DurationTextsAndStates) {
    // Durations are cut down to whole units of the largest that fits: 5400 seconds is 1.5 hours
    // and reads 1小时, while 59 seconds reads 0分钟. 3600 and 86400 sit exactly on the change of unit.
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{5400, "1小时"}, {86400, "1天"}, {1800, "30分钟"}, {59, "0分钟"}, {3600, "1小时"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        game::InvestmentData row;
        row.id = 10099;
        row.time = c.seconds;
        EXPECT_EQ(InvestmentModel(row).GetTimeString(), c.text);
        // A model built from a table row alone has no investment running, so its style is None
        // whatever the duration.
        EXPECT_EQ(InvestmentModel(row).GetDateStyle(), game::DateStyle::None);
    }
}

// A ready return declined by the dialog's close control or by the back key: nothing is paid and the
// return stays ready for the next visit.
TEST_F(InvestmentsTest, ADeclinedReturnStaysReady) {
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    Coins() = ShopBasePrice() * 10;
    TapRow(Row(list, 1), false);
    engine::Clock::Advance(1800 * 1000);
    h->Step(1.1);
    ASSERT_EQ(Row(list, 1)->butonText->GetText(), "领取");
    // Both ways out act on the same ready return, so the second pass also shows that the first one
    // left it collectable.
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "the back key" : "the close control");
        // The records are cleared in each pass, so exactly one close and no button press must come
        // from this pass.
        PlatformRecord::Clear();
        TapRow(Row(list, 1), false);
        ASSERT_TRUE(Showing("InvestmentRewardAlertUI"));
        const BigInteger coins = Coins();
        if (backKey) {
            h->Back();
            h->Step(0.5);
        } else {
            TapIn(std::string(kReturn) + "BtnClose");
        }
        EXPECT_FALSE(Showing("InvestmentRewardAlertUI"));
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Usage("Invest_Get_Pop_Close").size(), 1u);
        EXPECT_TRUE(Usage("Invest_Get_Pop_Btn").empty());
        EXPECT_TRUE(Stored()[1]["investmenting"].get<bool>());
        EXPECT_TRUE(InvestmentManager::Instance().HasInvestGet());
        EXPECT_EQ(Row(list, 1)->butonText->GetText(), "领取");
    }
}

// With no worker on sale to price it by, an investment tells the player so and takes nothing.
TEST_F(InvestmentsTest, WithoutAShopPriceTheInvestmentSaysWhy) {
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    Coins() = BigInteger(1000000);
    // The shop is emptied only after the list has opened, so the price disappears between showing
    // the row and tapping it. The large balance rules out lack of coins as the reason for the
    // refusal.
    game::WorkShopManager::Instance().ShopItems = std::make_shared<game::ShopItemList>();
    TapRow(Row(list, 1), false);
    EXPECT_EQ(LastToast(), InvestmentManager::NO_PRICE_TOAST);
    EXPECT_EQ(Coins(), BigInteger(1000000));
    EXPECT_FALSE(engine::Settings::HasKey(InvestmentManager::InvestmentDataKey));
}

}  // namespace
}  // namespace side_rewards
