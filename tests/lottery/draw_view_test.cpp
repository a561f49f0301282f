// The draw view's spin through the real page: where the wheel lands for each answer of the draw, and
// that a failed draw is shown as a failure, not as a losing draw.

#include "engine/core/Clock.h"
#include "engine/core/Config.h"
#include "game/framework/UICornerImage.h"
#include "game/lottery/Lottery.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryGetRewardDialog.h"
#include "game/lottery/LotteryTipDialog.h"
#include "sim/server/LotteryRoutes.h"
#include "tests/lottery/LotteryPageFixture.h"

namespace lotterypage {
namespace {

// Builds the server's answer to a played draw. The site id is what the wheel looks up on the
// board; the kind only changes the prize block, and the texts stay the same even for "thanks".
Json Drawn(int siteId, const std::string& kind) {
    return {{"fragment", PageJson()["fragment"]},
            {"free_draw", 2},
            {"prize",
             {{"award_num", 0.5},
              {"award_type", kind == "thanks" ? "thanks" : "mobile"},
              {"id", 7},
              {"image", ""},
              {"intro", "手机碎片"},
              {"kind", kind}}},
            {"site_map", {{"image", ""}, {"intro", ""}, {"prize_id", 0}, {"site_id", siteId}}},
            {"toast", {{"image", ""}, {"sub_title", "再接再厉"}, {"title", "获得手机碎片"}}},
            {"today_draw_num", 1},
            {"total_draw_day", 1}};
}

// What the player sees once the wheel has stopped. ThanksTip and NoChanceTip are the same dialog,
// told apart by its tipType.
enum class Opens { RewardDialog, ThanksTip, NoChanceTip, Nothing };

// One scripted answer and everything it must lead to. An empty toast means that no toast may
// appear.
struct DrawCase {
    const char* name;
    Answer answer;
    int landing;  // the slot left highlighted or last selected; -1: none
    Opens opens;
    bool counted;  // Lottery.hasLottery afterwards
    const char* toast;
};

class DrawViewTest : public LotteryPageTest {
protected:
    static engine::Button* PlayButton() {
        return Page()
            ->Owner()
            ->FindChild("ScrollView/Viewport/Content/Play/PlayBtn")
            ->GetComponent<engine::Button>();
    }
};

// The expected dialog follows the slot and not the prize's kind: site 5 with kind "thanks" is
// looked up as site 1, lands on index 0 and opens the reward, while site 42 with kind "fragment"
// is not found, lands on index 4 and opens the thanks tip.
TEST_F(DrawViewTest, TheWheelLandsOnTheDrawnSpotOrTheThanksSpotAndAFailedDrawLandsNowhere) {
    // One run: the refusals first, since only a played draw sets hasLottery and nothing clears it.
    const DrawCase cases[] = {
        {"no chance left: one tip, no thanks tip",
         Answer::Error(game::LotteryConst::ERR_FREE_DRAW_NOT_ENOUGH, "次数不足"), -1, Opens::NoChanceTip,
         false, ""},
        {"another refusal: its message, nothing drawn", Answer::Error(5001, "活动太火爆了"), -1,
         Opens::Nothing, false, "活动太火爆了"},
        {"no answer, even when asked again: the network toast", Answer::Close(), -1, Opens::Nothing, false,
         "网络异常，请检查网络连接"},
        {"an empty success is no draw: no thanks tip", Answer::Data(Json::object()), -1, Opens::Nothing,
         false, "网络异常，请检查网络连接"},
        {"a success without data is no draw either", Answer::Data(nullptr), -1, Opens::Nothing, false,
         "网络异常，请检查网络连接"},
        {"a prize of site 3 stops on its slot", Answer::Data(Drawn(3, "fragment")), 2, Opens::RewardDialog,
         true, ""},
        {"site 5 is looked up as site 1", Answer::Data(Drawn(5, "thanks")), 0, Opens::RewardDialog, true, ""},
        {"a spot not on the board lands on the thanks slot", Answer::Data(Drawn(42, "fragment")), 4,
         Opens::ThanksTip, true, ""},
    };
    ASSERT_NO_FATAL_FAILURE(Boot());
    // The page is opened once for all cases, so wheel state carries over from one to the next and
    // each round has to close its own dialog.
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the recorded usage events, so that the dialog count below belongs to this case
        // alone.
        sim::android::PlatformRecord::Clear();
        server().ClearRequests();
        test::ClearToast();
        server().ScriptNext(kRoute + "play", c.answer);
        // A draw left without an answer asks once more with its request id; this one is dropped too.
        if (c.answer.kind == Answer::Kind::Close) server().ScriptNext(kRoute + "play", Answer::Close());

        PlayButton()->onClick.Invoke();
        // Checked straight after the click, before any frame has run, so the spin cannot be
        // waiting for the answer.
        EXPECT_TRUE(Play()->isRotating) << "the spin starts with the request";
        ASSERT_TRUE(SpinDone());
        h->Frames(2);

        // Either window may not exist yet in this run, so the pointers are used only after Showing
        // has confirmed the dialog.
        auto* tip = Window<game::LotteryTipDialog>(game::LotteryTipDialog::DialogId);
        auto* reward = Window<game::LotteryGetRewardDialog>(game::LotteryGetRewardDialog::DialogId);
        EXPECT_EQ(Showing(game::LotteryGetRewardDialog::DialogId), c.opens == Opens::RewardDialog);
        bool tipShown = Showing(game::LotteryTipDialog::DialogId);
        EXPECT_EQ(tipShown, c.opens == Opens::ThanksTip || c.opens == Opens::NoChanceTip);
        if (tipShown) {
            EXPECT_EQ(tip->tipType, c.opens == Opens::ThanksTip ? game::LotteryConst::TIPS_RESULT_THANKS
                                                                : game::LotteryConst::TIPS_NO_CHANCE);
        }
        // The reward and both kinds of tip report this same event, so one count covers them all
        // and also catches two dialogs opened for one draw.
        EXPECT_EQ(test::Usage("Lucky_Draw_Pop_Show").size(), c.opens == Opens::Nothing ? 0u : 1u)
            << "one dialog at most";
        // A landing is checked by identity: site 3 must leave lastItem pointing to the very object
        // at slotItems index 2.
        if (c.landing >= 0) {
            ASSERT_TRUE(Play()->lastItem);
            EXPECT_EQ(Play()->lastItem.Get(), Play()->slotItems.at(static_cast<size_t>(c.landing)).Get());
        } else {
            // White is the colour of a slot that is not highlighted. This holds for the failed
            // draws because they run before any landing has coloured a slot.
            for (const auto& slot : Play()->slotItems)
                EXPECT_EQ(slot->bgImage->GetColor(), engine::Color::White());
        }
        EXPECT_EQ(game::Lottery::GetInstance().hasLottery, c.counted);
        EXPECT_EQ(test::LastToast(), c.toast);
        // Only a missing answer is asked about again. A refusal or an empty success is an answer,
        // so it must not cause a second request.
        EXPECT_EQ(Requests("play"), c.answer.kind == Answer::Kind::Close ? 2u : 1u);

        if (tipShown) tip->closeBtn->onClick.Invoke();
        if (Showing(game::LotteryGetRewardDialog::DialogId)) reward->closeBtn->onClick.Invoke();
        h->Step(0.5);
    }
}

// The server made the draw but its answer was lost, or came after the time-out: the draw is asked about
// with its request id, made once, and lands as drawn.
TEST_F(DrawViewTest, ADrawWhoseAnswerWasLostOrLateIsMadeOnceAndShown) {
    // The late answer comes a second after the first try gives up, well inside the second try.
    engine::Config::Set("net.timeoutSeconds", 3);
    // A failed ASSERT returns from the test early, so the destructor puts the time-out back for
    // the tests that follow.
    struct Restore {
        ~Restore() { engine::Config::Set("net.timeoutSeconds", 30); }
    } restore;
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // Reads the chances from the server's account, independently of what the client shows. It
    // works on a copy, so looking does not change the account; -1 stands for a missing value.
    auto serverChances = [this] {
        nlohmann::ordered_json account = *server().AccountState(sim::android::Script::ConfiguredToken());
        return sim::server::LotteryState(account, engine::Clock::UnixSeconds()).value("free_draw", -1);
    };
    // In both cases the server plays the draw normally and only the delivery differs: the answer
    // never arrives, or it is held for 4 s against a time-out of 3 s.
    for (Answer lost : {Answer::Normal().Drop(), Answer::Normal().Hold(4)}) {
        SCOPED_TRACE(lost.drop ? "dropped" : "late");
        server().ClearRequests();
        test::ClearToast();
        const int before = serverChances();
        server().ScriptNext(kRoute + "play", lost);
        PlayButton()->onClick.Invoke();
        // The wheel must have stopped and the request must be finished. The limit of 20 leaves
        // room for two tries of 3 s each and the landing.
        ASSERT_TRUE(RunUntil([this] { return !Play()->isRotating && !Play()->isRequestResult; }, 20));
        h->Frames(2);
        if (lost.drop)
            EXPECT_EQ(Requests("play"), 2u) << "asked again";
        else  // a machine slow enough may take the late answer inside the first try
            EXPECT_LE(Requests("play"), 2u) << "asked again at most once";
        // Two requests may cost only one chance: starting from 3, the server must hold 2, and 1
        // would mean that the repeat was played as a new draw. The client's own count must then
        // agree.
        EXPECT_EQ(serverChances(), before - 1) << "one draw";
        EXPECT_EQ(game::LotteryController::GetInstance().lotteryPageInfo()->free_draw, before - 1);
        EXPECT_TRUE(game::Lottery::GetInstance().hasLottery);
        EXPECT_EQ(test::LastToast(), "") << "no failure told";
        // The server picks the prize itself here, so either result dialog is right; the test only
        // requires that one of them opens.
        EXPECT_TRUE(Showing(game::LotteryGetRewardDialog::DialogId) ||
                    Showing(game::LotteryTipDialog::DialogId))
            << "the draw lands on what the server drew";
        if (Showing(game::LotteryGetRewardDialog::DialogId))
            Window<game::LotteryGetRewardDialog>(game::LotteryGetRewardDialog::DialogId)
                ->closeBtn->onClick.Invoke();
        if (Showing(game::LotteryTipDialog::DialogId))
            Window<game::LotteryTipDialog>(game::LotteryTipDialog::DialogId)->closeBtn->onClick.Invoke();
        h->Step(0.5);
    }
}

// The second tap comes 0.3 s into the spin. It still reaches the handler, as the two recorded
// clicks show, but only one play request may go out.
TEST_F(DrawViewTest, ASecondTapWhileTheWheelSpinsStartsNoSecondDraw) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    server().ScriptNext(kRoute + "play", Answer::Data(Drawn(3, "fragment")));
    engine::Button* button = PlayButton();
    button->onClick.Invoke();
    h->Step(0.3);
    button->onClick.Invoke();
    ASSERT_TRUE(SpinDone());
    EXPECT_EQ(Requests("play"), 1u);
    EXPECT_EQ(test::Usage("Lucky_Draw_Click").size(), 2u) << "each tap is recorded";
}

}  // namespace
}  // namespace lotterypage
