/*
 * Checks what the player gets for merging two top-level workers: a fu-cat or the worker's price in
 * coins, shown in a result dialog. OnMergeMaxCashProfit asks the server for a draw, and the answer
 * decides the caches, the coins and which parts of the dialog are visible. The tests fix the draw
 * through next_prize in the account or through a scripted error, or open the dialog directly
 * without a draw. Settle covers the server calls, and a further Step gives the dialog time to open
 * or close before it is read.
 */
#include "engine/ui/Image.h"
#include "game/cash/BuildGameCashProfitUI.h"
#include "game/cash/CashProfitDialogs.h"
#include "game/cash/CashProfitMainPage.h"
#include "game/common/CurrencyManager.h"
#include "game/merge/MergeGameLogic.h"
#include "game/merge/WorkShopManager.h"
#include "tests/cash_profit/CashProfitFixture.h"

namespace cashprofit {
namespace {

using game::BigInteger;
using game::CashProfitMergeResultAleartUI;

class FuCatTest : public CashProfitTest {
protected:
    static BigInteger Coins() { return game::BuildGameLogic::Instance().currency.coins; }
    // Null when the dialog is not in the window cache or has another type, so callers assert on it
    // before use.
    static CashProfitMergeResultAleartUI* Result() {
        return Window<CashProfitMergeResultAleartUI>(CashProfitMergeResultAleartUI::DialogId);
    }
};

// Two workers of the top level merged on the board: the draw's prize decides what the player gets.
TEST_F(FuCatTest, ATopLevelMergeGivesAFuCatOrTheWorkersCoins) {
    Boot();
    auto& board = game::MergeGameLogic::Instance();
    const int top = board.maxWorkerLevel;
    // A worker's item id is 10000 plus its level, so level 50 gives 10050.
    const int topId = 10000 + top;
    const BigInteger price = game::WorkShopManager::Instance().GetBasePrice(top);
    // One draw and its expected outcome: worker selects the fu-cat layout of the dialog, paid says
    // whether the price is added to the coins. A failed draw must look and pay like a coin prize,
    // so the player does not lose the merged workers for nothing.
    struct Case {
        const char* name;
        Json prize;  // the server's next prize; null: the request fails
        bool worker;
        bool paid;
    };
    const std::vector<Case> cases = {
        {"fu-cat", {{"kind", "cat"}, {"award_type", "ma"}}, true, false},
        {"coins", {{"kind", "coin"}, {"award_type", "coin"}}, false, true},
        {"failed draw", nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.prize.is_null())
            server().ScriptNext(sim::server::kProfitCompoundPath, sim::server::Answer::Error(5000, "busy"));
        else
            Account([&](Json&, Json& p) { p["next_prize"] = c.prize; });
        // Read anew for each case, since the coins paid in one case stay in the balance for the
        // next.
        const BigInteger before = Coins();
        board.OnMergeMaxCashProfit(topId);
        ASSERT_TRUE(Settle());
        h->Step(0.3);
        auto* result = Result();
        ASSERT_TRUE(result && result->windowShowing);
        // The two layouts exclude each other: a fu-cat shows the worker's picture and the go-to
        // button, coins show the money and the confirm button.
        EXPECT_EQ(result->workerImage->Owner()->ActiveSelf(), c.worker);
        EXPECT_EQ(result->moneyGo->ActiveSelf(), !c.worker);
        EXPECT_EQ(result->gotoBtn->Owner()->ActiveSelf(), c.worker);
        EXPECT_EQ(result->confirmBtn->Owner()->ActiveSelf(), !c.worker);
        EXPECT_TRUE(result->cashProfit->Owner()->ActiveSelf()) << "a top-level merge shows the progress";
        if (c.worker) {
            EXPECT_EQ(result->titleText->GetText(), "恭喜获得分红工人");
            EXPECT_EQ(result->tipText->GetText(), "马工");
            EXPECT_EQ(result->workerImage->GetSprite(), result->cashProfitSpriteDic["ma"]);
            EXPECT_EQ(LastPairs("MoneyBuild_Worker_Pop_Show"),
                      (std::vector<std::pair<std::string, std::string>>{
                          {"type", "worker"}, {"worker", "ma"}, {"level", "50"}}));
        } else {
            EXPECT_EQ(result->titleText->GetText(), "恭喜获得金币奖励");
            EXPECT_EQ(result->tipText->GetText(), "恭喜获得<color=#fa471b><size=40><b>" +
                                                      game::CurrencyManager::GetSuffix(price) +
                                                      "</b></size></color>金币");
        }
        EXPECT_EQ(Coins() - before, c.paid ? price : BigInteger(0));
        if (c.worker) {
            // The draw must also have updated the cached list, where "ma" goes to 1 on its first
            // win.
            auto cats = cat().cashProfitFuCats();
            ASSERT_TRUE(cats);
            EXPECT_EQ(
                std::find_if(cats->begin(), cats->end(), [](auto& x) { return x.cat_type == "ma"; })->get_num,
                1);
        }
        h->Step(1.5);
        // The start-up task's 300 progress reads as 3.00%, so 100 points make one percent. A draw
        // does not move it, and the text is the same in all three cases.
        EXPECT_EQ(result->cashProfit->titleText->GetText(), "3.00%");
        // Closed before the next case, or a dialog left open could pass for the new result.
        ui().CloseDialog(CashProfitMergeResultAleartUI::DialogId);
        h->Step(0.3);
    }

    // A prize of an unknown kind pays and shows nothing.
    Account([](Json&, Json& p) { p["next_prize"] = {{"kind", "gem"}, {"award_type", "x"}}; });
    const BigInteger before = Coins();
    board.OnMergeMaxCashProfit(topId);
    ASSERT_TRUE(Settle());
    h->Step(0.3);
    EXPECT_FALSE(Showing(CashProfitMergeResultAleartUI::DialogId));
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(h->Logs().Contains("unknown prize kind \"gem\""));
}

// Two top-level merges in one moment: the second waits for the first's draw, and each gets its own.
TEST_F(FuCatTest, EveryTopLevelMergeGetsItsOwnDraw) {
    Boot();
    auto& board = game::MergeGameLogic::Instance();
    const int topId = 10000 + board.maxWorkerLevel;
    const BigInteger price = game::WorkShopManager::Instance().GetBasePrice(board.maxWorkerLevel);
    // The counter may be absent before the first draw, hence the default of 0.
    const int draws = AccountState()["profit_cat"].value("draws", 0);
    server().ClearRequests();
    const BigInteger before = Coins();
    // No frame runs between the two calls, so the second merge arrives while the first draw is
    // still pending. Were it dropped or given the same answer, the request and draw counts below
    // would not rise by two.
    board.OnMergeMaxCashProfit(topId);
    board.OnMergeMaxCashProfit(topId);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(sim::server::kProfitCompoundPath), 2u);
    EXPECT_EQ(AccountState()["profit_cat"]["draws"], draws + 2);
    // One of two alternating draws is coins, so exactly one price is paid whichever kind comes
    // first.
    EXPECT_EQ(Coins() - before, price) << "the server's draws alternate a fu-cat and coins";
}

TEST_F(FuCatTest, AFuCatResultLeadsToTheMainPageAndALevelFourResultHidesTheProgress) {
    Boot();
    CashProfitMergeResultAleartUI::ShowCashProfitMergeResult(false, "coin", 0, "1.2K", 4);
    h->Step(0.3);
    // This pointer is used again after the dialog is closed and reopened, so the test relies on
    // the window object being kept between showings.
    auto* result = Result();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->cashProfit->Owner()->ActiveSelf());
    // A coin result reports no "worker" pair, unlike the fu-cat result.
    EXPECT_EQ(LastPairs("MoneyBuild_Worker_Pop_Show"),
              (std::vector<std::pair<std::string, std::string>>{{"type", "coin"}, {"level", "4"}}));
    ui().CloseDialog(CashProfitMergeResultAleartUI::DialogId);
    h->Step(0.3);

    // Sets just the client's cache, before the dialog opens, so that the progress has a known
    // value: 5000 points read as 50.00%.
    cat().SetUserExpCache(5000);
    CashProfitMergeResultAleartUI::ShowCashProfitMergeResult(true, "xu", 0, "1.2K", 50);
    h->Step(1.6);
    EXPECT_TRUE(result->cashProfit->Owner()->ActiveSelf());
    EXPECT_EQ(result->cashProfit->titleText->GetText(), "50.00%");
    // One press must do three things: close the result, open the main page and report "result" as
    // the source of the visit.
    result->gotoBtn->Press();
    h->Step(0.3);
    EXPECT_FALSE(Showing(CashProfitMergeResultAleartUI::DialogId));
    EXPECT_TRUE(Showing(game::CashProfitMainPage::DialogId));
    EXPECT_EQ(LastPairs("MoneyBuild_Enter_Click"),
              (std::vector<std::pair<std::string, std::string>>{{"source", "result"}}));
}

}  // namespace
}  // namespace cashprofit
