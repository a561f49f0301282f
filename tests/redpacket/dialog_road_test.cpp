// The red-packet dialogs' road against the local server: open, (ad), claim, amount, close, event.

#include "game/platform/RouteHelper.h"
#include "game/redpacket/ActivityManager.h"
#include "tests/redpacket/dialog_fixture.h"

namespace rpdialog_test {
namespace {

// The kinds claimed from the first page: the open button plays the ad when one is needed, the claim's
// answer shows as a toast and on the detail page, and the got-it button closes with one event carrying
// the credited fen. The server credits a row's amount twice when doubling was offered.
TEST_F(DialogTest, FirstPageKindsClaimShowTheAmountAndAnnounceOnClose) {
    struct Case {
        const char* name;
        Type type;
        int grade;
        bool doubleView;  // the row offers doubling
        bool needsAd;
        const char* path;
        int fen;  // what the server credits
    } cases[] = {
        {"worker level 4: video, doubled", Type::Grade, 4, true, true, sim::server::kUnlockWorkerPath,
         2 * (20 + 3 * 4)},
        {"worker level 3: free", Type::Grade, 3, false, false, sim::server::kUnlockWorkerPath, 20 + 3 * 3},
        {"stage 2 of floor 3: video", Type::FloorLevelS2, 3, false, true, sim::server::kUnlockFloorV2Path,
         20 + 5 * 3},
        {"stage 1 of floor 3: free", Type::FloorLevelS1, 3, false, false, sim::server::kUnlockFloorV2Path,
         20 + 5 * 3},
        {"first countdown of the day", Type::Countdown, 0, false, false, sim::server::kCountdownPath,
         sim::server::kCountdownFen},
        {"energy", Type::Energy, 0, false, false, sim::server::kEnergyPath, sim::server::kEnergyFen},
        {"first bubble of the day", Type::Bubble, 0, false, false, sim::server::kBubblePath,
         sim::server::kBubbleFen},
        {"rain: always a video", Type::Rain, 0, false, true, sim::server::kGiftRainPath,
         sim::server::kRainFen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Server().ClearRequests();
        int64_t before = CashFen();
        auto* d = Open(c.type, c.grade, c.doubleView);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(Active(d->container));
        EXPECT_FALSE(Active(d->detailContainer));
        EXPECT_EQ(d->btnOpenRedPacketImage->GetSprite(),
                  c.needsAd ? d->btnOpenSprite : d->btnOpenNoViewSprite);
        EXPECT_TRUE(Pulsing(d->btnOpenRedPacket));

        Press(d->btnOpenRedPacket);
        if (c.needsAd) {
            EXPECT_TRUE(Bodies(c.path).empty()) << "the claim waits for the ad's close";
        }
        ASSERT_TRUE(AdThenAnswer());
        ASSERT_EQ(Bodies(c.path).size(), 1u);

        std::string yuan = engine::Format::Fixed(c.fen / 100.0, 2);
        EXPECT_EQ(Toast(), "恭喜您的获得" + yuan + "元现金红包");
        EXPECT_FALSE(Loading());
        EXPECT_FALSE(Active(d->container));
        EXPECT_TRUE(Active(d->detailContainer));
        EXPECT_EQ(TextOf(d->rewardText), "<size=100>" + yuan + "</size> 元");
        EXPECT_EQ(CashFen(), before + c.fen);
        EXPECT_EQ(game::CashController::GetInstance().cashAmountCache(), CashFen());
        EXPECT_TRUE(events.empty()) << "announced when the dialog closes";

        Press(c.doubleView ? d->btnCancel : d->btnGot);
        EXPECT_FALSE(Showing(game::RedPacketNewDialog::DialogPath));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, c.type);
        EXPECT_EQ(events[0].reward, std::to_string(c.fen));
        h.Step(1.1);  // past the buttons' 1 s guard
    }
}

// The kinds claimed from the detail page open on it with the amount they will pay: doubled when no
// doubling by video is offered, so got-it claims doubled with no ad; with doubling offered got-it claims
// single and the double button claims doubled after the ad. A paid claim closes the dialog at once.
TEST_F(DialogTest, DetailFirstKindsShowTheAmountTheyPayAndCloseOnSuccess) {
    auto info = RedPacketController::GetInstance().commonInfo();
    ASSERT_TRUE(info && info->sign_in);
    auto today = info->sign_in->GetTodayDetail();
    ASSERT_TRUE(today);

    enum class Tap { Got, Double };
    struct Case {
        const char* name;
        Type type;
        bool older;
        int grade;
        std::optional<std::string> day;
        bool doubleView;
        int amount;
        Tap tap;
        const char* path;
        std::string shown;
        bool sentDouble;
        int fen;
    } cases[] = {
        {"sign-in day, no doubling offered", Type::SignIn, false, 0, today->day, false, today->amount,
         Tap::Got, sim::server::kSignInPath, engine::Format::Fixed(today->amount / 50.0, 2), true,
         2 * today->amount},
        {"new player", Type::NewUser, true, 0, std::nullopt, false, 1880, Tap::Got,
         sim::server::kNewUserAwardPath, "37.60", true, 3760},
        {"floor 2, got-it with doubling offered", Type::FloorLevel, true, 2, std::nullopt, true, 70, Tap::Got,
         sim::server::kUnlockFloorPath, "0.70", false, 70},
        {"floor 3, the double button", Type::FloorLevel, true, 3, std::nullopt, true, 90, Tap::Double,
         sim::server::kUnlockFloorPath, "0.90", true, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Server().ClearRequests();
        int64_t before = CashFen();
        RedPacketDialogBase* d = c.older ? static_cast<RedPacketDialogBase*>(Open<game::RedPacketDialog>(
                                               c.type, c.grade, c.doubleView, c.amount, c.day))
                                         : Open(c.type, c.grade, c.doubleView, c.amount, c.day);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(Active(d->container));
        EXPECT_TRUE(Active(d->detailContainer));
        EXPECT_EQ(Active(d->videoAdContainer), c.doubleView);
        EXPECT_EQ(TextOf(d->rewardText),
                  std::string(c.older ? "<size=78>" : "<size=100>") + c.shown + "</size> 元");
        EXPECT_TRUE(Active(d->btnDetailClose));

        Press(c.tap == Tap::Got ? (c.doubleView ? d->btnCancel : d->btnGot) : d->btnVideo);
        if (c.tap == Tap::Double) {
            EXPECT_TRUE(Bodies(c.path).empty()) << "the claim waits for the ad's close";
        }
        ASSERT_TRUE(AdThenAnswer());
        auto bodies = Bodies(c.path);
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0]["is_double"], c.sentDouble);
        EXPECT_EQ(CashFen(), before + c.fen);
        const std::string& id =
            c.older ? game::RedPacketDialog::DialogPath : game::RedPacketNewDialog::DialogPath;
        EXPECT_FALSE(Showing(id));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, c.type);
        EXPECT_EQ(events[0].reward, std::to_string(c.fen));
        h.Step(1.1);
    }
}

