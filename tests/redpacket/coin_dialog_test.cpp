// The coin day of the red-packet sign-in in the running game: the coin dialog's buttons, its amounts,
// the ad before a doubled make-up day, and what a close and a failed claim leave behind.

#include "engine/core/Network.h"
#include "game/common/BuildGameDefine.h"
#include "game/features/NoticeUI.h"
#include "game/framework/TextConst.h"
#include "game/redpacket/GotRedPacketSuccessEventArgs.h"
#include "game/redpacket/RedPacketCoinDialog.h"
#include "game/redpacket/RedPacketController.h"
#include "game/tower/BuildGameLogic.h"
#include "sim/server/RedPacketRoutes.h"
#include "tests/redpacket/game_fixture.h"

namespace rpgame_test {
namespace {

using game::BigInteger;
using game::RedPacketCoinDialog;
using game::RedPacketController;

// The fixture listens for the success event and keeps each reward as text in "events", so a test
// can compare what was announced with what was credited. OpenCoinDay then prepares the day and
// opens the dialog under test.
class CoinDialogTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        game::EventManager::Instance().AddEventListener(
            game::BuildGameDefine::EVENT_GOT_RED_PACKET_SUCCESS, [this](const game::EventArgs* args) {
                // A payload of another type is passed over, so only real rewards are recorded.
                if (auto* got = game::EventArgs::As<game::GotRedPacketSuccessEventArgs>(args))
                    events.push_back(got->reward.ToString());
            });
    }

    // Today's sign-in day made a coin day of `coins` (status 1: a make-up day) on the server and opened.
    RedPacketCoinDialog* OpenCoinDay(int coins, bool resign) {
        // Returns null when there is no sign-in day for today, and the callers assert on the
        // result.
        auto today = RedPacketController::GetInstance().QuerySignRedPacketTodayDetail();
        EXPECT_TRUE(today);
        if (!today) return nullptr;
        int status = resign ? 1 : 0;
        // The server's day and the local copy are changed alike, because the dialog opens from the
        // local one while the claim goes to the server.
        ChangeCommonInfo([&](nlohmann::ordered_json& info) {
            for (auto& d : info["sign_in"]["sign_in_days"])
                if (d["day"] == today->day) {
                    // With no cash on the day, its reward is the coins, and the launch opens the
                    // coin dialog.
                    d["amount"] = 0;
                    d["status"] = status;
                }
        });
        today->amount = 0;
        today->status = status;
        today->coinAmountConfig = BigInteger(coins);
        EXPECT_TRUE(RedPacketController::GetInstance().TryShowSignInRedPacketDialog(today));
        h->Frames(2);
        return Window<RedPacketCoinDialog>(RedPacketCoinDialog::DialogPath);
    }
    static std::string Coins() { return game::BuildGameLogic::Instance().currency.coins.ToString(); }
    // Adds as BigInteger and returns text, so balances are compared exactly, in the form that
    // Coins gives.
    static std::string Plus(const std::string& a, int b) {
        return (BigInteger::Parse(a) + BigInteger(b)).ToString();
    }
    // Counts from the start of the test, so a test that claims several times compares with the
    // number taken before the press.
    size_t SignInRequests() {
        size_t n = 0;
        for (const auto& r : Server().Requests())
            if (r.path == sim::server::kSignInPath) ++n;
        return n;
    }

    std::vector<std::string> events;
};

