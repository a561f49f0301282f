/*
 * Checks the two ways coins and workers are had from the main screen: the spawn button, which
 * sells a worker or turns into an ad button when coins are short, and the dialog that offers coins
 * for an ad. The spawn tests set the coins, start the board, add the button and step 0.6 seconds,
 * so that its repeated check has settled the display before a tap. The dialog tests start the
 * board in SetUp and open the window through the UI manager. Ads are scripted, and their payout
 * shows in the coins and the toast.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/NoticeUI.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/merge/SpawnButton.h"
#include "game/merge/SpawnCoinNotEnoutnAlertUI.h"
#include "tests/merge_views/MergeViewsFixture.h"

namespace merge_views_test {
namespace {

using game::SpawnButton;

// PriceState and AdState each look at the same four objects, so a display that has switched only
// halfway satisfies neither. One is therefore not simply the negation of the other.
class SpawnTest : public MergeViewsFixture {
protected:
    // The spawn button of the main screen under the board.
    SpawnButton* AddSpawnButton() {
        spawn = Part<SpawnButton>(std::string(kBottomBar) + "SpawnButton");
        return spawn;
    }
    // This name hides the fixture's Tap, so the call has to be qualified. AddSpawnButton must have
    // run, as spawn is null until then.
    void Tap() { MergeViewsFixture::Tap(spawn->Owner()); }
    bool PriceState() const {
        return spawn->priceObject->ActiveSelf() && spawn->workerImage->Owner()->ActiveSelf() &&
               !spawn->adObject->ActiveSelf() && !spawn->progressSlider->Owner()->ActiveSelf();
    }
    bool AdState() const {
        return !spawn->priceObject->ActiveSelf() && !spawn->workerImage->Owner()->ActiveSelf() &&
               spawn->adObject->ActiveSelf() && spawn->progressSlider->Owner()->ActiveSelf();
    }

    // Points to a button of the scene and does not own it; it is fetched again after every Fresh.
    SpawnButton* spawn = nullptr;
};

TEST_F(SpawnTest, WithEnoughCoinsATapBuysTheOfferedWorker) {
    SetCoins(1000);
    StartBoard();
    AddSpawnButton();
    h->Step(0.6);
    EXPECT_TRUE(PriceState());
    EXPECT_EQ(spawn->priceText->GetText(), "100");
    // The picture is the row's icon, as everywhere else.
    ASSERT_TRUE(spawn->workerImage->GetSprite());
    EXPECT_EQ(spawn->workerImage->GetSprite()->name, "worker" + spawn->ItemModel()->itemModel->icon);
    EXPECT_TRUE(ShownAds().empty()) << "only preloaded";

    Tap();
    EXPECT_EQ(LevelAt(0), 1);
    EXPECT_EQ(Coins(), "900");
    EXPECT_EQ(BuyRecords(), 1);
    // Unlike a purchase in the shop, this one shows no success toast.
    EXPECT_NE(LastToast(), "购买成功");
    // One purchase moves the price from 100 to 107 at once, without waiting for the next display
    // check.
    EXPECT_EQ(spawn->CurrentPrice().ToString(), "107");
    EXPECT_EQ(UsageFields("Homepage_Mainbutton_Click"),
              (std::vector<std::vector<std::string>>{{"type=coin"}}));
}

TEST_F(SpawnTest, AFullBoardRecordsNoSpace) {
    // Far more coins than the price, so the refusal can only come from the full board.
    SetCoins(100000);
    StartBoard();
    for (int i = 0; i < 12; ++i) Place(i, 2);
    AddSpawnButton();
    h->Step(0.6);
    Tap();
    EXPECT_EQ(LastToast(), "工人位置已满，请合成或遣散");
    EXPECT_EQ(BuyRecords(), 0);
    EXPECT_EQ(spawn->CurrentPrice().ToString(), "100");
    EXPECT_EQ(UsageFields("Homepage_Mainbutton_Click"),
              (std::vector<std::vector<std::string>>{{"type=nospace"}}));
}

TEST_F(SpawnTest, ShortCoinsTurnItIntoAnAdButton) {
    struct Case {
        // The slider shows coins divided by the price of 100: 25 coins give 0.25, and 100 give a
        // full slider. Only more coins than the price bring back the purchase state.
        long long coins;
        float slider;
    } cases[] = {{100, 1.0f}, {25, 0.25f}, {0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // Each case starts anew, so no coins or button carry over. The last case, with 0 coins, is
        // the state the tap after the loop works on.
        Fresh();
        SetCoins(c.coins);
        StartBoard();
        AddSpawnButton();
        h->Step(0.6);
        EXPECT_TRUE(AdState()) << "coins equal to the price are short as well";
        EXPECT_FLOAT_EQ(spawn->progressSlider->Value(), c.slider);
    }
    // The tap plays the ad; its close pays ten purchases of the buyable level at the price then.
    logic().data.DiscoverLevel = 7;  // buyable level 3, price 612
    Tap();
    EXPECT_EQ(UsageFields("Homepage_Mainbutton_Click"),
              (std::vector<std::vector<std::string>>{{"type=adbuy"}}));
    h->Step(0.5);
    EXPECT_EQ(ShownAds(), (std::vector<int>{SpawnButton::AdId}));
    // Ten purchases at 612 make 6120, added to the 0 coins of the last case.
    EXPECT_EQ(Coins(), "6120");
    EXPECT_EQ(LastToast(), "您的6120资金已到账");
    // The ad pays coins only; buying a worker takes another tap.
    EXPECT_EQ(logic().CurrentWorkerCount(), 0);
    // The next check finds more coins than the price and turns the button back.
    h->Step(0.6);
    EXPECT_TRUE(PriceState());
}

TEST_F(SpawnTest, ASecondShortageTapWithinTwoSecondsIsIgnored) {
    SetCoins(0);
    Script::Set("ads.showOutcome", "none");  // the ads never come back
    StartBoard();
    AddSpawnButton();
    h->Step(0.6);
    Tap();
    // The second tap comes 1.5 seconds after the first, inside the two seconds, and shows no ad.
    h->Step(1.5);
    Tap();
    h->Step(0.2);
    EXPECT_EQ(ShownAds().size(), 1u);
    // 1.5, 0.2 and 0.5 seconds put the third tap 2.2 seconds after the first but only 0.7 after
    // the second. It works, so an ignored tap does not start the wait again.
    h->Step(0.5);
    Tap();
    h->Step(0.2);
    EXPECT_EQ(ShownAds().size(), 2u);
}

TEST_F(SpawnTest, AFailedAdShowsTheNotice) {
    SetCoins(0);
    FailAds();
    StartBoard();
    AddSpawnButton();
    h->Step(0.6);
    Tap();
    h->Step(0.5);
    EXPECT_TRUE(game::UIManager::GetInstance().IsWindowShowing(game::NoticeUI::DialogId));
    // A failed ad pays nothing.
    EXPECT_EQ(Coins(), "0");
}

TEST_F(SpawnTest, DuringTheGuideOnlyTheBuyStepTakesTaps) {
    // Enough coins for a purchase, so the tap refused at the welcome step is refused because of
    // the guide.
    SetCoins(1000);
    StartBoard();
    AddSpawnButton();
    h->Step(0.6);
    test::GuideSwitch guide;
    guide = true;
    guide.Step(game::GuideStep::welcome);
    Tap();
    EXPECT_EQ(logic().CurrentWorkerCount(), 0);
    EXPECT_TRUE(guide);
    guide.Step(game::GuideStep::recruit);
    // Read before the tap, since the purchase itself moves the guide one step on.
    const int step = test::GuideSwitch::Manager()->_currentIndex;
    Tap();
    EXPECT_EQ(logic().CurrentWorkerCount(), 1);
    EXPECT_EQ(test::GuideSwitch::Manager()->_currentIndex, step + 1) << "the guide moved on";
}

TEST_F(SpawnTest, AShopPurchaseMakesItReadThePriceAgain) {
    SetCoins(1000);
    StartBoard();
    AddSpawnButton();
    h->Step(0.6);
    // Changes the purchase count without telling the button, which keeps the price it read before
    // until the event arrives.
    spawn->ItemModel()->buyTimes = 3;
    EXPECT_EQ(spawn->CurrentPrice().ToString(), "100");
    // Sent by hand in place of a real shop purchase. The button reads its price again at once,
    // while the text waits for the next check.
    game::EventManager::Instance().DispatchEvent(game::BuildGameDefine::EVEENT_BUY_WORKER, nullptr);
    EXPECT_EQ(spawn->CurrentPrice(), spawn->ItemModel()->GetPrice());
    EXPECT_EQ(spawn->priceText->GetText(), "100") << "the display follows at the next check";
    h->Step(0.6);
    EXPECT_EQ(spawn->priceText->GetText(), spawn->CurrentPrice().ToString());
}

// The coin-shortage dialog.
class CoinShortageTest : public MergeViewsFixture {
protected:
    void SetUp() override { StartBoard(); }
    // Steps 0.3 seconds so the dialog has opened before it is used. The result is null if the
    // window shown is not of this class.
    game::SpawnCoinNotEnoutnAlertUI* Open() {
        auto* w =
            game::UIManager::GetInstance().ShowDialog(game::SpawnCoinNotEnoutnAlertUI::DialogId, {}, true);
        h->Step(0.3);
        return dynamic_cast<game::SpawnCoinNotEnoutnAlertUI*>(w);
    }
    static bool Showing() {
        return game::UIManager::GetInstance().IsWindowShowing(game::SpawnCoinNotEnoutnAlertUI::DialogId);
    }
};

TEST_F(CoinShortageTest, OffersThreePurchasesOfTheBuyableLevelForAnAd) {
    SetCoins(0);
    auto* dialog = Open();
    ASSERT_TRUE(dialog);
    // Three purchases of level 1 at 100 each.
    EXPECT_EQ(dialog->monoeyText->GetText(), "+300");
    EXPECT_FALSE(dialog->tipToggle->Owner()->ActiveSelf());
    EXPECT_EQ(UsageFields("Mainbutton_Pop_Show").size(), 1u);
    dialog->rewardButton->Press();
    h->Step(0.5);
    EXPECT_EQ(ShownAds(), (std::vector<int>{game::SpawnCoinNotEnoutnAlertUI::AdId}));
    EXPECT_EQ(Coins(), "300");
    EXPECT_EQ(LastToast(), "您的300资金已到账");
    EXPECT_FALSE(Showing());
    EXPECT_EQ(UsageFields("Mainbutton_Pop_Get").size(), 1u);
    // Taking the reward closes the dialog too, and that is recorded with the same source as a
    // button.
    EXPECT_EQ(UsageFields("Mainbutton_Pop_Close"), (std::vector<std::vector<std::string>>{{"source=btn"}}));
}

TEST_F(CoinShortageTest, AFailedAdPaysNothingAndTheBackKeyCloses) {
    SetCoins(0);
    FailAds();
    auto* dialog = Open();
    dialog->rewardButton->Press();
    h->Step(0.5);
    EXPECT_EQ(Coins(), "0");
    // The dialog stays open beneath the notice, so the offer is not lost with the failed ad.
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(game::UIManager::GetInstance().IsWindowShowing(game::NoticeUI::DialogId));
    // The notice goes first, so that the back key reaches the shortage dialog.
    game::UIManager::GetInstance().CloseDialog(game::NoticeUI::DialogId);
    h->Step(0.3);
    game::UIManager::GetInstance().HandleBackPress();
    h->Step(0.3);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(UsageFields("Mainbutton_Pop_Close"), (std::vector<std::vector<std::string>>{{"source=sys"}}));
}

}  // namespace
}  // namespace merge_views_test
