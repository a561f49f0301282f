/*
 * Checks the worker shop's prices, its lock and buyable-level rules, its purchases and how its
 * rows survive a save. A test sets the discovered level, the wallet or the saved JSON first and
 * then reads rows back through the shop singleton. Shop, wallet and settings are global state, so
 * the order of these steps matters. The saved text is read when the singleton is created, so the
 * save tests write it before that, destroying a live instance where a new load is wanted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Random.h"
#include "tests/merge/MergeFixture.h"

namespace merge_test {
namespace {

using game::BigInteger;
using game::WorkShopManager;

class ShopTest : public MergeFixture {
protected:
    // Ask for the instance anew on each use: after DestroyInstance a stored reference would point
    // at the destroyed shop.
    static WorkShopManager& shop() { return WorkShopManager::Instance(); }
    static game::CurrencyManager& wallet() { return game::BuildGameLogic::Instance().currency; }
};

TEST_F(ShopTest, BasePricesRiseByEPerLevel) {
    // From level 2 up the price is 225.4 * e^(level - 2), cut to a whole number: level 4 gives
    // 7.389 * 225.4 = 1665.5, so 1665. Levels 0 and 1 lie outside the formula at a flat 100.
    const std::vector<std::pair<int, int64_t>> cases = {{0, 100}, {1, 100},  {2, 225},
                                                        {3, 612}, {4, 1665}, {5, 4527}};
    for (auto [level, price] : cases) EXPECT_EQ(shop().GetBasePrice(level), BigInteger(price)) << level;
    // Level 30 against a long-double reference.
    long double ref = std::trunc(std::exp(28.0L) * 225.4L);
    EXPECT_EQ(shop().GetBasePrice(30).ToString(),
              BigInteger::FromDouble(static_cast<double>(ref)).ToString());
}

TEST_F(ShopTest, CurrentPriceGrowsWithPurchases) {
    struct Case {
        int level, buyTimes;
        int64_t price;
    };
    // The price is the base price times e^(rate * buyTimes), cut to a whole number. Level 1 fits a
    // rate of 0.0677: one purchase gives 107.004, so 107. Level 2 fits 0.1394: three purchases
    // give 225 * 1.519 = 341.8, so 341.
    for (const Case& c :
         {Case{1, 0, 100}, Case{1, 1, 107}, Case{2, 1, 258}, Case{2, 3, 341}, Case{3, 0, 612}}) {
        auto row = shop().GetBuyModelWithLevel(c.level);
        row->buyTimes = c.buyTimes;
        EXPECT_EQ(row->GetPrice(), BigInteger(c.price)) << c.level << "/" << c.buyTimes;
    }
    // Large levels pass the base price through a single-precision float.
    auto row = shop().GetBuyModelWithLevel(30);
    row->buyTimes = 2;
    // About 3.3e14, far past 2^24, up to which a float holds every whole number. The expected
    // price has to go through the same cast, or it would miss the rounding.
    const float base = static_cast<float>(std::trunc(std::exp(28.0) * 225.4));
    EXPECT_EQ(row->GetPrice(), BigInteger::FromDouble(std::exp(0.1394 * 2) * static_cast<double>(base)));
    EXPECT_NE(row->GetBasePrice(),
              BigInteger::FromDouble(static_cast<double>(base)));  // the float rounded it
}

TEST_F(ShopTest, LockRuleAndBuyableLevelFollowTheDiscoveredLevel) {
    logic().data.DiscoverLevel = 8;
    shop().RefreshShopDatas();
    for (int level = 1; level <= 8; ++level) {
        auto row = shop().GetBuyModelWithLevel(level);
        // With level 8 discovered, the ad row lies three levels below it and locking starts two
        // below it; rows 1 to 4 carry neither flag.
        EXPECT_EQ(row->adUnlock, level == 5) << level;
        EXPECT_EQ(row->locked, level >= 6) << level;
    }
    logic().data.DiscoverLevel = 1;
    shop().RefreshShopDatas();
    EXPECT_FALSE(shop().GetBuyModelWithLevel(1)->locked);
    EXPECT_TRUE(shop().GetBuyModelWithLevel(2)->locked);

    // The buyable level is the discovered one minus four, but at least 1: 12 gives 8, and 5 gives
    // 1. It follows DiscoverLevel directly, with no RefreshShopDatas between the cases.
    const std::vector<std::pair<int, int>> buyable = {{1, 1}, {5, 1}, {6, 2}, {7, 3}, {9, 5}, {12, 8}};
    for (auto [discover, level] : buyable) {
        logic().data.DiscoverLevel = discover;
        EXPECT_EQ(shop().GetCanBuyLevel(), level) << discover;
        EXPECT_EQ(shop().GetCanBuyModel()->itemModel->level, level) << discover;
    }
    logic().data.DiscoverLevel = 7;
    EXPECT_EQ(shop().GetCanBuyModel()->GetBasePrice(), BigInteger(612));
    // Rows exist for levels 1 to 50; a level outside that range gives null, which a caller has to
    // check.
    EXPECT_EQ(shop().GetBuyModelWithLevel(0), nullptr);
    EXPECT_EQ(shop().GetBuyModelWithLevel(51), nullptr);
    EXPECT_EQ(shop().GetBuyModelWithLevel(50)->id, Id(50));
}

TEST_F(ShopTest, QuickBuyDrawsFromTheLevelsBelowTheDiscoveredOne) {
    // The draw covers up to four levels, the highest being four below the discovered one and the
    // lowest at least 1: 9 gives 2 to 5, while 6 leaves just 1 and 2.
    const std::vector<std::pair<int, std::set<int>>> cases = {
        {5, {1}}, {6, {1, 2}}, {8, {1, 2, 3, 4}}, {9, {2, 3, 4, 5}}, {12, {5, 6, 7, 8}}};
    engine::Random::Seed(7);
    for (const auto& [discover, levels] : cases) {
        logic().data.DiscoverLevel = discover;
        std::set<int> seen;
        // Comparing whole sets catches a level outside the range as well as one that never comes
        // up, so there must be enough draws for every level to appear.
        for (int i = 0; i < 200; ++i) seen.insert(shop().GetQuickShopBuyModel()->itemModel->level);
        EXPECT_EQ(seen, levels) << discover;
    }
}

TEST_F(ShopTest, BuyingForCoins) {
    StartBoard();
    auto row = shop().GetBuyModelWithLevel(1);
    // Building the shop from its table stores nothing; the key is expected only after the purchase
    // below.
    EXPECT_FALSE(engine::Settings::HasKey(WorkShopManager::ShopItemsDataJson));

    wallet().coins = BigInteger(99);
    // One coin short of the price of 100: the toast reports insufficient funds, and the count
    // stays at 0 so the next price does not rise.
    EXPECT_FALSE(shop().BuyWorkerWith(row, true));
    EXPECT_EQ(LastToast(), "资金不足");
    EXPECT_EQ(row->buyTimes, 0);

    wallet().coins = BigInteger(100);
    EXPECT_TRUE(shop().BuyWorkerWith(row, true));
    EXPECT_EQ(wallet().coins, BigInteger(0));
    EXPECT_EQ(row->buyTimes, 1);
    EXPECT_EQ(LevelAt(0), 1);
    EXPECT_EQ(LastToast(), "购买成功");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It also pins the field order of a saved row.
    EXPECT_EQ(engine::Settings::GetString(WorkShopManager::ShopItemsDataJson)
                  .rfind(R"({"shopItems":[{"buyTimes":1,"adUnlock":false,"locked":false,"id":10001},)", 0),
              0u);

    // With the bought worker in slot 0, these eleven fill the twelve slots.
    for (int i = 1; i < 12; ++i) Place(i, 2);
    wallet().coins = BigInteger(1000000);
    // Coins are plentiful, so the full board alone causes the refusal, and it must cost neither
    // coins nor a purchase count.
    EXPECT_FALSE(shop().BuyWorkerWith(row, false));
    EXPECT_EQ(LastToast(), "工人位置已满，请合成或遣散");
    EXPECT_EQ(wallet().coins, BigInteger(1000000));
    EXPECT_EQ(row->buyTimes, 1);

    // A free worker needs an empty slot too. Once slot 4 is cleared the worker lands there, and
    // neither the coins nor the row's count change.
    EXPECT_FALSE(shop().BuyWorkerAdFree(row));
    board->DeleteItem(4);
    EXPECT_TRUE(shop().BuyWorkerAdFree(shop().GetBuyModelWithLevel(3)));
    EXPECT_EQ(LevelAt(4), 3);
    EXPECT_EQ(shop().GetBuyModelWithLevel(3)->buyTimes, 0);
    EXPECT_EQ(wallet().coins, BigInteger(1000000));
}

TEST_F(ShopTest, SavedRowsKeepTheirCountsAndNewLevelsAreAppended) {
    logic().data.DiscoverLevel = 8;
    // Written before this test first asks for the shop, since that request loads it.
    engine::Settings::SetString(WorkShopManager::ShopItemsDataJson,
                                R"({"shopItems":[{"buyTimes":4,"adUnlock":true,"locked":true,"id":10001},)"
                                R"({"buyTimes":2,"adUnlock":false,"locked":false,"id":10002},)"
                                R"({"buyTimes":1,"adUnlock":false,"locked":false,"id":10003}]})");
    // Three rows come from the save, and the other 47 are added with a count of 0.
    ASSERT_EQ(shop().ShopItems->size(), 50u);
    EXPECT_EQ(shop().GetBuyModelWithLevel(1)->buyTimes, 4);
    EXPECT_FALSE(shop().GetBuyModelWithLevel(1)->locked);  // flags recomputed
    EXPECT_EQ(shop().GetBuyModelWithLevel(4)->buyTimes, 0);
    EXPECT_FALSE(shop().GetBuyModelWithLevel(4)->locked);
    EXPECT_TRUE(shop().GetBuyModelWithLevel(5)->adUnlock);
    EXPECT_TRUE(shop().GetBuyModelWithLevel(40)->locked);
    EXPECT_EQ(shop().GetBuyModelWithLevel(40)->itemModel->level, 40);
    EXPECT_EQ(shop().ShopItems->front()->GetPrice(), BigInteger::FromDouble(std::exp(0.0677 * 4) * 100.0));
}

TEST_F(ShopTest, UnreadableOrOverlongSavesRebuildTheShopFromItsTable) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "{\"shopItems\":[{\"buyTimes\""},
        {"a row of the wrong kind", R"({"shopItems":[{"buyTimes":"many"}]})"},
        {"not an object", "[1,2,3]"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // Clearing the settings also removes the backup of the previous case, so the check below
        // sees the one made by this load.
        engine::Settings::DeleteAll();
        engine::Settings::SetString(WorkShopManager::ShopItemsDataJson, text);
        WorkShopManager::DestroyInstance();
        ASSERT_EQ(shop().ShopItems->size(), 50u);
        EXPECT_EQ(shop().GetBuyModelWithLevel(1)->buyTimes, 0);
        EXPECT_EQ(engine::Settings::GetString(WorkShopManager::ShopItemsDataJsonBackup), text);
        EXPECT_NE(shop().GetCanBuyModel(), nullptr);
    }
    nlohmann::json rows = nlohmann::json::array();
    // Each count equals its row index, which shows which rows survive: the load keeps the first
    // 50, so level 50 holds 49.
    for (int i = 0; i < 55; ++i)
        rows.push_back({{"buyTimes", i}, {"adUnlock", false}, {"locked", false}, {"id", 10001 + i}});
    engine::Settings::SetString(WorkShopManager::ShopItemsDataJson,
                                nlohmann::json{{"shopItems", rows}}.dump());
    WorkShopManager::DestroyInstance();
    ASSERT_EQ(shop().ShopItems->size(), 50u);
    EXPECT_EQ(shop().GetBuyModelWithLevel(50)->buyTimes, 49);
    for (const auto& row : *shop().ShopItems) EXPECT_TRUE(row->itemModel);
}

TEST_F(ShopTest, ADamagedShopIsWrittenBackSoItIsKeptAsideOnce) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"unreadable", "{\"shopItems\":[{"},
        {"a bad row among good ones",
         R"({"shopItems":[{"buyTimes":3,"adUnlock":false,"locked":false,"id":10001},)"
         R"({"buyTimes":-2,"adUnlock":false,"locked":false,"id":10002},"x",)"
         R"({"buyTimes":4,"adUnlock":false,"locked":false,"id":10004}]})"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        engine::Settings::DeleteAll();
        engine::Settings::SetString(WorkShopManager::ShopItemsDataJson, text);
        WorkShopManager::DestroyInstance();
        shop();
        EXPECT_EQ(engine::Settings::GetString(WorkShopManager::ShopItemsDataJsonBackup), text);
        std::string written = engine::Settings::GetString(WorkShopManager::ShopItemsDataJson);
        EXPECT_NE(written, text);
        // What was written back must parse, or the next start would treat it as damaged again.
        ASSERT_TRUE(WorkShopManager::ParseRows(written));
        // The next starts read it as it is: no new backup key.
        engine::Clock::Advance(60000);
        WorkShopManager::DestroyInstance();
        shop();
        WorkShopManager::DestroyInstance();
        shop();
        int backups = 0;
        // A further backup would carry a Unix time in seconds as its suffix, so the last 200
        // seconds are searched for one.
        for (int i = 0; i < 200; ++i)
            backups += engine::Settings::HasKey(WorkShopManager::ShopItemsDataJsonBackup + "_" +
                                                std::to_string(engine::Clock::UnixSeconds() - i));
        EXPECT_EQ(backups, 0);
        EXPECT_EQ(engine::Settings::GetString(WorkShopManager::ShopItemsDataJson), written);
    }
    // The good rows of the second case keep their purchases; the bad ones start again.
    EXPECT_EQ(shop().GetBuyModelWithLevel(1)->buyTimes, 3);
    // The shop still holds the second case here. Level 2 had a negative count and level 3 had a
    // string in place of its row; neither stops the reading, so level 4 keeps its 4.
    EXPECT_EQ(shop().GetBuyModelWithLevel(2)->buyTimes, 0);
    EXPECT_EQ(shop().GetBuyModelWithLevel(3)->buyTimes, 0);
    EXPECT_EQ(shop().GetBuyModelWithLevel(4)->buyTimes, 4);
}

}  // namespace
}  // namespace merge_test
