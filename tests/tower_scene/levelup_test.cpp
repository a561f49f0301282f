/*
 * Checks how a floor's level is raised through its dialog, by coins or by video, together with the
 * price, the stars, the income text and the tap that opens the dialog. The fixture builds three
 * floors, starts the scene and keeps floor 3 as shared data that the model also holds, so a test
 * can write the level directly and read the outcome back from the same object. A raise closes the
 * dialog and brings up a result dialog over stepped time. Tests that loop over several raises
 * therefore close what is left and step before the next round.
 */
#include <gtest/gtest.h>

#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/common/GlobalConstants.h"
#include "game/merge/ShopItemDatamodel.h"
#include "game/merge/WorkShopManager.h"
#include "game/tower/BuildGameEventArgs.h"
#include "game/tower/FloorLevelUpDialog.h"
#include "game/tower/FloorSData.h"
#include "tests/tower_scene/TowerSceneFixture.h"

namespace towertest {
namespace {

using game::BigInteger;
using game::BuildGameDefine;
using game::FloorLevelUpDialog;

class LevelUpTest : public TowerSceneTest {
protected:
    LevelUpTest() {
        // Scripted before the tower is built and the scene started, so nothing in that setup can
        // read an earlier value.
        sim::android::Script::Set("ab", {{"building_level_up", "1"}});
        BuildTower(3);
        Start();
        floor = Model().Stroreys()[2];  // floor 3: workers of level 2
        // This lookup counts floors from 1 while Stroreys() is indexed from 0, so 3 here and [2]
        // above mean the same floor.
        auto row = Model().GetFloorStaticDataByIndex(3);
        basePrice = game::WorkShopManager::Instance().GetBuyModelWithLevel(row->worker_level)->GetBasePrice();
    }
    // Shows the dialog for the fixture's floor and steps 0.1 s so that it has run before its
    // fields are read. The result is null if no window is cached under the id or if it has another
    // type.
    FloorLevelUpDialog* Open() {
        Ui().ShowDialog(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP, floor, true);
        h.Step(0.1);
        return dynamic_cast<FloorLevelUpDialog*>(Ui().uiCache[BuildGameDefine::DIALOG_FLOOR_LEVEL_UP].Get());
    }
    std::shared_ptr<FloorData> floor;
    BigInteger basePrice;
};

TEST_F(LevelUpTest, PriceIsTheWorkerBasePriceTimesTheLevelFactor) {
    struct Case {
        int level;
        int factor;
    } cases[] = {{1, 10}, {2, 20}, {3, 50}, {4, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The price depends on the level at the time of showing, so the level is written first and
        // the dialog opened afresh for each case.
        floor->level = c.level;
        FloorLevelUpDialog* d = Open();
        ASSERT_NE(d, nullptr);
        // The factor belongs to the level the floor has now: going from 3 to 4 costs 50 times the
        // base price, and from 4 to 5 costs 100 times.
        EXPECT_EQ(d->moneyCost, basePrice * BigInteger(c.factor));
        EXPECT_TRUE(d->moneyBtn->Owner()->ActiveSelf());
        EXPECT_FALSE(d->mainMaxRoot->ActiveSelf());
        Ui().CloseDialog(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP);
        h.Step(0.5);
    }
    floor->level = 5;  // the top: income only
    FloorLevelUpDialog* d = Open();
    EXPECT_TRUE(d->mainMaxRoot->ActiveSelf());
    EXPECT_TRUE(d->confirmBtn->Owner()->ActiveSelf());
    EXPECT_FALSE(d->moneyBtn->Owner()->ActiveSelf());
    EXPECT_FALSE(d->videoBtn->Owner()->ActiveSelf());
}

TEST_F(LevelUpTest, CoinsPayForTheLevelWhenThereAreEnough) {
    std::vector<int> raised;
    game::EventManager::Instance().AddEventListener(
        BuildGameDefine::EVENT_BUILDGAME_FLOOR_LEVEL_UP, [&](const game::EventArgs* a) {
            raised.push_back(game::EventArgs::As<game::FloorLevelUpEventArgs>(a)->floorIndex);
        });
    FloorLevelUpDialog* d = Open();
    // One coin short probes the bound: cost - 1 is refused and changes nothing, while exactly the
    // cost is accepted below and leaves 0.
    Model().currency.coins = d->moneyCost - BigInteger(1);
    // Cleared right before the first click, so the click records below are exactly the refused one
    // and the paid one, in that order.
    sim::android::PlatformRecord::Clear();
    d->OnMoneyBtnClick();
    EXPECT_EQ(Toast(), "资金不足");
    EXPECT_EQ(floor->level, 1);
    EXPECT_TRUE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP));