TEST_F(CoinDialogTest, EachButtonCreditsTheDaysCoinsOnceOrTwice) {
    // The button is a pointer to a member because the dialog does not exist yet when the table is
    // written; each case applies it to the dialog it has just opened.
    struct Case {
        const char* name;
        bool resign;
        engine::Ref<engine::Button> RedPacketCoinDialog::*button;
        bool video;
        int factor;
        const char* usage;
    } cases[] = {
        {"ordinary day: doubled for free", false, &RedPacketCoinDialog::confirmNoVideoBtn, false, 2,
         "Sign_Reward_Pop_Double"},
        {"make-up day: single", true, &RedPacketCoinDialog::cancelBtn, false, 1, "Sign_Reward_Pop_Get"},
        {"make-up day: doubled after the video", true, &RedPacketCoinDialog::confirmBtn, true, 2,
         "Sign_Reward_Pop_Double"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events and usage records pile up over the cases, and the checks below expect exactly one
        // of each.
        events.clear();
        PlatformRecord::Clear();
        RedPacketCoinDialog* d = OpenCoinDay(5000, c.resign);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(TextOf(d->moneyText), "+ 5000");
        // A make-up day offers a single claim and a doubled one behind a video; an ordinary day
        // shows only the free doubling.
        EXPECT_EQ(Shown(d->confirmBtn), c.resign);
        EXPECT_EQ(Shown(d->cancelBtn), c.resign);
        EXPECT_EQ(Shown(d->confirmNoVideoBtn), !c.resign);
        EXPECT_EQ(d->adRewardTu, 1000153);
        ASSERT_EQ(Usage("Sign_Reward_Pop_Show").size(), 1u);
        EXPECT_EQ(Usage("Sign_Reward_Pop_Show")[0].pairs[0],
                  (std::pair<std::string, std::string>{"source", "coin"}));

        std::string before = Coins();
        size_t sent = SignInRequests();
        Press(d->*c.button);
        // Without a video the request is under way as soon as the press returns.
        EXPECT_EQ(game::RedPacketApi::IsGotRedPacketSignIn, !c.video) << "a video first holds the claim";
        EXPECT_EQ(Usage(c.usage).size(), 1u);
        // The step comes before Settle because the video has to close before its claim is sent.
        // The frames after it let the dialog go.
        h->Step(0.2);
        ASSERT_TRUE(Settle());
        h->Frames(2);
        EXPECT_EQ(SignInRequests(), sent + 1);
        EXPECT_EQ(Coins(), Plus(before, 5000 * c.factor));
        EXPECT_FALSE(Showing(RedPacketCoinDialog::DialogPath));
        // The event carries the credited sum, doubling included: 5000 * 2 = 10000.
        EXPECT_EQ(events, (std::vector<std::string>{std::to_string(5000 * c.factor)}));
        EXPECT_EQ(Usage("Sign_Reward_Pop_Close").size(), 1u);
        // Waits out the second in which a further tap is ignored, or the next case's press could
        // be lost.
        h->Step(1.1);
    }
}

TEST_F(CoinDialogTest, ASecondTapWithinASecondIsIgnored) {
    RedPacketCoinDialog* d = OpenCoinDay(800, false);
    ASSERT_NE(d, nullptr);
    std::string before = Coins();
    Press(d->confirmNoVideoBtn);
    // No time passes between the two presses, so the second starts nothing: one request, and 800 *
    // 2 = 1600 coins.
    Press(d->confirmNoVideoBtn);
    ASSERT_TRUE(Settle());
    h->Frames(2);
    EXPECT_EQ(SignInRequests(), 1u);
    EXPECT_EQ(Coins(), Plus(before, 1600));
    EXPECT_EQ(Usage("Sign_Reward_Pop_Double").size(), 1u);
}

TEST_F(CoinDialogTest, CloseAndFailureCreditNothing) {
    RedPacketCoinDialog* d = OpenCoinDay(5000, true);
    ASSERT_NE(d, nullptr);
    std::string before = Coins();
    Press(d->closeBtn);
    h->Frames(2);
    EXPECT_FALSE(Showing(RedPacketCoinDialog::DialogPath));
    // The close is reported after a successful claim, but not when the player leaves with the
    // close button.
    EXPECT_TRUE(Usage("Sign_Reward_Pop_Close").empty());

    d = OpenCoinDay(5000, true);
    ASSERT_NE(d, nullptr);
    // Only the next sign-in request fails; the retry further down gets the ordinary answer.
    Server().ScriptNext(sim::server::kSignInPath, sim::server::Answer::Error(500, "busy"));
    Press(d->cancelBtn);
    ASSERT_TRUE(Settle());
    h->Frames(2);
    EXPECT_EQ(Toast(), "领取失败，请重试");
    EXPECT_TRUE(Showing(RedPacketCoinDialog::DialogPath));
    // After a failure both buttons are back and the processing flag is down, which the retry
    // needs.
    EXPECT_TRUE(Shown(d->confirmBtn));
    EXPECT_TRUE(Shown(d->cancelBtn));
    EXPECT_FALSE(d->IsProcessGotRedPacketRequest);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(events.empty());

    // Lets the ignored second pass, so that the new tap counts.
    h->Step(1.1);
    Press(d->cancelBtn);  // the player tries again
    ASSERT_TRUE(Settle());
    h->Frames(2);
    EXPECT_EQ(Coins(), Plus(before, 5000));
    EXPECT_EQ(events, (std::vector<std::string>{"5000"}));
}

TEST_F(CoinDialogTest, NoNetworkOrAFailedVideoSendsNothingAndKeepsTheDialog) {
    RedPacketCoinDialog* d = OpenCoinDay(5000, true);
    ASSERT_NE(d, nullptr);
    std::string before = Coins();

    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    Press(d->cancelBtn);
    EXPECT_EQ(Toast(), game::TextConst::NETWORK_ERROR);
    // The network comes back before the second half, so that what stops the next press is the
    // video and not the connection.
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    // Loads are made to fail and the cached ad is removed, which leaves no video to play.
    Script::Set("ads.allowRequestMaterial", true);
    Script::Set("ads.loadFails", true);
    Script::Set("ads.cache.1000153", false);
    Press(d->confirmBtn);
    h->Step(0.3);
    // Settling first gives a request that was wrongly sent the time to appear.
    ASSERT_TRUE(Settle());
    h->Frames(2);
    EXPECT_TRUE(Showing(game::NoticeUI::DialogId));
    EXPECT_TRUE(Showing(RedPacketCoinDialog::DialogPath));
    // Zero for the whole test: neither the press without a network nor the failed video reached
    // the server.
    EXPECT_EQ(SignInRequests(), 0u);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace rpgame_test
