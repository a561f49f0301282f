// What the red-packet dialog does when opening fails, and the claims it must announce exactly once.

#include "game/features/NoticeUI.h"
#include "game/framework/TextConst.h"
#include "tests/redpacket/dialog_fixture.h"

namespace rpdialog_test {
namespace {

// No network, an ad that fails to show, and a server refusal: the player is told, the first page stays
// open for another try, nothing is announced.
TEST_F(DialogTest, AFailedOpeningKeepsTheFirstPageAndAnnouncesNothing) {
    struct Case {
        const char* name;
        Type type;
        int grade;
        std::function<void(sim::server::GameServer&)> setup;
        std::string toast;
        bool notice;
        size_t claims;
        const char* path;
    } cases[] = {
        {"no network", Type::Countdown, 0,
         [](sim::server::GameServer&) {
             engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
         },
         game::TextConst::NETWORK_ERROR, false, 0, sim::server::kCountdownPath},
        {"the ad fails to show", Type::Grade, 4,
         [](sim::server::GameServer&) {
             Script::Set("ads.allowRequestMaterial", true);
             Script::Set("ads.loadFails", true);
             Script::Set("ads.cache.1000126", false);  // the earlier showing preloaded one
         },
         "", true, 0, sim::server::kUnlockWorkerPath},
        {"the server refuses", Type::Countdown, 0,
         [](sim::server::GameServer& server) {
             server.ScriptNext(sim::server::kCountdownPath,
                               Answer::Error(sim::server::kRedPacketLimit, "limit"));
         },
         game::TextConst::RED_PACKET_OPEN_ERROR, false, 1, sim::server::kCountdownPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Script::Set("ads.allowRequestMaterial", false);
        Script::Set("ads.loadFails", false);
        Server().ClearRequests();
        events.clear();
        ClearToast();
        int64_t before = CashFen();
        c.setup(Server());
        auto* d = Open(c.type, c.grade);
        Press(d->btnOpenRedPacket);
        h.Step(0.3);
        ASSERT_TRUE(Settle());
        h.Frames(1);

        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(Showing(game::NoticeUI::DialogId), c.notice);
        EXPECT_EQ(Bodies(c.path).size(), c.claims);
        EXPECT_TRUE(Showing(game::RedPacketNewDialog::DialogPath));
        EXPECT_TRUE(Active(d->container));
        EXPECT_FALSE(Active(d->detailContainer));
        EXPECT_FALSE(d->IsProcessGotRedPacketRequest);
        EXPECT_FALSE(Loading());
        EXPECT_TRUE(Pulsing(d->btnOpenRedPacket)) << "ready for another try";
        EXPECT_EQ(CashFen(), before);

        d->OnBtnCloseClick();
        EXPECT_TRUE(events.empty());
        if (c.notice) Ui().CloseDialog(game::NoticeUI::DialogId);
        h.Step(1.1);
    }
}

// The back key closes the dialog while its claim is in flight: the mask goes at once, and the claim the
// server pays is announced when its answer arrives, once.
TEST_F(DialogTest, AClaimPaidAfterTheBackKeyClosedTheDialogIsAnnouncedOnce) {
    Server().ScriptNext(sim::server::kCountdownPath, Answer::Normal().Delay(0.5));
    auto* d = Open(Type::Countdown);
    Press(d->btnOpenRedPacket);
    h.Frames(1);
    EXPECT_TRUE(Loading());
    EXPECT_TRUE(Ui().HandleBackPress());
    EXPECT_FALSE(Showing(game::RedPacketNewDialog::DialogPath));
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(Usage("RedBag_Time_Close").size(), 1u);
    EXPECT_EQ(Usage("RedBag_Time_Close")[0].pairs, (Pairs{{"source", "sys"}}));

    ASSERT_TRUE(Settle());
    h.Step(0.5);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Countdown);
    EXPECT_EQ(events[0].reward, std::to_string(sim::server::kCountdownFen));
    EXPECT_FALSE(Showing(game::RedPacketNewDialog::DialogPath));
    EXPECT_FALSE(Loading());

    // Shown and closed again with nothing claimed: nothing more.
    Open(Type::Countdown)->OnBtnCloseClick();
    EXPECT_EQ(events.size(), 1u);
}

// Shown again while the claim of an earlier showing is still in flight, the new claim is dropped by the
// server client: the busy state and the mask end at once. The earlier claim is still announced and does
// not touch the page now showing.
TEST_F(DialogTest, AClaimDroppedWhileOneOfItsKindIsInFlightEndsTheBusyState) {
    Server().ScriptNext(sim::server::kEnergyPath, Answer::Normal().Delay(3.0));
    auto* d = Open(Type::Energy);
    Press(d->btnOpenRedPacket);
    h.Frames(1);
    ASSERT_TRUE(RedPacketApi::IsGotRedPacketEnergy);
    EXPECT_TRUE(Ui().HandleBackPress());

    d = Open(Type::Energy);
    ASSERT_TRUE(RedPacketApi::IsGotRedPacketEnergy) << "the first claim is still in flight";
    d->OnBtnOpenRedPacket();
    EXPECT_FALSE(d->IsProcessGotRedPacketRequest);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Toast(), game::TextConst::RED_PACKET_OPEN_ERROR);
    EXPECT_TRUE(Active(d->container));

