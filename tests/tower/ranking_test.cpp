/*
 * Checks the rich list, in which the player is ranked among rivals from a static table and can buy
 * them. The app start event builds or loads the list and grows the rivals' amounts, UpdateRanking
 * moves the player as coins come in, and UpdateAcquisitionState buys a rival and pays its reward.
 * The fixture listens for rank events and collects the reported places in one vector, which the
 * tests compare with the list. Restarts are played by ResetModels followed by a second app start.
 */
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/Ranking.h"
#include "game/features/RankingEventArgs.h"
#include "game/framework/StaticDataManager.h"
#include "tests/tower/TowerFixture.h"

namespace tower_test {
namespace {

using game::BigInteger;
using game::RankingItem;
using game::RankRewardType;

class RankingTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        // The listener stays registered across ResetModels: the restart test below still receives
        // the place of its second start.
        game::EventManager::Instance().AddEventListener(
            game::BuildGameDefine::EVEENT_RANK_UPDATED,
            [this](const game::EventArgs* args) {
                if (auto* e = game::EventArgs::As<game::RankingEventArgs>(args))
                    places.push_back(e->rankingIdx);
            },
            this);
    }
    // Fetched anew on each call, so after ResetModels it gives the list of the new tower; a
    // reference taken before must not be used then.
    static game::Ranking& List() { return Tower().ranking; }
    // "App:Start" as the game lifecycle sends it.
    static void AppStart() {
        // The tower is brought up before the event goes out, so that its list is there to react,
        // also right after ResetModels.
        Tower();
        game::EventManager::Instance().DispatchEvent(game::BuildGameDefine::EVEENT_APP_START);
    }
    static size_t TableRows() {
        return game::StaticDataManager::Instance().getDict<game::RankingData>()->Count();
    }
    std::vector<int> places;
};

// Percentages divide by 100 first and multiply afterwards, which drops the last two digits: 1999 +
// 5 % is 1999 + 19 x 5 = 2094, where multiplying first would give 2098. The price is 123 x 50 =
// 6150, and the reward is a share of that price, not of the amount: 61 x 29 = 1769.
TEST_F(RankingTest, BigIntegerRulesOfGrowthPriceAndReward) {
    EXPECT_EQ(RankingItem::AddPercentTo(BigInteger(1999), 0.05f), BigInteger(2094));
    auto row = std::make_shared<game::RankingData>();
    row->amount = "12345";
    row->spend = 0.5f;
    row->reward = 0.29f;
    row->rewardType = "Money";
    RankingItem item(row, 1);
    EXPECT_EQ(item.GetSpend(), BigInteger(6150));
    EXPECT_EQ(item.GetReward(), BigInteger(61 * 29)) << "0.29 is 29 percent, whatever its float error";
    item.AddAmount(0.05f);
    EXPECT_EQ(item.amount, "12960");
    struct Case {
        float fraction;
        int percent;
    } cases[] = {{0.05f, 5}, {0.29f, 29}, {0.57f, 57}, {0.1f, 10}, {1.5f, 150}, {0.999f, 99}, {0, 0}};
    // Percent forgives the float error of 0.29 and 0.57 but does not round up: 0.999 is 99, not
    // 100.
    for (const auto& c : cases) EXPECT_EQ(RankingItem::Percent(c.fraction), c.percent) << c.fraction;
    EXPECT_EQ(RankingItem::GetTypeUsageName(RankRewardType::Worker), "worker");
    EXPECT_EQ(RankingItem::GetTypeUsageName(static_cast<RankRewardType>(7)), "land");
}

