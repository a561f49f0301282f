// The rich list in the running game: its order, overtaking a rival across a restart, and buying rivals
// through its dialogs.

#include <algorithm>

#include "engine/io/Settings.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/common/CurrencyManager.h"
#include "game/features/Ranking.h"
#include "game/features/RankingBuyedRewardResultAlertUI.h"
#include "game/features/RankingChangeAlertUI.h"
#include "game/features/RankingDialogNew.h"
#include "game/features/RankingItemUINew.h"
#include "game/framework/StaticDataManager.h"
#include "game/tower/BuildGame.h"
#include "game/tower/GameManager.h"
#include "tests/side_features/SideFeaturesFixture.h"

namespace side {
namespace {

using game::RankingDialogNew;
using game::RankingItem;
using game::RankingItemUINew;
using game::RankRewardType;

// Opens the rich list from the main screen, taps its rows and dialogs, and compares what they show
// with the ranking held by BuildGameLogic. The player's place follows from the lifetime coins in
// currency.total, while purchases depend on the spendable currency.coins, so the cases move the
// two separately. Places count from 1 and row indexes from 0. Restarts are preceded by a save
// where progress has to survive, and the ranking is then read again from the started game.
const std::string kList = RankingDialogNew::DialogId;
const std::string kBuy = game::RankingBuyedRewardResultAlertUI::DialogId;
const std::string kChange = game::RankingChangeAlertUI::DialogId;

class RichListTest : public SideFeaturesTest {
protected:
    // Filled in the constructor because StartWithTower hands `ab` to the script before the game
    // starts.
    RichListTest() { ab["share_location"] = "0"; }

    static game::Ranking& List() { return BuildGameLogic::Instance().ranking; }
    static RankingDialogNew* Dialog() { return Window<RankingDialogNew>(kList); }
    void OpenFromMainScreen() {
        h->Tap("Canvas/MainUI/BottomBar/RankingMainButton");
        h->Step(0.4);
        ASSERT_TRUE(Showing(kList));
    }
    // The list's row of the rival `id`.
    static RankingItemUINew* Row(int id) {
        // Searches by id, since a rival's index changes with the order of the list. Null when no
        // row carries the id, which Unfold reports as a failure.
        for (auto& row : Dialog()->rankingItems)
            if (row && row->data && row->data->id == id) return row.Get();
        return nullptr;
    }
    // Scrolls the row into view and taps its top part.
    void Unfold(RankingItemUINew* row) {
        ASSERT_NE(row, nullptr);
        // Sort counts from 1 and the scroll index from 0, so the rival at place 4 is scrolled to
        // with 3.
        Dialog()->ScrollToIdxVertical(row->data->sort - 1);
        // One frame lets the new scroll position take effect before the tap point is worked out
        // from the row's place on screen.
        h->Frames(1);
        // A row may still be open from an earlier step, as when two cases in succession pick the
        // same rival; it is then left as it is.
        if (!row->isFold) return;
        TapAt(row->Owner()->FindChild("Top"));
        ASSERT_FALSE(row->isFold);
    }
    // Lifetime and spendable coins so that the player stands just above the rival at `place`.
    static void StandAbove(int place) {
        auto& rows = List().GetRanking();
        // One coin more than the rival. If he owns 1000 and the lifetime total is 400, 601 coins
        // are added and the total becomes 1001. The player must start below that target.
        BigInteger target = rows[static_cast<size_t>(place - 1)]->GetAmount() + 1;
        BuildGameLogic& tower = BuildGameLogic::Instance();
        tower.currency.AddCoins(target - tower.currency.total);
    }
    // The first rival of that type below the player, not bought.
    static std::shared_ptr<RankingItem> Below(RankRewardType type) {
        // A larger sort is a lower place: with the player at 2, only rivals from 3 on qualify.
        // Returns null when none is left.
        for (const auto& item : List().ranking)
            if (!item->isMe && item->rewardType == type && !item->isBuyed && item->sort > List().MyRank())
                return item;
        return nullptr;
    }
};

TEST_F(RichListTest, TheListIsSortedByWealthAndAPassedRivalIsCelebratedAndKeptAcrossARestart) {
    StartWithTower(3, false);
    CloseAll();
    OpenFromMainScreen();
    EXPECT_EQ(test::Usage("Ranking_Homepage_Click").size(), 1u);
    auto show = test::LastUsage("Ranking_Pop_Show");
    EXPECT_EQ(Pair(show, "source"), "main");
    EXPECT_EQ(Pair(show, "rank"), std::to_string(List().MyRank()));
    EXPECT_EQ(Pair(show, "buy"), "False");

    RankingDialogNew* list = Dialog();
    const size_t n = list->rankingItems.size();
    // rankData holds the rivals alone; the extra row is the player.
    ASSERT_EQ(n, List().rankData.size() + 1);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        RankingItemUINew* row = list->rankingItems[i].Get();
        EXPECT_EQ(row->data->sort, static_cast<int>(i) + 1);
        if (i + 1 < n) {
            EXPECT_GE(row->data->GetAmount(), list->rankingItems[i + 1]->data->GetAmount());
        }
        // The first three rows carry an image for their place; from index 3 on the place is
        // written as text, starting with "4".
        EXPECT_EQ(row->imgRanking->Owner()->ActiveSelf(), i < 3);
        if (i >= 3) {
            EXPECT_EQ(row->txtRanking->GetText(), std::to_string(i + 1));
        }
        EXPECT_EQ(row->txtAmount->GetText(), game::CurrencyManager::GetSuffix(row->data->GetAmount()));
    }
    ASSERT_FALSE(list->rankingItems.empty());
    EXPECT_TRUE(list->rankingItems.back()->data->isMe) << "a new player is last";
    EXPECT_EQ(list->myRank->txtRanking->GetText(), std::to_string(n)) << "the player has a floor";
    TapIn(kList, "Panel/BtnClose");
    h->Step(0.4);
    EXPECT_EQ(Pair(test::LastUsage("Ranking_Pop_Close"), "type"), "btn");

