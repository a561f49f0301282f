/*
 * Drives the worker shop from the main screen's button through coin and ad purchases to closing.
 * Each test seeds coins or the discovered level, calls Start, opens the shop and steps time until
 * the rows exist, because Row reads the dialog's built list. Outcomes are read from the board
 * slots, the purchase records, the toasts and the usage events. The buy event is counted apart
 * from these, since it goes out for refused purchases too.
 */
#include <gtest/gtest.h>

#include "engine/ui/Material.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/merge/WorkerAlertItem.h"
#include "game/merge/WorkerMarket.h"
#include "game/merge/WorkerShopAlertUI.h"
#include "tests/merge_views/MergeViewsFixture.h"

namespace merge_views_test {
namespace {

using game::WorkerAlertItem;
using game::WorkerShopAlertUI;

class ShopTest : public MergeViewsFixture {
protected:
    // The board, and the purchases announced from then on.
    void Start() {
        StartBoard();
        game::EventManager::Instance().AddEventListener(game::BuildGameDefine::EVEENT_BUY_WORKER,
                                                        [this] { ++buyEvents; });
    }
    // The shop button of the main screen, tapped.
    void OpenShop() { Tap(Part<game::WorkerMarket>(std::string(kBottomBar) + "WorkerMarket")->Owner()); }
    // Reads the UI manager's cache, so the result is null before the first opening. A cached
    // dialog need not be visible; Showing answers that.
    static WorkerShopAlertUI* Shop() {
        auto& cache = game::UIManager::GetInstance().uiCache;
        auto it = cache.find(WorkerShopAlertUI::DialogId);
        return it == cache.end() ? nullptr : dynamic_cast<WorkerShopAlertUI*>(it->second.Get());
    }
    // Levels start at 1 and the list at 0, so level 5 reads index 4. The shop must have been
    // opened and its rows built before this is called.
    static WorkerAlertItem* Row(int level) {
        engine::SceneObject* o = Shop()->Items().at(level - 1).Get();
        return o ? o->GetComponent<WorkerAlertItem>() : nullptr;
    }
    static std::string ButtonText(WorkerAlertItem* row) {
        return row->buyButton->Owner()->GetComponentInChildren<engine::Text>(true)->GetText();
    }
    static bool Showing() {
        return game::UIManager::GetInstance().IsWindowShowing(WorkerShopAlertUI::DialogId);
    }
    // Level-1 workers take all twelve slots, 0 to 11, so no purchase finds a free one. The refresh
    // and one frame let the views follow the data.
    void FillBoard() {
        for (int i = 0; i < 12; ++i) Place(i, 1);
        board->RefreshGameboard();
        h->Frames(1);
    }