    Model().currency.coins = d->moneyCost;
    // With the key removed and no time stepped before it is looked for again, its return shows
    // that the purchase itself saved the tower, not the periodic save.
    engine::Settings::DeleteKey(game::GlobalConstants::BUILDING_DATA_KEY);
    d->OnMoneyBtnClick();
    EXPECT_EQ(floor->level, 2);
    EXPECT_EQ(Model().currency.coins, BigInteger(0));
    EXPECT_TRUE(engine::Settings::HasKey(game::GlobalConstants::BUILDING_DATA_KEY));
    EXPECT_EQ(raised, std::vector<int>{3});
    auto clicks = Usage("Build_LevelUp_Coin_Click");
    ASSERT_EQ(clicks.size(), 2u);
    ASSERT_FALSE(clicks[0].pairs.empty());
    EXPECT_EQ(clicks[0].pairs.back(), (std::pair<std::string, std::string>{"status", "false"}));
    // The click records the level before the raise, 1; the success record further down gives the
    // level reached, 2.
    EXPECT_EQ(clicks[1].pairs, (std::vector<std::pair<std::string, std::string>>{
                                   {"build", "3"}, {"level", "1"}, {"status", "true"}}));
    h.Step(0.5);
    EXPECT_FALSE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP));
    ASSERT_TRUE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP_RESULT));
    auto success = Usage("Build_LevelUp_Success_Show");
    ASSERT_EQ(success.size(), 1u);
    EXPECT_EQ(success[0].pairs, (std::vector<std::pair<std::string, std::string>>{
                                    {"build", "3"}, {"level", "2"}, {"source", "coin"}}));
    // The floor view shows the new level's income (level x the level-1 income).
    Floor* view = Scene().GetFloorByData(floor.get());
    // The argument is an offset from the current level: at level 2, -1 asks for the income of
    // level 1, and level 2 earns twice that.
    EXPECT_EQ(floor->GetIncome(), 2 * floor->GetLevelIncome(-1));
    EXPECT_EQ(view->tmpFloorIncome->GetText(),
              game::CurrencyManager::GetSuffix(BigInteger(floor->GetIncome())) + "/秒");
}

// A floor of level N lights N of its five stars, from the first showing and after each raise.
TEST_F(LevelUpTest, AFloorOfLevelNLightsNStars) {
    Floor* view = Scene().GetFloorByData(floor.get());
    ASSERT_NE(view, nullptr);
    // Counts the active lights under stars 1 to 5. GoogleTest's ASSERT macros cannot be used in a
    // lambda that returns a value, so a missing star is reported with EXPECT and the null test
    // then keeps ActiveSelf from being called on it.
    auto lit = [&] {
        int n = 0;
        for (int i = 1; i <= 5; ++i) {
            engine::SceneObject* light =
                view->Owner()->FindChild("Floor/LevelStar/" + std::to_string(i) + "/Light");
            EXPECT_NE(light, nullptr) << i;
            if (light && light->ActiveSelf()) ++n;
        }
        return n;
    };
    EXPECT_EQ(lit(), 1);
    for (int level = 2; level <= 5; ++level) {
        SCOPED_TRACE(level);
        // Granting the level directly needs neither coins nor an ad. Four rounds take the floor
        // from 1 to 5, and the view is expected to follow each time.
        Open()->AddReward(false);
        h.Step(0.5);
        ASSERT_EQ(floor->level, level);
        EXPECT_EQ(lit(), level);
        Ui().CloseDialog(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP_RESULT);
        Ui().CloseDialog(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP);
        h.Step(0.5);
    }
}

TEST_F(LevelUpTest, TheVideoRaisesTheLevelWhenTheAdCloses) {
    sim::android::Script::Set("ads.allowRequestMaterial", false);  // ads are faked: reward and close
    FloorLevelUpDialog* d = Open();
    d->OnVideoBtnClick();
    // The click alone grants nothing; the level changes once stepped time lets the faked ad give
    // its reward and close.
    EXPECT_EQ(floor->level, 1);
    h.Step(0.3);
    EXPECT_EQ(floor->level, 2);
    h.Step(0.5);
    EXPECT_FALSE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP));
    EXPECT_TRUE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP_RESULT));
    auto* result = dynamic_cast<game::FloorLevelUpResultDialog*>(
        Ui().uiCache[BuildGameDefine::DIALOG_FLOOR_LEVEL_UP_RESULT].Get());
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVideo);
}