// Which kinds need a video to open, by the packet's level and today's first free ones.
TEST_F(DialogTest, OpeningNeedsAVideoByKindAndLevel) {
    struct Case {
        Type type;
        int grade;
        bool video;
    } cases[] = {
        {Type::Grade, 3, false},       {Type::Grade, 4, true},         {Type::FloorLevelS2, 2, false},
        {Type::FloorLevelS2, 3, true}, {Type::FloorLevelS1, 9, false}, {Type::Countdown, 0, false},
        {Type::Bubble, 0, false},      {Type::Energy, 0, false},       {Type::Rain, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.grade);
        auto* d = Open(c.type, c.grade);
        EXPECT_EQ(d->EnableOpenBtnVideoCache, c.video);
        d->ProcessClose();
    }
    // A sign-in day other than the period's first needs the video.
    auto info = RedPacketController::GetInstance().commonInfo();
    ASSERT_TRUE(info && info->sign_in && info->sign_in->sign_in_start_day);
    auto* d = Open(Type::SignIn, 0, false, 30, *info->sign_in->sign_in_start_day);
    EXPECT_FALSE(d->EnableOpenBtnVideo());
    d->ProcessClose();
    EXPECT_TRUE(Open(Type::SignIn, 0, false, 30, std::string("2025-12-31"))->EnableOpenBtnVideo());
}