    // Passing the last rival: within the 5 s update the congratulation opens.
    const std::string passedName = List().GetRanking()[n - 2]->name;
    // With 10 rows this is place 9, whose holder sits at index 8, the rival just above the player.
    StandAbove(static_cast<int>(n) - 1);
    ASSERT_TRUE(test::RunUntil(
        *h, [] { return UI().IsWindowShowing(kChange); }, 10));
    h->Step(0.3);
    const int place = static_cast<int>(n) - 1;
    EXPECT_EQ(List().MyRank(), place);
    EXPECT_EQ(TextOf(kChange, "Panel/Title"), "恭喜进入富豪榜" + std::to_string(place) + "名！");
    EXPECT_EQ(Pair(test::LastUsage("Ranking_Change_Show"), "rank"), std::to_string(place));
    // The best place is stored in the settings, which is how it can outlast the restart below.
    EXPECT_EQ(engine::Settings::GetInt(List().CurrentMyMinRankKey, 0), place);

    // "check" opens the list at the row below the player, unfolded.
    TapIn(kChange, "Panel/CheckBtn");
    h->Step(0.5);
    ASSERT_TRUE(Showing(kList));
    EXPECT_EQ(Pair(test::LastUsage("Ranking_Pop_Show"), "source"), "dialog");
    ASSERT_EQ(Dialog()->rankingItems.size(), n);
    // The player's place used as an index gives the next row down: at place 9, index 9 is the
    // tenth row, now held by the passed rival.
    RankingItemUINew* below = Dialog()->rankingItems[static_cast<size_t>(place)].Get();
    EXPECT_EQ(below->data->name, passedName);
    EXPECT_FALSE(below->isFold);
    EXPECT_EQ(Dialog()->lastFoldItem.Get(), below);
    const float step = Dialog()->rankingContent->spacing + RankingItemUINew::kFoldedHeight;
    // The offset is the index times the step, capped at the last row. With 10 rows and a step of
    // 100, index 3 gives 300, while index 10 gives 900 instead of 1000.
    for (int idx : {0, 3, place, static_cast<int>(n)}) {
        Dialog()->ScrollToIdxVertical(idx);
        EXPECT_FLOAT_EQ(Dialog()->rankingContent->Owner()->GetTransform()->LocalPosition().y,
                        std::min(static_cast<float>(idx) * step, static_cast<float>(n) * step - step))
            << idx;
    }
    h->Back();
    h->Step(0.4);
    EXPECT_EQ(Pair(test::LastUsage("Ranking_Pop_Close"), "type"), "sys");