TEST_F(RankingTest, FirstStartBuildsTheListFromTheTableAndReportsThePlace) {
    game::Ranking& list = List();
    AppStart();
    ASSERT_TRUE(engine::Settings::HasKey(game::Ranking::RANKING_DATA_KEY));
    ASSERT_EQ(list.rankData.size(), TableRows());
    // rankData holds the rivals, ranking holds the rivals and the player, hence one more.
    ASSERT_EQ(list.ranking.size(), TableRows() + 1);
    // A new player (50000 coins) is last; the list was grown by 5 % once.
    EXPECT_EQ(list.MyRank(), static_cast<int>(TableRows()) + 1);
    EXPECT_EQ(places, (std::vector<int>{list.MyRank()}));
    auto first = game::StaticDataManager::Instance().getDictData<game::RankingData>(list.rankData[0]->id);
    EXPECT_EQ(list.rankData[0]->GetAmount(),
              RankingItem::AddPercentTo(BigInteger::Parse(first->amount), 0.05f));
    EXPECT_EQ(list.myRank->name, "我自己");
    EXPECT_EQ(list.myRank->avatar, "avatar_00");
    EXPECT_EQ(list.GetRankingMyNext(), nullptr) << "the player is last";
    // The stored place counts from 0, while MyRank counts from 1.
    EXPECT_EQ(engine::Settings::GetInt(game::Ranking::MY_RANK_KEY, -1), list.MyRank() - 1);

    // The next start reads the stored list (with its growth) and grows it once more.
    std::string stored = engine::Settings::GetString(game::Ranking::RANKING_DATA_KEY);
    ResetModels();
    // Cleared so that the count below covers the second start alone.
    places.clear();
    AppStart();
    // Growth compounds on the stored amount: 10000 becomes 10500 at the first start and 11025 at
    // the second.
    BigInteger grown = RankingItem::AddPercentTo(BigInteger::Parse(first->amount), 0.05f);
    EXPECT_EQ(List().rankData[0]->GetAmount(), RankingItem::AddPercentTo(grown, 0.05f));
    EXPECT_EQ(List().rankData[0]->ranking->wealth, first->wealth) << "the row is stored with the item";
    EXPECT_EQ(places.size(), 1u) << "a loaded list starts at place 1 and reports the real place";
}

// The asserts inside the loop are fatal, so the test stops at the first step that breaks a rule
// instead of repeating the failure up to 400 times.
TEST_F(RankingTest, SeededRandomClimbKeepsTheListSortedAndAnnouncesEachNewPlace) {
    game::Ranking& list = List();
    AppStart();
    BuildGameLogic& tower = Tower();
    int best = list.minRank;
    std::vector<int> announced;
    for (int step = 0; step < 400; ++step) {
        // Coins earned in this step: from a trickle to a jump of several places.
        int digits = engine::Random::Range(1, 17);
        BigInteger earned = BigInteger::Pow(10, digits) * engine::Random::Range(1, 10);
        tower.currency.AddCoins(earned);
        // Both values are taken after the coins are added but before the update, so a new event or
        // place can come from UpdateRanking alone.
        size_t before = places.size();
        int oldPlace = list.MyRank();
        list.UpdateRanking(false);

        const auto& rows = list.ranking;
        for (size_t i = 0; i < rows.size(); ++i) {
            // sort is the 1-based place and has to be renumbered with each move; amounts may be
            // equal but must not rise down the list.
            ASSERT_EQ(rows[i]->sort, static_cast<int>(i) + 1);
            if (i > 0) {
                ASSERT_GE(rows[i - 1]->GetAmount(), rows[i]->GetAmount());
            }
        }
        // The index and the pointer must name the same row, or the list would show the player in
        // one place and report another.
        ASSERT_EQ(rows[list.myRankIdx], list.myRank);
        // The player is ranked by total, not by coins, which purchases reduce.
        ASSERT_EQ(list.myRank->GetAmount(), tower.currency.total);
        if (list.MyRank() != oldPlace) {
            // A jump over several rivals still sends one event, with the final place; an unchanged
            // place sends none.
            ASSERT_EQ(places.size(), before + 1);
            ASSERT_EQ(places.back(), list.MyRank());
            ASSERT_LT(list.MyRank(), oldPlace) << "coins only rise";
        } else {
            ASSERT_EQ(places.size(), before);
        }
        // The call also records the new best place. With a best of 12 and a climb to 9 it returns
        // true here and false when asked again below.
        bool up = list.IsRankIndexUp();
        ASSERT_EQ(up, list.MyRank() < best);
        if (up) {
            best = list.MyRank();
            announced.push_back(best);
        }
        ASSERT_FALSE(list.IsRankIndexUp()) << "a place is announced once";
    }
    EXPECT_EQ(list.MyRank(), 1);
    EXPECT_EQ(engine::Settings::GetInt(list.CurrentMyMinRankKey, 0), 1);
    EXPECT_FALSE(announced.empty());
    // From first place the next row is place 2; for a player in last place the same call gives
    // null.
    EXPECT_EQ(list.GetRankingMyNext()->sort, 2);
}

