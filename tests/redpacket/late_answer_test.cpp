// Red-packet claims in the running game whose answer was lost or came after the time-out: the claim asks
// the server again with its request id, so the packet is paid once and the dialog shows it as paid.

#include <string>

#include "engine/core/Config.h"
#include "game/cash/CashController.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/RedPacketNewDialog.h"
#include "sim/server/RedPacketRoutes.h"
#include "tests/redpacket/game_fixture.h"

namespace rpgame_test {
namespace {

using sim::server::Answer;

// Reads the outcome from the server's side, so that a payment is judged by the account and not
// just by what the dialog says.
class LateAnswerTest : public GameTest {
protected:
    int ServerCash() { return Server().AccountState(Script::ConfiguredToken())->value("cash_fen", 0); }
    // Counts since the last ClearRequests, so each round has to clear first.
    size_t Claims() {
        size_t n = 0;
        for (const auto& r : Server().Requests()) n += r.path == sim::server::kCountdownPath;
        return n;
    }
};

TEST_F(LateAnswerTest, ACountdownPacketWhoseAnswerIsLostOrLateIsPaidOnceAndShownAsPaid) {
    // Shorter than the 3 seconds the second answer is held, so that one arrives after the
    // time-out.
    engine::Config::Set("net.timeoutSeconds", 2);
    struct Restore {
        // Runs on every way out, including a failed ASSERT, so later tests get their 30 seconds
        // back.
        ~Restore() { engine::Config::Set("net.timeoutSeconds", 30); }
    } restore;
    Script::Set("ads.playSeconds", 0.05);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    for (Answer lost : {Answer::Normal().Drop(), Answer::Normal().Hold(3)}) {
        SCOPED_TRACE(lost.drop ? "dropped" : "late");
        game::ActivityManager* activity = game::ActivityManager::Instance();
        ASSERT_NE(activity, nullptr);
        activity->countdownTimer = activity->GetRedPacketCountdownTime();
        // The server's wait for this slot is over too.
        ASSERT_TRUE(
            Server().UpdateAccountState(Script::ConfiguredToken(), [](nlohmann::ordered_json& account) {
                // An account may have no countdown entry yet, and then there is no wait to end.
                if (account.contains("countdown") && account["countdown"].is_object())
                    account["countdown"]["last"] = 0;
            }));
        // Both rounds share one running game, so the checks use differences from these values, not
        // fixed totals.
        const int claimedToday = activity->coundownTodayNum;
        const int cash = ServerCash();
        Server().ClearRequests();
        // Both rounds expect the same text; an old toast could pass for the new one.
        test::ClearToast();
        // Only the next answer is lost; the repeated request gets a normal one.
        Server().ScriptNext(sim::server::kCountdownPath, lost);
        h->Step(1.1);
        h->Tap("Canvas/MainUI/TopbarRight/Countdown");
        ASSERT_TRUE(StepUntil([] { return Showing(game::RedPacketNewDialog::DialogPath); }));
        auto* dialog = Window<game::RedPacketNewDialog>(game::RedPacketNewDialog::DialogPath);
        h->Step(0.5);
        Press(dialog->btnOpenRedPacket);
        ASSERT_TRUE(test::RunUntil(
            *h, [&] { return dialog->IsGotRedPacketSuccess; }, 20))
            << test::LastToast();
        h->Frames(2);
        // The lost request and its repeat, yet the cash below may grow by one packet only.
        EXPECT_EQ(Claims(), 2u) << "asked again with the same id";
        EXPECT_EQ(ServerCash(), cash + sim::server::kCountdownFen) << "paid once";
        EXPECT_EQ(game::CashController::GetInstance().cashAmountCache(), ServerCash());
        EXPECT_EQ(test::LastToast(), "恭喜您的获得0.30元现金红包") << "told as paid";
        EXPECT_TRUE(dialog->detailContainer && dialog->detailContainer->ActiveInHierarchy());
        EXPECT_EQ(activity->coundownTodayNum, claimedToday + 1) << "the next wait starts";
        Press(dialog->btnGot);
        h->Frames(2);
        EXPECT_FALSE(Showing(game::RedPacketNewDialog::DialogPath));
    }
}

}  // namespace
}  // namespace rpgame_test