TEST_F(LevelUpTest, AFailedVideoShowsTheNoticeAndKeepsTheDialog) {
    // Requests have to be allowed for the load failure to count: with them off the ad is faked and
    // gives its reward.
    sim::android::Script::Set("ads.allowRequestMaterial", true);
    sim::android::Script::Set("ads.loadFails", true);
    FloorLevelUpDialog* d = Open();
    d->OnVideoBtnClick();
    h.Step(0.5);
    EXPECT_EQ(floor->level, 1);
    EXPECT_TRUE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_NOTICE));
    EXPECT_TRUE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP));
}

// Floors 1 to 9 open the dialog on a tap (unless the touch dragged the camera); floor 10 does not.
TEST_F(LevelUpTest, ATapOnAFloorInBusinessOpensItsLevelUp) {
    BuildTower(7);  // floors 4..10 join the three
    // The scene was started with three floors, so the views are set up again for the seven added
    // to the model. Without this, building[8] and building[9] would not exist.
    Scene().SetupBuilding();
    h.Step(0.2);
    struct Case {
        int floor;
        bool dragged;
        bool opens;
    } cases[] = {{9, false, true}, {9, true, false}, {10, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        // The flag is static and outlives a case, so each case sets it, also when the value is
        // false.
        game::BuildGameTouchHandler::draged = c.dragged;
        engine::PointerEventData e;
        Scene().building[c.floor - 1]->OnPointerClick(e);
        EXPECT_EQ(Ui().IsWindowShowing(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP), c.opens);
        Ui().CloseDialog(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP);
        h.Step(0.5);
    }
}

// A double tap grants one level: by coins it pays once (the second tap finds the dialog closing), by
// video (faked or real) one ad plays; a floor at the top is never raised.
TEST_F(LevelUpTest, ADoubleTapRaisesTheFloorOnceAndNeverPastTheTop) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop drive both buttons; from is the level before the first
        // tap and to the level after both.
        void (FloorLevelUpDialog::*tap)();
        bool fakeAds;
        int from, to;
    } cases[] = {{"coins", &FloorLevelUpDialog::OnMoneyBtnClick, false, 1, 2},
                 {"faked video", &FloorLevelUpDialog::OnVideoBtnClick, true, 2, 3},
                 {"video", &FloorLevelUpDialog::OnVideoBtnClick, false, 2, 3},
                 {"faked video to the top", &FloorLevelUpDialog::OnVideoBtnClick, true, 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The script value is the inverse of fakeAds: allowing requests runs the ad itself,
        // refusing them gives the faked one.
        sim::android::Script::Set("ads.allowRequestMaterial", !c.fakeAds);
        floor->level = c.from;
        FloorLevelUpDialog* d = Open();
        ASSERT_NE(d, nullptr);
        h.Step(0.5);  // the opening animation has ended
        const BigInteger price = d->moneyCost;
        // Enough for two purchases, so a second payment would go through and show in the balance.
        // With one price alone, the second tap would fail for lack of coins and prove nothing.
        Model().currency.coins = price * BigInteger(2);
        (d->*c.tap)();
        h.Step(0.05);
        (d->*c.tap)();
        if (c.tap == &FloorLevelUpDialog::OnMoneyBtnClick) {
            EXPECT_EQ(Model().currency.coins, price) << "paid once";
        }
        h.Step(3.0);  // the ad plays and closes
        EXPECT_EQ(floor->level, c.to);
        EXPECT_FALSE(Ui().IsWindowShowing(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP));
        Ui().CloseDialog(BuildGameDefine::DIALOG_FLOOR_LEVEL_UP_RESULT);
        h.Step(0.5);
    }
    // At the top an ad that still closes (or a direct grant) adds nothing.
    FloorLevelUpDialog* d = Open();
    // The last case left the floor at 5, so both the direct grant and the video start from the top
    // level.
    d->AddReward(true);
    d->OnVideoBtnClick();
    h.Step(1.0);
    EXPECT_EQ(floor->level, FloorLevelUpDialog::kTopLevel);
}

}  // namespace
}  // namespace towertest
