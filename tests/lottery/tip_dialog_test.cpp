// The lottery tip's six kinds: what each shows, and what its confirm button makes the page do.

#include "engine/scene/Transform.h"
#include "game/framework/EventManager.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryTipDialog.h"
#include "tests/lottery/LotteryPageFixture.h"

namespace lotterypage {
namespace {

using game::LotteryConst;
using game::LotteryTipDialog;

// Opens each kind of lottery tip through the controller, checks its layout, texts, size and
// buttons, then taps confirm and follows what the page does. A table row holds the arguments for
// the tip, the look expected of it and one of these outcomes, which selects the checks made after
// the tap. The rows share one page and one server, so counts and toasts are cleared per row and
// the scroll position is compared with the row's own start. A second test covers leaving a tip by
// the back key and the order of its records.
enum class Outcome { Nothing, ClosesPage, ScrollsToTasks, VideoThenDraw };

// The type, extra, btnBack, title and subtitle go into ShowTipsDialog; the other fields are what
// the dialog must then show or do.
struct TipCase {
    std::string type;
    // Its use depends on the type: 10 for the lacking-fragments tip appears in its text as
    // "碎片不足10枚", while for the thanks tip 1 goes with the offer of a video.
    int extra;
    bool btnBack;
    // The maintenance rows fill these. With both texts given the subtitle is looked for in Tip2_2;
    // with an empty subtitle the title is looked for in Tip1.
    std::optional<std::string> title, subtitle;
    const char* layout;  // the one layout shown: "One", "Two" or "Three"
    const char* textPath;
    const char* text;
    bool big;
    bool video;
    const char* label;
    Outcome outcome;
};

class TipDialogTest : public LotteryPageTest {
protected:
    static LotteryTipDialog* Tip() { return Window<LotteryTipDialog>(LotteryTipDialog::DialogId); }
    float ContentY() { return Page()->content->GetTransform()->LocalPosition().y; }
    // Changes the stored page info without a request: the info is read, its first task, taken as
    // the video task, is set to its maximum or to 0, and the info is set back. The page info must
    // be loaded already, so a page has to have been opened.
    static void SetVideoTaskDone(bool done) {
        auto& controller = game::LotteryController::GetInstance();
        std::optional<game::LotteryPageInfo> info = controller.lotteryPageInfo();
        ASSERT_TRUE(info && info->tasks);
        (*info->tasks)[0].user_current_num = done ? (*info->tasks)[0].max_num : 0;
        controller.lotteryPageInfo(info);
    }
};

// The thanks tip has two rows, with and without the video, so six kinds make seven rows.
TEST_F(TipDialogTest, EachKindShowsItsLayoutAndItsConfirmLeadsToItsStep) {
    const TipCase cases[] = {
        {LotteryConst::TIPS_NO_CHANCE,
         0,
         true,
         {},
         {},
         "One",
         "Panel/One/Tip",
         "今日抽奖次数已达上限，明天再来吧",
         true,
         false,
         "我知道了",
         Outcome::Nothing},
        {LotteryConst::TIPS_TASK_GUIDE,
         0,
         true,
         {},
         {},
         "Two",
         "Panel/Two/Tip1",
         "完成每日任务获得抽奖机会",
         false,
         false,
         "去做任务",
         Outcome::ScrollsToTasks},
        {LotteryConst::TIPS_RESULT_THANKS,
         0,
         true,
         {},
         {},
         "One",
         "Panel/One/Tip",
         "谢谢参与，下次中奖概率会更高哦",
         true,
         false,
         "我知道了",
         Outcome::Nothing},
        {LotteryConst::TIPS_RESULT_THANKS,
         1,
         true,
         {},
         {},
         "One",
         "Panel/One/Tip",
         "谢谢参与，下次中奖概率会更高哦",
         true,
         true,
         "观看视频，再抽一次",
         Outcome::VideoThenDraw},
        {LotteryConst::TIPS_FRAGMENT_LACK,
         10,
         true,
         {},
         {},
         "Three",
         "Panel/Three/Tip2",
         "碎片不足10枚",
         true,
         false,
         "我知道了",
         Outcome::Nothing},
        {LotteryConst::TIPS_LOTTERY_MAINTAIN_CAN_CANCEL, 0, true, "维护中", "稍后再来", "Two",
         "Panel/Two/Tip2_2", "稍后再来", false, false, "我知道了", Outcome::Nothing},
        {LotteryConst::TIPS_LOTTERY_MAINTAIN, 0, false, "维护中", "", "Two", "Panel/Two/Tip1", "维护中",
         false, false, "我知道了", Outcome::ClosesPage},
    };
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.type + " extra " + std::to_string(c.extra));
        // A ClosesPage row takes the page away, and this lets further rows follow such a row.
        if (!Showing(game::BuildGameDefine::DIALOG_LOTTERY_VIEW)) OpenPage();
        server().ClearRequests();
        test::ClearToast();
        // The task guide row leaves the content scrolled, so later rows don't start from the
        // position of a fresh page.
        float startY = ContentY();
        // The thanks tip offers no video once the video task is done; the page checks the task itself.
        SetVideoTaskDone(c.type == LotteryConst::TIPS_RESULT_THANKS && c.extra == 0);
        game::LotteryController::GetInstance().ShowTipsDialog("main_entry", c.type, c.extra, "", c.btnBack,
                                                              c.title, c.subtitle);
        h->Frames(2);
        LotteryTipDialog* tip = Tip();
        ASSERT_NE(tip, nullptr);
        engine::SceneObject* root = tip->Owner();
        // All three layouts are checked, so a second one left visible fails as well as a missing
        // one.
        for (const char* layout : {"One", "Two", "Three"})
            EXPECT_EQ(Shown(root->FindChild(std::string("Panel/") + layout)), std::string(layout) == c.layout)
                << layout;
        EXPECT_EQ(TextAt(root, c.textPath), c.text);
        EXPECT_EQ(Shown(root->FindChild("Panel/BgBig")), c.big);
        EXPECT_EQ(tip->mainRect->Size().y,
                  c.big ? LotteryTipDialog::kBigHeight : LotteryTipDialog::kSmallHeight);
        // The two confirm buttons exclude each other; the tap below goes to the one that is shown.
        EXPECT_EQ(Shown(tip->confirmBtnVideo->Owner()), c.video);
        EXPECT_EQ(Shown(tip->confirmBtn->Owner()), !c.video);
        EXPECT_EQ((c.video ? tip->confirmBtnVideoText : tip->confirmBtnText)->GetText(), c.label);
        EXPECT_EQ(Shown(tip->closeBtn->Owner()), c.btnBack);
        EXPECT_EQ(tip->canBack, c.btnBack);