TEST_F(RankingTest, BuyingARivalPaysItsReward) {
    game::Ranking& list = List();
    AppStart();
    BuildGameLogic& tower = Tower();
    BuildTower(3, 1);
    tower.currency.AddCoins(BigInteger::Pow(10, 20));

    // Gives the first rival of the type that is not bought yet, or an empty pointer. The empty
    // pointer is spelled out in full because both returns of the lambda must have the same type; a
    // bare nullptr would not compile.
    auto ofType = [&](RankRewardType type) {
        for (const auto& item : list.rankData)
            if (item->rewardType == type && !item->isBuyed) return item;
        return std::shared_ptr<RankingItem>();
    };

    auto building = ofType(RankRewardType::Building);
    BigInteger coins = tower.currency.coins;
    list.UpdateAcquisitionState(building->id);
    EXPECT_TRUE(building->isBuyed);
    // A building costs its price, and its reward goes as a fraction onto the floors in business.
    // With BuildTower(3, 1) index 3 is the floor being built.
    EXPECT_EQ(tower.currency.coins, coins - building->GetSpend());
    EXPECT_FLOAT_EQ(tower.Stroreys()[0]->additionPercent, building->ranking->reward);
    EXPECT_EQ(tower.Stroreys()[3]->additionPercent, 0) << "floors under construction get no bonus";

    auto money = ofType(RankRewardType::Money);
    // The balance is read again before each purchase, as the one before has changed it.
    coins = tower.currency.coins;
    list.UpdateAcquisitionState(money->id);
    // A money rival takes no price: the balance rises by the full reward.
    EXPECT_EQ(tower.currency.coins, coins + money->GetReward());

    auto worker = ofType(RankRewardType::Worker);
    coins = tower.currency.coins;
    list.UpdateAcquisitionState(worker->id);
    EXPECT_EQ(tower.currency.coins, coins - worker->GetSpend());
    // No board scene: both workers of the discovered level wait in the pool.
    int id = game::WorkShopManager::Instance()
                 .GetBuyModelWithLevel(game::MergeGameLogic::Instance().DiscoverLevel())
                 ->id;
    EXPECT_EQ(tower.data->workerPool, (std::vector<int>{id, id}));

    EXPECT_TRUE(list.RankingItemHasBuyed());
    list.UpdateAcquisitionState(-5);  // no such rival: only saves
    ResetModels();
    AppStart();
    int bought = 0;
    // isBuyed counts as 0 or 1, so the sum is the number of rivals whose purchase survived the
    // restart.
    for (const auto& item : List().rankData) bought += item->isBuyed;
    EXPECT_EQ(bought, 3);
}

TEST_F(RankingTest, UnreadableStoredListIsKeptAsideAndRebuilt) {
    // This is well-formed JSON, but the amount is not a whole number. One such row makes the whole
    // list unreadable: the text is kept unchanged under the backup key and the list is built from
    // the table again.
    engine::Settings::SetString(game::Ranking::RANKING_DATA_KEY, R"([{"id":1,"amount":"12,5"}])");
    AppStart();
    EXPECT_EQ(engine::Settings::GetString(game::Ranking::RANKING_DATA_BACKUP_KEY),
              R"([{"id":1,"amount":"12,5"}])");
    EXPECT_EQ(List().rankData.size(), TableRows());
    EXPECT_TRUE(harness_->Logs().Contains("the stored rich list cannot be read"));
}

}  // namespace
}  // namespace tower_test