    // A restart: the rivals grew by 5 %, the list is sorted again, the best place stays.
    std::vector<BigInteger> before;
    // The amounts are copied because the restart replaces the list they come from.
    for (const auto& item : List().rankData) before.push_back(item->GetAmount());
    BuildGameLogic::Instance().SaveGame(true);
    h->Restart(0);
    StartGame();
    CloseAll();
    ASSERT_EQ(List().rankData.size(), before.size());
    // Rivals keep their order in rankData, so they can be compared by index. The game's own
    // AddPercentTo is used so that rounding agrees.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(List().rankData[i]->GetAmount(), RankingItem::AddPercentTo(before[i], 0.05f));
    const auto& rows = List().GetRanking();
    for (size_t i = 0; i + 1 < rows.size(); ++i) EXPECT_GE(rows[i]->GetAmount(), rows[i + 1]->GetAmount());
    // Growth can lift a passed rival above the player again, for example from 1000 to 1050 against
    // 1001. The best place does not follow such a drop, and no new congratulation may open.
    EXPECT_EQ(List().minRank, place);
    // The expected place is worked out independently: two strictly richer rivals put the player
    // third.
    int richer = 0;
    for (const auto& item : List().rankData)
        richer += item->GetAmount() > BuildGameLogic::Instance().currency.total;
    EXPECT_EQ(List().MyRank(), richer + 1);
    EXPECT_FALSE(Showing(kChange));
}

TEST_F(RichListTest, AnUnreadableStoredListIsKeptAsideAndAFreshOneShown) {
    StartWithTower(1, false);
    CloseAll();
    h->Restart(0);
    const std::string damaged = R"([{"id":2001,"amount":"12,5"}])";
    // Written between the restart and StartGame, so that the starting game finds the damaged text
    // when it loads the list.
    engine::Settings::SetString(game::Ranking::RANKING_DATA_KEY, damaged);
    StartGame();
    CloseAll();
    EXPECT_EQ(engine::Settings::GetString(game::Ranking::RANKING_DATA_BACKUP_KEY), damaged);
    EXPECT_TRUE(h->Logs().Contains("the stored rich list cannot be read"));
    const size_t rows = game::StaticDataManager::Instance().getDict<game::RankingData>()->Count();
    // The fresh list has one rival for each row of the static table.
    EXPECT_EQ(List().rankData.size(), rows);
    OpenFromMainScreen();
    EXPECT_EQ(Dialog()->rankingItems.size(), rows + 1);
}

// With no floor at all the player's own line shows a fixed text in place of a number.
TEST_F(RichListTest, ANewPlayerWithoutAFloorIsNotRanked) {
    StartWithTower(0, false);
    CloseAll();
    OpenFromMainScreen();
    EXPECT_EQ(Dialog()->myRank->txtRanking->GetText(), game::GameManager::GetString(10016).value());
    EXPECT_EQ(Dialog()->myRank->txtRanking->FontSize(), 15);
}

TEST_F(RichListTest, BuyingARivalThroughItsDialogsPaysWhatTheResultDialogAnnounces) {
    StartWithTower(3, false);
    CloseAll();
    game::BuildGame* scene = game::BuildGame::Instance();
    // Place 2 leaves one rival above the player, who cannot be bought, and the others below him,
    // who can.
    StandAbove(2);
    // Called directly so the new place counts at once, without waiting for the periodic update.
    List().UpdateRanking(false);
    h->Step(0.5);
    CloseAll();  // the congratulation on place 2
    OpenFromMainScreen();
    BuildGameLogic& tower = BuildGameLogic::Instance();

    // Above the player: no price, no purchase.
    RankingItemUINew* first = Row(List().GetRanking()[0]->id);
    Unfold(first);
    EXPECT_EQ(first->moneyText->GetText(), "???");
    EXPECT_FALSE(first->redDot->ActiveSelf());
    TapAt(first->buyButton->Owner());
    EXPECT_EQ(test::LastToast(), "排名超过他就可以收购啦");
    EXPECT_EQ(Pair(test::LastUsage("Ranking_Pop_Detail_Buy"), "buy"), "False");

    // A money rival below: its price shows, and buying it pays GetReward().
    auto money = Below(RankRewardType::Money);
    ASSERT_TRUE(money);
    RankingItemUINew* row = Row(money->id);
    Unfold(row);
    EXPECT_TRUE(first->isFold) << "unfolding another row folds the first";
    EXPECT_FALSE(first->bottomView->ActiveSelf());
    EXPECT_EQ(row->moneyText->GetText(), game::CurrencyManager::GetSuffix(money->GetSpend()));
    EXPECT_TRUE(row->redDot->ActiveSelf());
    TapAt(row->buyButton->Owner());
    h->Step(0.4);
    ASSERT_TRUE(Showing(kBuy));
    EXPECT_EQ(Pair(test::LastUsage("Ranking_Pop_Detail_Buy"), "buy"), "True");
    EXPECT_EQ(TextOf(kBuy, "Panel/Tip"),
              "恭喜获得资金" + game::CurrencyManager::GetSuffix(money->GetReward()));
    // Income is held back from here on, because the coin checks below compare exact balances.
    scene->timer_building_update = -1e6f;
    // Read while the offer is open, so the check covers the confirmation alone: 1000 coins and a
    // reward of 500 must give 1500, with no separate deduction.
    BigInteger coins = Coins();
    TapIn(kBuy, "Panel/ConfirmBtn");
    h->Step(0.4);
    EXPECT_FALSE(Showing(kBuy));
    EXPECT_EQ(Coins(), coins + money->GetReward());
    EXPECT_TRUE(money->isBuyed);
    EXPECT_TRUE(row->buyedImage->ActiveSelf());
    EXPECT_FALSE(row->buyButton->Interactable());

    // Rivals whose reward cannot be paid now, or whose price was spent elsewhere after the offer, stay
    // unbought and cost nothing.
    BigInteger kept;
    auto spendAll = [&kept] {  // one coin left
        kept = Coins();
        BuildGameLogic::Instance().currency.SubCoins(kept - 1);
    };
    // Writes the balance directly, since AddCoins would also raise the lifetime total and could
    // move the player's place.
    auto giveBack = [&kept] { BuildGameLogic::Instance().currency.coins = kept; };
    struct Case {
        const char* what;
        RankRewardType type;
        // spoil runs once the offer is open and mend after the checks, so each case starts from
        // the same state.
        std::function<void()> spoil, mend;
        const char* log;
        const char* toast = nullptr;
    } cases[] = {
        {"a building rival's price spent elsewhere", RankRewardType::Building, spendAll, giveBack, nullptr,
         "资金不足，赶快去修楼赚钱吧"},
        {"a worker rival's price spent elsewhere", RankRewardType::Worker, spendAll, giveBack, nullptr,
         "资金不足，赶快去修楼赚钱吧"},
        {"a worker level the shop has not", RankRewardType::Worker,
         [] { game::MergeGameLogic::Instance().data.DiscoverLevel = 999; },
         [] { game::MergeGameLogic::Instance().data.DiscoverLevel = 1; }, "there is no worker of level 999"},
        {"no floor in business", RankRewardType::Building,
         [] {
             for (auto& f : BuildGameLogic::Instance().data->Floors)
                 f->status = game::BuildingStatus::UnderConstuction;
         },
         [] {
             // The tower was started with every floor in business, so setting them all back
             // restores it.
             for (auto& f : BuildGameLogic::Instance().data->Floors)
                 f->status = game::BuildingStatus::InBusiness;
         },
         "no floor is in business"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed purchase leaves the rival unbought, so a later case of the same type can pick
        // him again.
        auto rival = Below(c.type);
        ASSERT_TRUE(rival);
        Unfold(Row(rival->id));
        TapAt(Row(rival->id)->buyButton->Owner());
        h->Step(0.4);
        ASSERT_TRUE(Showing(kBuy));
        // Must come after the dialog has opened: with too few coins beforehand, the tap on the buy
        // button gives only a toast and there is no offer to confirm.
        c.spoil();
        // Read after spoil, so the coins it spent do not count as a cost of the purchase.
        coins = Coins();
        TapIn(kBuy, "Panel/ConfirmBtn");
        h->Step(0.4);
        EXPECT_FALSE(rival->isBuyed);
        EXPECT_EQ(Coins(), coins);
        if (c.log) {
            EXPECT_TRUE(h->Logs().Contains(c.log));
        }
        if (c.toast) {
            EXPECT_EQ(test::LastToast(), c.toast);
        }
        c.mend();
    }

    // Not enough coins: the toast, no dialog.
    tower.currency.SubCoins(Coins());
    auto building = Below(RankRewardType::Building);
    Unfold(Row(building->id));
    TapAt(Row(building->id)->buyButton->Owner());
    EXPECT_EQ(test::LastToast(), "资金不足，赶快去修楼赚钱吧");
    EXPECT_FALSE(Showing(kBuy));

    // The purchase is kept.
    tower.SaveGame(true);
    h->Restart(0);
    StartGame();
    // Only the money rival was bought; a count above 1 would mean a refused purchase had been
    // recorded.
    int bought = 0;
    for (const auto& item : List().rankData) bought += item->isBuyed;
    EXPECT_EQ(bought, 1);
}

}  // namespace
}  // namespace side