// Worker levels 3 and 5 lead to the withdraw page when the A/B switch is on and it was never opened.
TEST_F(DialogTest, AWorkerPacketOfLevelThreeLeadsToTheWithdrawPage) {
    Script::Set("ab.redpacket_to_cash", "1");
    StandIn(game::BuildGameDefine::DIALOG_WITHDRAW_CASH_PAGE);
    auto* d = Open(Type::Grade, 4);
    EXPECT_FALSE(d->NeedToCash());
    EXPECT_EQ(TextOf(d->noVideoBtText), "开心收下");
    d->ProcessClose();

    d = Open(Type::Grade, 3);
    ASSERT_TRUE(d->NeedToCash());
    EXPECT_EQ(TextOf(d->noVideoBtText), "去提现");
    EXPECT_EQ(TextOf(d->sloganText), "满0.3元就能提现哦");
    Press(d->btnOpenRedPacket);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Active(d->btnDetailClose));
    Press(d->btnGot);
    EXPECT_FALSE(Showing(game::RedPacketNewDialog::DialogPath));
    EXPECT_TRUE(Showing(game::BuildGameDefine::DIALOG_WITHDRAW_CASH_PAGE));
    EXPECT_TRUE(engine::Settings::HasKey("HasOpenDrawCash"));
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace rpdialog_test

namespace rpdialog_test {
namespace {

// The countdown's next wait starts with the paid claim, while the detail page still shows.
TEST_F(DialogTest, APaidCountdownStartsTheNextWaitBeforeTheDialogCloses) {
    auto* activity = engine::SceneObject::Create("GameLifecycle")->AddComponent<game::ActivityManager>();
    ASSERT_EQ(game::ActivityManager::Instance(), activity);
    ASSERT_EQ(activity->coundownTodayNum, 0);
    auto* d = Open(Type::Countdown);
    EXPECT_FALSE(d->EnableOpenBtnVideoCache) << "the first countdown packet of the day is free";
    Press(d->btnOpenRedPacket);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Active(d->detailContainer));
    EXPECT_EQ(activity->coundownTodayNum, 1);
    EXPECT_TRUE(events.empty());
}

// Closing: the floor cloud moves on for its kind whatever happened; the countdown and worker-level
// packets give the offline earnings opened from a push message their turn.
TEST_F(DialogTest, ClosingMovesTheFloorCloudAndHandsOnToTheOfflineDialog) {
    int cloudMoves = 0;
    game::EventManager::Instance().AddEventListener(game::BuildGameDefine::EVENT_BUILDGAME_FLOOR_CLOUD_MOVE,
                                                    [&] { ++cloudMoves; });
    struct Case {
        Type type;
        bool older;
        int cloud;
        int offline;
    } cases[] = {
        {Type::FloorLevelCloud, true, 1, 0},
        {Type::Countdown, false, 0, 1},
        {Type::Grade, false, 0, 1},
        {Type::Energy, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        cloudMoves = 0;
        game::RouteHelper::GetInstance().isProcessingPush = true;  // the offline dialog's turn is used up
        RedPacketDialogBase* d =
            c.older ? static_cast<RedPacketDialogBase*>(Open<game::RedPacketDialog>(c.type, 4))
                    : Open(c.type, 4);
        d->OnBtnCloseClick();
        EXPECT_EQ(cloudMoves, c.cloud);
        EXPECT_EQ(!game::RouteHelper::GetInstance().isProcessingPush, c.offline == 1);
    }
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace rpdialog_test
