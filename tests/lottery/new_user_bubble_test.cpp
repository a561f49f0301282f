// The lottery page's row of new-user gift bubbles: shown for seven days from the install while a gift is
// left and the player is no upgraded user; a gift refused for want of chances (2040) says so, other
// failures leave the gift to try again.

#include "engine/core/Clock.h"
#include "engine/text/Format.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryNewRewardView.h"
#include "game/lottery/LotteryTipDialog.h"
#include "game/tower/GameLifeCycle.h"
#include "sim/server/LotteryRoutes.h"
#include "tests/lottery/LotteryPageFixture.h"

namespace lotterypage {
namespace {

using game::LotteryConst;

constexpr int64_t kDay = 24 * 3600;

class NewUserBubbleTest : public LotteryPageTest {
protected:
    static game::LotteryNewRewardView* Row() { return Page() ? Page()->newRewardScript.Get() : nullptr; }
    static bool RowShown() { return Row() && Shown(Row()->Owner()); }
    static std::string Countdown() {
        return Row() && Row()->timeText ? Row()->timeText->GetText() : "<none>";
    }
    static int64_t InstallTime() {
        auto at =
            engine::Format::ParseDate(engine::Settings::GetString(game::GameLifeCycle::INSTALL_TIME, ""),
                                      game::GameLifeCycle::INSTALL_TIME_FORMAT);
        EXPECT_TRUE(at) << "the start-up stores the install time";
        return at ? engine::Clock::FromLocal(*at) : 0;
    }
    static std::vector<game::LotteryNewUserGiftTask> Gifts() { return LotteryConst::newUserGifts(); }
    // A tap on bubble i; its gift's claim runs after the video.
    void TapBubble(size_t i) {
        ASSERT_NE(Row(), nullptr);
        ASSERT_LT(i, Row()->playBubbles.size());
        engine::SceneObject* bubble = Row()->playBubbles[i].Get();
        ASSERT_NE(bubble, nullptr);
        bubble->GetComponent<engine::Button>()->onClick.Invoke();
    }
    void BootPastGuide() {
        ASSERT_NO_FATAL_FAILURE(Boot());
        CloseAllWindows();
    }
};

TEST_F(NewUserBubbleTest, TheRowShowsUntilSevenDaysAfterTheInstall) {
    ASSERT_NO_FATAL_FAILURE(BootPastGuide());
    const int64_t end = InstallTime() + 7 * kDay;
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    EXPECT_TRUE(RowShown());
    EXPECT_EQ(Countdown().rfind("剩6天23时", 0), 0u) << Countdown();
    CloseAllWindows();

    // A minute and a half before the end: shown with its last minute, then gone within ten seconds of
    // the end while the page stays open.
    h->Restart(static_cast<double>(end - 90 - engine::Clock::UnixSeconds()));
    ASSERT_NO_FATAL_FAILURE(BootPastGuide());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ASSERT_LT(engine::Clock::UnixSeconds(), end - 15) << "the start took too long for this case";
    EXPECT_TRUE(RowShown());
    EXPECT_EQ(Countdown().rfind("剩0天0时", 0), 0u) << Countdown();
    ASSERT_TRUE(test::StepUntil(
        *h, [] { return !RowShown(); }, 120));
    const int64_t hiddenAt = engine::Clock::UnixSeconds();
    EXPECT_GE(hiddenAt, end);
    EXPECT_LE(hiddenAt, end + 11);
    EXPECT_TRUE(Showing(game::BuildGameDefine::DIALOG_LOTTERY_VIEW));
}

TEST_F(NewUserBubbleTest, TheRowHidesOnceTheLastGiftIsTaken) {
    ASSERT_NO_FATAL_FAILURE(BootPastGuide());
    sim::android::Script::Set("ads.playSeconds", 0.2);
    std::vector<game::LotteryNewUserGiftTask> gifts = Gifts();
    ASSERT_EQ(gifts.size(), 5u);
    for (size_t i = 0; i < 4; ++i) gifts[i].enable(false);
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    EXPECT_TRUE(RowShown()) << "one gift is left";

    const size_t asked = server().Requests().size();
    TapBubble(4);
    ASSERT_TRUE(RunUntil([] { return Showing(game::BuildGameDefine::DIALOG_LOTTERY_GET_REWARD); }));
    EXPECT_GT(server().Requests().size(), asked);
    EXPECT_FALSE(gifts[4].enable());
    h->Step(0.5);
    EXPECT_TRUE(RowShown()) << "the page applies the claim when its result is dismissed";
    auto* reward = Window<game::UIWindow>(game::BuildGameDefine::DIALOG_LOTTERY_GET_REWARD);
    ASSERT_NE(reward, nullptr);
    engine::SceneObject* close = reward->Owner()->FindChild("Panel/CloseBtn");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->onClick.Invoke();
    h->Step(0.5);
    EXPECT_FALSE(Showing(game::BuildGameDefine::DIALOG_LOTTERY_GET_REWARD));
    EXPECT_FALSE(RowShown());
}

TEST_F(NewUserBubbleTest, AnUpgradedUserSeesNoRow) {
    sim::android::Script::Set("upgradeUser", true);
    ASSERT_NO_FATAL_FAILURE(BootPastGuide());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    EXPECT_FALSE(RowShown());
    for (const auto& gift : Gifts()) EXPECT_TRUE(gift.enable()) << gift.taskName;
}

// The last gift's claim refused: for want of chances (2040) the page says so; another refusal shows
// nothing. Either way the gift stays for another try.
TEST_F(NewUserBubbleTest, AClaimRefusedForWantOfChancesSaysSoAndKeepsTheGift) {
    ASSERT_NO_FATAL_FAILURE(BootPastGuide());
    sim::android::Script::Set("ads.playSeconds", 0.2);
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    struct Case {
        int code;
        bool tip;
    } cases[] = {{LotteryConst::ERR_FREE_DRAW_NOT_ENOUGH, true}, {1, false}, {2041, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const size_t asked = Requests("new-user-amount");
        server().ScriptNext(sim::server::kLotteryNewUserAmountPath, Answer::Error(c.code, "领取失败"));
        TapBubble(4);
        ASSERT_TRUE(RunUntil([&] { return Requests("new-user-amount") > asked; }));
        Settle();
        EXPECT_EQ(Showing(game::LotteryTipDialog::DialogId), c.tip);
        if (c.tip) {
            auto* tip = Window<game::LotteryTipDialog>(game::LotteryTipDialog::DialogId);
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->tipType, LotteryConst::TIPS_NO_CHANCE);
            UI().CloseDialog(game::LotteryTipDialog::DialogId);
        }
        EXPECT_FALSE(Showing(game::BuildGameDefine::DIALOG_LOTTERY_GET_REWARD));
        EXPECT_TRUE(Gifts()[4].enable());
        EXPECT_TRUE(RowShown());
        h->Step(1.1);  // past the bubble's guard against repeated taps
    }
}

}  // namespace
}  // namespace lotterypage