        if (c.outcome == Outcome::VideoThenDraw) {
            // Both answers are scripted before the tap because the video, the task report and the
            // draw follow from it without another tap. The report raises the free draws to 4 and
            // the draw brings them down to 3.
            server().ScriptNext(kRoute + "do-task", Answer::Data({{"free_draw", 4},
                                                                  {"task",
                                                                   {{"max_num", 3},
                                                                    {"show", true},
                                                                    {"task_id", "watch_ad"},
                                                                    {"task_type", "daily"},
                                                                    {"user_current_num", 1}}}}));
            // A free draw: it opens no dialog of its own.
            server().ScriptNext(kRoute + "play", Answer::Data({{"free_draw", 3},
                                                               {"prize", {{"kind", "free_draw"}}},
                                                               {"site_map", {{"site_id", 3}}}}));
        }
        (c.video ? tip->confirmBtnVideo : tip->confirmBtn)->onClick.Invoke();
        // No frame is run after the tap, so the tip has to close within the click handler itself.
        EXPECT_FALSE(Showing(LotteryTipDialog::DialogId));
        if (c.outcome == Outcome::VideoThenDraw) {
            ASSERT_TRUE(RunUntil([&] { return Requests("play") == 1; })) << "the ad, the task, then the draw";
            EXPECT_EQ(Requests("do-task"), 1u);
            EXPECT_EQ(test::LastToast(), "已领取，抽奖机会+1");
            // The wheel must come to rest before the next row uses the same page.
            ASSERT_TRUE(SpinDone());
            h->Frames(2);
        } else {
            // Gives a scroll or a page close time to finish. The scroll target is half the
            // content's height, so content 3000 high ends at 1500.
            h->Step(1.0);
            EXPECT_EQ(Showing(game::BuildGameDefine::DIALOG_LOTTERY_VIEW), c.outcome != Outcome::ClosesPage);
            if (c.outcome == Outcome::ScrollsToTasks)
                EXPECT_FLOAT_EQ(
                    ContentY(),
                    dynamic_cast<engine::RectTransform*>(Page()->content->GetTransform())->GetRect().height *
                        0.5f);
            else
                EXPECT_FLOAT_EQ(ContentY(), startY);
            EXPECT_EQ(Requests("do-task") + Requests("play"), 0u);
        }
    }
}

TEST_F(TipDialogTest, ABackKeyCloseRecordsTheSystemCloseBeforeTheDismissal) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    std::vector<std::string> order;
    // Each entry holds the number of close records that existed at the moment of dismissal.
    // "dismiss:1" means the record came first, "dismiss:0" would mean it came later, and a second
    // dismissal would add a second entry.
    game::EventManager::Instance().AddEventListener(game::BuildGameDefine::EVENT_LOTTERY_DIALOG_DISMISS, [&] {
        order.push_back("dismiss:" + std::to_string(test::Usage("Lucky_Draw_Pop_Close").size()));
    });
    game::LotteryController::GetInstance().ShowTipsDialog("main_entry", LotteryConst::TIPS_NO_CHANCE, 0, "",
                                                          true);
    h->Step(1.0);
    h->Back();
    h->Frames(2);
    EXPECT_FALSE(Showing(LotteryTipDialog::DialogId));
    ASSERT_EQ(order, std::vector<std::string>{"dismiss:1"});
    EXPECT_EQ(test::Usage("Lucky_Draw_Pop_Close")[0].pairs, (test::Pairs{{"source", "sys"}}));
    auto click = test::Usage("reward_tips_result_pop_click");
    ASSERT_EQ(click.size(), 1u);
    // The action is picked by position, as the source stands at index 0, so the order of the
    // fields matters here.
    EXPECT_EQ(click[0].pairs[1], (std::pair<std::string, std::string>{"action", "back"}));
}

}  // namespace
}  // namespace lotterypage