    // Raised by the listener that Start adds, once per announcement and not once per worker
    // bought.
    int buyEvents = 0;
};

TEST_F(ShopTest, TheRowsComeAQuarterSecondAfterTheFirstOpening) {
    SetCoins(12345);
    Start();
    int redDots = 0;
    game::EventManager::Instance().AddEventListener(game::BuildGameDefine::EVENT_MAINUI_REDDOT_MARKET,
                                                    [&] { ++redDots; });
    // The red-dot event and the click record come with the tap itself, before any frame runs.
    OpenShop();
    EXPECT_EQ(redDots, 1);
    EXPECT_EQ(UsageFields("Market_Homepage_Click").size(), 1u);
    ASSERT_TRUE(Shop());
    h->Frames(1);
    // 12345 is 1.2345 times ten thousand, shown with one decimal and the unit sign. The coin text
    // is filled on the first frame, while the rows are still to come.
    EXPECT_EQ(Shop()->coinText->GetText(), "1.2万");
    EXPECT_EQ(UsageFields("Market_Pop_Show").size(), 1u);
    EXPECT_TRUE(Shop()->Items().empty());
    // 0.3 seconds passes the quarter-second delay, after which there is one row for each shop
    // item.
    h->Step(0.3);
    const size_t levels = game::WorkShopManager::Instance().ShopItems->size();
    ASSERT_EQ(Shop()->Items().size(), levels);
    // DL 1: level 1 for coins, the rest locked.
    EXPECT_EQ(ButtonText(Row(1)), "100");
    EXPECT_TRUE(Row(1)->buyButton->Owner()->ActiveSelf());
    EXPECT_FALSE(Row(2)->buyButton->Owner()->ActiveSelf());
    EXPECT_TRUE(Row(2)->profileImage->Owner()->ActiveSelf());
    auto silhouette = Row(2)->profileImage->GetMaterial();
    ASSERT_TRUE(silhouette);
    EXPECT_EQ(silhouette->GetShader()->Name(), "UI/FillColorShader");
    EXPECT_FLOAT_EQ(silhouette->MainColor().g, 0.87f);

    // A later showing binds the rows again with the lock rule of now.
    game::UIManager::GetInstance().HandleBackPress();
    h->Step(0.3);
    // At discovered level 8, row 4 sells for coins, row 5 for an ad, and row 6 is still locked.
    logic().data.DiscoverLevel = 8;
    OpenShop();
    h->Step(0.3);
    EXPECT_EQ(Shop()->Items().size(), levels) << "built once";
    // Nothing of level 4 has been bought, so its price is still the base price.
    EXPECT_EQ(ButtonText(Row(4)),
              game::CurrencyManager::GetSuffix(game::WorkShopManager::Instance().GetBasePrice(4)));
    EXPECT_EQ(ButtonText(Row(5)), "免费");
    EXPECT_EQ(Row(5)->buyButtonImage->GetSprite(), Row(5)->adIcon);
    EXPECT_FALSE(Row(6)->buyButton->Owner()->ActiveSelf());
}

TEST_F(ShopTest, ACoinPurchaseRaisesTheRowPriceAndCountsOnlyOnSuccess) {
    // 150 coins pay for one worker at 100 and leave 50, short of the next price of 107.
    SetCoins(150);
    Start();
    OpenShop();
    h->Step(0.5);
    WorkerAlertItem* row = Row(1);
    row->buyButton->Press();
    EXPECT_EQ(LevelAt(0), 1);
    EXPECT_EQ(Coins(), "50");
    EXPECT_EQ(ButtonText(row), "107");
    EXPECT_EQ(ShopBuyRecords(), 1);
    EXPECT_EQ(buyEvents, 1);
    EXPECT_EQ(Shop()->coinText->GetText(), "50");
    EXPECT_EQ(LastToast(), "购买成功");
    // Too few coins: the toast, no purchase, no count; the event still goes out.
    row->buyButton->Press();
    EXPECT_EQ(LastToast(), "资金不足");
    EXPECT_EQ(Coins(), "50");
    EXPECT_EQ(ButtonText(row), "107");
    EXPECT_EQ(ShopBuyRecords(), 1);
    EXPECT_EQ(buyEvents, 2);
    // The record is of the click, so the refused second press is in it as well.
    EXPECT_EQ(UsageFields("Market_Pop_Buy_Click"),
              (std::vector<std::vector<std::string>>{{"type=coin"}, {"type=coin"}}));
}

TEST_F(ShopTest, AnAdPurchaseOnAFullBoardIsRefusedBeforeTheAd) {
    logic().data.DiscoverLevel = 8;
    Start();
    FillBoard();
    OpenShop();
    h->Step(0.5);
    WorkerAlertItem* row = Row(5);
    // Makes sure the row is on offer for an ad; otherwise the press would test a different path.
    ASSERT_TRUE(row->DataModel()->adUnlock);
    row->buyButton->Press();
    // Gives an ad time to appear, so the empty list below means that none was asked for.
    h->Step(0.5);
    EXPECT_TRUE(ShownAds().empty());
    EXPECT_EQ(LastToast(), "工人位置已满，请合成或遣散");
    EXPECT_EQ(ShopBuyRecords(), 0);
    EXPECT_EQ(buyEvents, 1);
    EXPECT_EQ(UsageFields("Market_Pop_Buy_Click"), (std::vector<std::vector<std::string>>{{"type=ad"}}));
}

TEST_F(ShopTest, AnAdPurchaseCountsOnlyAWorkerPlaced) {
    logic().data.DiscoverLevel = 8;
    Start();
    OpenShop();
    h->Step(0.5);
    WorkerAlertItem* row = Row(5);
    row->buyButton->Press();
    EXPECT_EQ(buyEvents, 1) << "without waiting for the ad";
    h->Step(0.5);
    EXPECT_EQ(ShownAds(), (std::vector<int>{WorkerAlertItem::AdId}));
    EXPECT_EQ(LevelAt(0), 5);
    EXPECT_EQ(ShopBuyRecords(), 1);
    // The purchase record goes up but the row's own count does not, so a worker paid for by an ad
    // leaves the coin price alone.
    EXPECT_EQ(row->DataModel()->buyTimes, 0);

    // The board fills up while the second ad plays: no worker, no count.
    Script::Set("ads.playSeconds", 0.3);
    // Slots 1 to 11 are still free at this press, so the ad is allowed to start.
    row->buyButton->Press();
    // Slot 0 holds the level-5 worker of the first ad; filling 1 to 11 leaves no place by the time
    // the reward is due.
    for (int i = 1; i < 12; ++i) Place(i, 1);
    h->Step(1.5);
    EXPECT_EQ(ShownAds().size(), 2u);
    EXPECT_EQ(LastToast(), "工人位置已满，请合成或遣散");
    EXPECT_EQ(ShopBuyRecords(), 1);
}

TEST_F(ShopTest, ClosingRecordsHowAndALockedRowDoesNothing) {
    // Ample coins, so that only the lock can explain why nothing is bought.
    SetCoins(100000);
    Start();
    OpenShop();
    h->Step(0.5);
    // The handler is called directly because a locked row hides its button. It must stop before
    // the event, the purchase and the usage record.
    Row(3)->BuyButtonClick();
    EXPECT_EQ(buyEvents, 0);
    EXPECT_EQ(logic().CurrentWorkerCount(), 0);
    EXPECT_TRUE(UsageFields("Market_Pop_Buy_Click").empty());

    game::UIManager::GetInstance().HandleBackPress();
    h->Step(0.3);
    EXPECT_FALSE(Showing());
    OpenShop();
    h->Step(0.3);
    ASSERT_TRUE(Showing());
    Shop()->closeButton->Press();
    h->Step(0.3);
    EXPECT_FALSE(Showing());
    // The back key is recorded as sys and the close button as btn, in the order they were used
    // above.
    EXPECT_EQ(UsageFields("Market_Dialog_Close_Click"),
              (std::vector<std::vector<std::string>>{{"type=sys"}, {"type=btn"}}));
}

}  // namespace
}  // namespace merge_views_test
