// The lottery page closed while its wheel spins: the draw the server played still opens its outcome,
// the lights stop, and the page opened again draws as before.

#include "engine/world/Animator.h"
#include "game/lottery/LotteryGetRewardDialog.h"
#include "tests/lottery/LotteryPageFixture.h"

namespace lotterypage {
namespace {

// A played draw that wins a fragment on site 3. The fragment block is taken from the page's own
// data, so the answer agrees with what the page was opened with.
Json Drawn() {
    return {{"fragment", PageJson()["fragment"]},
            {"free_draw", 2},
            {"prize",
             {{"award_num", 0.5},
              {"award_type", "mobile"},
              {"id", 7},
              {"image", ""},
              {"intro", "手机碎片"},
              {"kind", "fragment"}}},
            {"site_map", {{"image", ""}, {"intro", ""}, {"prize_id", 0}, {"site_id", 3}}},
            {"toast", {{"image", ""}, {"sub_title", "再接再厉"}, {"title", "获得手机碎片"}}},
            {"today_draw_num", 1},
            {"total_draw_day", 1}};
}

class ClosedSpinTest : public LotteryPageTest {
protected:
    // Invokes the click handler directly, so the tap does not depend on the button's place on the
    // screen.
    static void TapPlay() {
        Page()
            ->Owner()
            ->FindChild("ScrollView/Viewport/Content/Play/PlayBtn")
            ->GetComponent<engine::Button>()
            ->onClick.Invoke();
    }
    static bool RewardShowing() { return Showing(game::LotteryGetRewardDialog::DialogId); }
    static void CloseReward() {
        Window<game::LotteryGetRewardDialog>(game::LotteryGetRewardDialog::DialogId)
            ->closeBtn->onClick.Invoke();
    }
};

// The outcome must not depend on the page still being there: each round closes it mid-spin and
// then waits for the reward dialog, with the answer arriving on either side of the close.
TEST_F(ClosedSpinTest, ADrawPlayedBeforeOrAfterThePageClosedOpensItsPrize) {
    struct Case {
        const char* name;
        double answerDelay;  // seconds; the page closes 0.3 s after the tap
    } cases[] = {{"answered before the close", 0}, {"answered after the close", 1.5}};
    ASSERT_NO_FATAL_FAILURE(Boot());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OpenPage());
        sim::android::PlatformRecord::Clear();
        server().ClearRequests();
        // With a delay of 1.5 the answer is still about 1.2 s away when the page closes 0.3 s
        // after the tap.
        server().ScriptNext(kRoute + "play", Answer::Data(Drawn()).Delay(c.answerDelay));
        TapPlay();
        ASSERT_TRUE(Play()->isRotating);
        // Even an undelayed answer takes a while to arrive, so this waits until the view has taken
        // it in; otherwise the first case could turn into the second.
        if (c.answerDelay == 0) {
            ASSERT_TRUE(RunUntil([] { return !Play()->isRequestResult; }));
        }
        h->Step(0.3);
        // If the wheel had already landed, the close would come too late and the round would prove
        // nothing.
        ASSERT_TRUE(Play()->isRotating) << "the page closes mid-spin";
        h->Back();
        h->Step(0.3);
        ASSERT_FALSE(Showing(game::BuildGameDefine::DIALOG_LOTTERY_VIEW));
        // The draw view is read here after its page was closed, so it has to outlive the close.
        EXPECT_FALSE(Play()->bgAnimator->Enabled()) << "the lights stop";

        EXPECT_TRUE(RunUntil([] { return RewardShowing(); })) << "the drawn prize opens";
        // The record was cleared at the start of the round, so exactly one result was opened for
        // this draw.
        EXPECT_EQ(test::Usage("Lucky_Draw_Pop_Show").size(), 1u);
        EXPECT_EQ(Requests("play"), 1u);
        h->Step(0.5);
        // The wait above does not end the test when it fails, so the dialog is checked again
        // before its button is used.
        if (RewardShowing()) CloseReward();
        h->Step(0.5);
    }

    // Opened again, the page draws and lands as before.
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // The lights go through a full cycle here: off on the reopened page, on with the tap, off
    // after the landing. A spin state left over from the closed rounds would show up in one of
    // these checks.
    EXPECT_FALSE(Play()->bgAnimator->Enabled());
    server().ScriptNext(kRoute + "play", Answer::Data(Drawn()));
    TapPlay();
    EXPECT_TRUE(Play()->bgAnimator->Enabled());
    ASSERT_TRUE(SpinDone());
    h->Frames(2);
    EXPECT_TRUE(RewardShowing());
    EXPECT_FALSE(Play()->bgAnimator->Enabled());
}

}  // namespace
}  // namespace lotterypage