    ASSERT_TRUE(Settle());
    h.Frames(2);
    EXPECT_EQ(Bodies(sim::server::kEnergyPath).size(), 1u);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Energy);
    EXPECT_TRUE(Showing(game::RedPacketNewDialog::DialogPath));
    EXPECT_TRUE(Active(d->container)) << "the late answer leaves the page now showing alone";
    EXPECT_FALSE(d->IsGotRedPacketSuccess);
    d->OnBtnCloseClick();
    EXPECT_EQ(events.size(), 1u);
}

// Two taps on the open button within a second send one claim.
TEST_F(DialogTest, TwoQuickTapsSendOneClaim) {
    auto* d = Open(Type::Bubble);
    Press(d->btnOpenRedPacket);
    h.Step(0.5);
    Press(d->btnOpenRedPacket);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Bodies(sim::server::kBubblePath).size(), 1u);
}

// The older dialog's my-packet button claims, closes once and opens the settings page 0.1 s later.
TEST_F(DialogTest, TheMyPacketButtonOfTheOlderDialogClosesItOnce) {
    game::UIWindow* settings = StandIn(game::BuildGameDefine::DIALOG_MY_SETTING_NEW);
    int noDialog = 0;
    game::EventManager::Instance().AddEventListener(game::BuildGameDefine::EVENT_MAINUI_NO_DIALOG,
                                                    [&] { ++noDialog; });
    auto* d = Open<game::RedPacketDialog>(Type::NewUser, 0, false, 1880);
    ASSERT_TRUE(Active(d->btnPacket));
    Press(d->btnPacket);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Showing(game::RedPacketDialog::DialogPath));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].reward, "3760");
    EXPECT_EQ(Usage("RedBag_Open_Close").size(), 1u);
    EXPECT_EQ(noDialog, 1);
    EXPECT_FALSE(settings->Visible());
    h.Step(0.2);
    EXPECT_TRUE(settings->Visible());
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace rpdialog_test

namespace rpdialog_test {
namespace {

// A parameter map without a kind this dialog serves is refused with a clear log line; no claim is possible.
TEST_F(DialogTest, AMapWithoutAKindClosesTheDialog) {
    for (std::any kind : {std::any(), std::any(static_cast<int>(Type::SignInCoin)), std::any(42)}) {
        h.Logs().Clear();
        game::ParamMap param{{RedPacketController::EXTRA_TYPE, kind}};
        Ui().ShowDialog(game::RedPacketNewDialog::DialogPath, param, true);
        h.Frames(3);
        EXPECT_FALSE(Showing(game::RedPacketNewDialog::DialogPath));
        EXPECT_TRUE(h.Logs().Contains("no red-packet kind"));
    }
}

}  // namespace
}  // namespace rpdialog_test
