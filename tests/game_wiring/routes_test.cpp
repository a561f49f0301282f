// Route events, launch intents and the back key, sent the way the Android side sends them into the
// running program.

#include "engine/core/Clock.h"
#include "engine/text/Format.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/InfoView.h"
#include "game/lottery/LotteryView.h"
#include "sim/android/AppRoutes.h"
#include "tests/game_wiring/WiringFixture.h"

namespace wiring {
namespace {

using game::BuildGameDefine;

TEST_F(WiringTest, EveryRouteEventReachesItsTargetOrEndsWithNothingLeftSet) {
    Boot();
    StartGame();
    ASSERT_EQ(sim::android::RouteEvents::SubscriberCount(), 1u);
    engine::Log::SetMinLevel(engine::LogLevel::Info);  // the game keeps its info lines off in production
    // The daily-task route opens the achievement dialog, the sign-in route the sign-in list and the
    // lottery push the lucky-draw page; the others open nothing. None leaves a push pending once its page
    // is closed.
    struct Case {
        const char* path;
        const char* param;
        const char* opens = nullptr;
    };
    const Case cases[] = {{"main", ""},
                          {"daily_task", "", "ALertUI/AchievementAlertUI"},
                          {"lottery", ""},
                          {"cash_profit", ""},
                          {"push_quessel", "lottery", "Lottery/LotteryView"},
                          {"push_quessel", "main"},
                          {"sign_in", "", "ALertUI/SignInListNewDialog"},
                          {"unknown_path", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.param);
        h->Logs().Clear();
        sim::android::RouteEvents::Send(c.path, c.param);
        h->Step(0.3);
        EXPECT_TRUE(h->Logs().Contains(std::string("RouteEventCallback, path=") + c.path));
        EXPECT_EQ(UI().GetShowingWindowsCount(), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_TRUE(UI().IsWindowShowing(c.opens));
            UI().CloseDialog(c.opens);
            h->Step(0.5);
        }
        EXPECT_FALSE(game::RouteHelper::GetInstance().isProcessingPush);
    }
}

TEST_F(WiringTest, ALotteryLaunchOpensThePageAndClosingItOffersTheOfflineEarnings) {
    Boot();
    SaveTowerAndComeBack(3600);
    sim::android::Script::SetLaunchIntent("android.intent.action.VIEW", {{"launch_type", "lottery"}});
    sim::android::Script::ApplyLaunchIntent();
    StartGame();
    EXPECT_TRUE(UI().IsWindowShowing(BuildGameDefine::DIALOG_LOTTERY_VIEW));
    EXPECT_TRUE(game::RouteHelper::GetInstance().isProcessingPush);
    EXPECT_FALSE(UI().IsWindowShowing(BuildGameDefine::DIALOG_OFFLINE)) << "not over the page";

    game::LotteryView::ClosePage();
    h->Step(0.5);
    EXPECT_FALSE(game::RouteHelper::GetInstance().isProcessingPush);
    EXPECT_TRUE(UI().IsWindowShowing(BuildGameDefine::DIALOG_OFFLINE));
}

TEST_F(WiringTest, TheFirstBackPressOpensTheCashExitTip) {
    Boot();
    StartGame();
    h->Back();
    h->Step(0.5);
    EXPECT_TRUE(UI().IsWindowShowing(BuildGameDefine::DIALOG_EXIT_CASH_TIP));
    EXPECT_FALSE(UI().IsWindowShowing(BuildGameDefine::DIALOG_EXIT_TIP));

    // Closed by the back key; the next press is the quit toast, once a run.
    h->Step(1.0);
    h->Back();
    h->Step(0.5);
    EXPECT_FALSE(UI().IsWindowShowing(BuildGameDefine::DIALOG_EXIT_CASH_TIP));
    h->Back();
    h->Step(0.1);
    ASSERT_TRUE(UI().infoView);
    EXPECT_TRUE(UI().infoView->ShowingToastBox());
}

TEST_F(WiringTest, TheCashExitTipShownTodayLeavesTheFirstBackPressToTheQuitToast) {
    Boot();
    engine::Settings::SetString("ExitCashTipedKey",
                                engine::Format::Date(engine::Clock::LocalNow(), "yyyyMMdd"));
    StartGame();
    h->Back();
    h->Step(0.1);
    EXPECT_EQ(UI().GetShowingWindowsCount(), 0);
    ASSERT_TRUE(UI().infoView);
    EXPECT_TRUE(UI().infoView->ShowingToastBox());
}

}  // namespace
}  // namespace wiring
