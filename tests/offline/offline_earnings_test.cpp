// The offline earnings dialog on the real start of the game scene after time away.

#include "game/common/BuildGameDefine.h"
#include "game/common/CurrencyManager.h"
#include "game/features/NoticeUI.h"
#include "game/features/OffilineAlertUI.h"
#include "tests/offline/OfflineFixture.h"

namespace offline_test {
namespace {

using game::OffilineAlertUI;
const std::string& kOffline = OffilineAlertUI::DialogId;

// An hour away caps the earnings at 1200 s: (1200 - 180) × 0.5 = 510 income cycles.
constexpr int kCappedCycles = 510;

// Taking once credits the amount shown, saves the tower (the offline time starts again) and toasts; the
// back key credits nothing. Either way the close is recorded and the floor workers wake 0.2 s later.
TEST_F(OfflineTest, AnHourAwayOffersTheCappedEarningsTakenOnceOrLostByTheBackKey) {
    struct Case {
        const char* name;
        bool byBackKey;
        int creditedTimes;
        const char* closeType;
    } cases[] = {{"take once", false, 1, "btn"}, {"back key", true, 0, "sys"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SaveTowerAndComeBack(2, 3600);
        StartGame();

        ASSERT_TRUE(Showing(kOffline));
        EXPECT_FALSE(BuildGameLogic::Instance().floorWorkerWakeUp) << "the workers wait for the dialog";
        harness->Step(0.5);
        const BigInteger expected = IncomePerCycle() * kCappedCycles;
        ASSERT_GT(expected, BigInteger(0));
        auto* dialog = Window<OffilineAlertUI>(kOffline);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->time, 60);
        EXPECT_EQ(dialog->amount, expected);
        EXPECT_EQ(TextOf(kOffline, "Panel/TimeText"), "您离开了60分钟，工人们一直在努力赚钱");
        EXPECT_EQ(TextOf(kOffline, "Panel/Amount/Text"), game::CurrencyManager::GetSuffix(expected));
        EXPECT_EQ(Usage("Off_Pop_Show").size(), 1u);

        const BigInteger before = Coins();
        if (c.byBackKey)
            harness->Back();
        else
            TapIn(kOffline, "Panel/BtnClose");
        EXPECT_FALSE(Showing(kOffline));
        ExpectCredited(before, expected * c.creditedTimes);
        auto closes = Usage("Off_Pop_Close");
        ASSERT_EQ(closes.size(), 1u);
        EXPECT_EQ(Pair(closes[0], "type"), c.closeType);
        if (c.creditedTimes > 0) {
            EXPECT_EQ(Toast(), "您的" + game::CurrencyManager::GetSuffix(expected) + "资金已到账");
            EXPECT_LE(BuildGameLogic::Instance().GetOfflineTimeInSec(), 1) << "saved at once";
            EXPECT_EQ(engine::Settings::GetString(game::GlobalConstants::CURRENCY_DATA_KEY),
                      Coins().ToString())
                << "the wallet is stored";
        } else {
            EXPECT_EQ(Toast(), "");
        }

        harness->Step(0.1);
        EXPECT_FALSE(BuildGameLogic::Instance().floorWorkerWakeUp);
        harness->Step(0.2);
        EXPECT_TRUE(BuildGameLogic::Instance().floorWorkerWakeUp);
    }
}

TEST_F(OfflineTest, AVideoDoublesTheEarningsWithoutAToastAndTheOfferIsPaidOnce) {
    SaveTowerAndComeBack(1, 3600);
    StartGame();
    ASSERT_TRUE(Showing(kOffline));
    harness->Step(0.5);
    const BigInteger expected = IncomePerCycle() * kCappedCycles;
    const BigInteger before = Coins();

    TapIn(kOffline, "Panel/BtnDouble");
    EXPECT_EQ(Usage("Off_Pop_Click").size(), 1u);
    EXPECT_TRUE(Showing(kOffline)) << "open while the video plays";
    harness->Step(1.0);

    EXPECT_FALSE(Showing(kOffline));
    ExpectCredited(before, expected * 2);
    EXPECT_EQ(Toast().find("资金已到账"), std::string::npos) << Toast();
    EXPECT_LE(BuildGameLogic::Instance().GetOfflineTimeInSec(), 2) << "saved at once";
    EXPECT_EQ(Usage("Off_Pop_Close").size(), 1u);

    // A start ten minutes later offers the ten minutes only: the credit restarted the offline time.
    harness->Restart(600);
    BuildGameLogic::DestroyInstance();
    BuildGameLogic::Instance().LoadGame();
    EXPECT_LT(BuildGameLogic::Instance().GetOfflineTimeInSec(), 610);
}

TEST_F(OfflineTest, AVideoThatCannotPlayShowsTheNoticeAndKeepsTheOffer) {
    Script::Set("ads.loadFails", true);
    SaveTowerAndComeBack(1, 3600);
    StartGame();
    harness->Step(0.5);
    const BigInteger expected = IncomePerCycle() * kCappedCycles;
    const BigInteger before = Coins();

    TapIn(kOffline, "Panel/BtnDouble");
    harness->Step(1.0);
    EXPECT_TRUE(Showing(game::NoticeUI::DialogId));
    EXPECT_EQ(TextOf(game::NoticeUI::DialogId, "Panel/TitleNoImage"), "哎呀...");
    EXPECT_TRUE(Showing(kOffline));
    ExpectCredited(before, 0);
    EXPECT_TRUE(Usage("Off_Pop_Close").empty());

    // The offer still stands once the notice is closed.
    harness->Back();
    harness->Step(0.5);
    ASSERT_FALSE(Showing(game::NoticeUI::DialogId));
    const BigInteger beforeTake = Coins();
    TapIn(kOffline, "Panel/BtnClose");
    ExpectCredited(beforeTake, expected);
}

// After a launch from a notification the start skips the dialog; the first outside close shows it when
// earnings are due and uses the notification flag up either way.
TEST_F(OfflineTest, ANotificationLaunchOffersTheEarningsOnTheFirstOutsideCloseOnly) {
    SaveTowerAndComeBack(2, 3600);
    game::RouteHelper::GetInstance().isProcessingPush = true;
    StartGame();
    EXPECT_FALSE(Showing(kOffline));

    game::OffilineAlertUI::ContinueTryShowByOutsideNotify();
    EXPECT_TRUE(Showing(kOffline));
    EXPECT_FALSE(game::RouteHelper::GetInstance().isProcessingPush);
    harness->Step(0.5);
    harness->Back();
    harness->Step(0.5);
    game::OffilineAlertUI::ContinueTryShowByOutsideNotify();
    EXPECT_FALSE(Showing(kOffline)) << "a second outside close shows nothing";

    struct Case {
        int away;
        bool push;
        bool shown;
    } cases[] = {{179, true, false}, {180, true, false}, {1200, true, true}, {1800, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.away) + (c.push ? " s after a notification" : " s"));
        BuildGameLogic::Instance().data->lastSaveTime =
            engine::Clock::ToLocal(engine::Clock::UnixSeconds() - c.away);
        game::RouteHelper::GetInstance().isProcessingPush = c.push;
        OffilineAlertUI::ContinueTryShowByOutsideNotify();
        EXPECT_EQ(Showing(kOffline), c.shown);
        EXPECT_FALSE(game::RouteHelper::GetInstance().isProcessingPush);
        if (c.shown) {
            EXPECT_EQ(Window<OffilineAlertUI>(kOffline)->time, 20);
        }
        game::UIManager::GetInstance().CloseDialog(kOffline);
        harness->Step(0.5);
    }
}

}  // namespace
}  // namespace offline_test
