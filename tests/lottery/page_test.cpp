// The lottery page as the player reaches it: the main screen's entry, what the views show, when a
// refresh reaches them, and what closing the page does.

#include "engine/io/Settings.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "game/lottery/LotteryApi.h"
#include "game/lottery/LotteryConst.h"
#include "game/lottery/LotteryMoreInfoView.h"
#include "game/lottery/LotteryMyRewardView.h"
#include "game/lottery/LotteryTipDialog.h"
#include "game/platform/RouteHelper.h"
#include "tests/lottery/LotteryPageFixture.h"

namespace lotterypage {
namespace {

using game::LotteryConst;

// The label helpers read the text on screen at each call, so a test can compare it before and
// after a refresh. They go through Page() and Play() without a null check and need the page to be
// open.
class PageTest : public LotteryPageTest {
protected:
    static std::string PlayLabel() { return Play()->playText->GetText(); }
    static std::string LeftCount() { return Page()->myRewardScript->leftCount->GetText(); }
    static std::string SignLabel() { return TextAt(Page()->moreInfoScript->dayButton->Owner(), "Text"); }
    // The cached page info with other chances, fragments and sign-in, as a server answer leaves it.
    static void ChangeCache(int freeDraw, float fragments, bool signedToday) {
        // Reads the cached info, changes the copy and stores it back. The views keep their old
        // texts until a refresh event is posted, which lets a test choose when and with which
        // action the new state is announced.
        auto& controller = game::LotteryController::GetInstance();
        std::optional<game::LotteryPageInfo> info = controller.lotteryPageInfo();
        ASSERT_TRUE(info);
        // The fragment list and the sign-in record must be present in the cached info. Entry 0 of
        // the list is the prize on the left side, the one LeftCount reads.
        info->free_draw = freeDraw;
        (*info->fragment)[0].user_get_num = fragments;
        info->sign_in->today_sign_in = signedToday;
        controller.lotteryPageInfo(info);
    }
    // A lottery dialog shown and closed by its close button.
    void DismissADialog() {
        // Which tip is shown does not matter here. What counts is that a lottery dialog goes away,
        // since that is when the page applies a refresh action it has kept.
        game::LotteryController::GetInstance().ShowTipsDialog("main_entry", LotteryConst::TIPS_NO_CHANCE, 0,
                                                              "", true);
        // The dialog needs frames to open before its close button can be used, and the close needs
        // frames again before the page has reacted.
        h->Frames(2);
        Window<game::LotteryTipDialog>(game::LotteryTipDialog::DialogId)->closeBtn->onClick.Invoke();
        h->Frames(2);
    }
};

TEST_F(PageTest, TheMainScreenEntryOpensThePageWithTheServersState) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    auto enter = test::Usage("Lucky_Enter_Click");
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(enter[0].pairs, (test::Pairs{{"source", "main_entry"}}));
    EXPECT_TRUE(game::LotteryController::GetInstance().isShowingPage);
    // In this report "source" carries the phone fragment count, 12.5, and the way in goes under
    // "entrance". In the click report above, "source" is the way in.
    EXPECT_EQ(test::Usage("Lucky_Page_Show")[0].pairs,
              (test::Pairs{{"source", "12.5"}, {"entrance", "main_entry"}}));
    EXPECT_EQ(test::Usage("Fragment_Luckphone_Show")[0].pairs,
              (test::Pairs{{"source", "main_entry"}, {"status", "on"}}));

    // Slots count from 0 and site ids from 1, so slot 0 holds site 1 with "奖品1". Slot 4, site 5,
    // is the spot without a prize and has its own text.
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Play()->slotItems[i]->GetSiteId(), static_cast<int>(i) + 1);
        EXPECT_EQ(Play()->slotItems[i]->titleText->GetText(),
                  i == 4 ? "谢谢参与" : "奖品" + std::to_string(i + 1));
    }
    EXPECT_EQ(PlayLabel(), "当前剩余3次机会");
    auto* mine = Page()->myRewardScript.Get();
    EXPECT_EQ(mine->leftCount->GetText(), "(12.5/30)");
    EXPECT_EQ(mine->rightCount->GetText(), "(0/20)");
    // The bar takes a fraction, not a percentage: 12.5 of 30 is about 0.417.
    EXPECT_FLOAT_EQ(mine->leftProgress->Value(), 12.5f / 30);
    EXPECT_EQ(TextAt(mine->leftButton->Owner(), "Text"), "兑换");
    auto* more = Page()->moreInfoScript.Get();
    EXPECT_EQ(more->videoTitle->GetText(), "观看视频");
    EXPECT_EQ(SignLabel(), "去领取");
    for (size_t i = 0; i < more->dayItems.size(); ++i)
        EXPECT_EQ(more->dayItems[i]->dayText->GetText(), std::to_string(i + 1) + "天");
}

TEST_F(PageTest, DialogResultsReachTheViewsOnlyWhenTheirDialogIsDismissed) {
    // The first three flags tell which views change with the refresh itself, the last three which
    // ones change in addition at the dismissal. A view false in both keeps its old text
    // throughout.
    struct Case {
        std::string action;
        bool playNow, fragmentsNow, signNow;        // applied when the refresh comes
        bool playLater, fragmentsLater, signLater;  // applied at the next dismissal
    };
    // For example, the daily task action updates the chances and the sign-in at once and leaves
    // the fragments old even after a dismissal. The play action changes nothing at first, then the
    // chances and the fragments, but not the sign-in.
    const Case cases[] = {
        {LotteryConst::REFRESH_ACTION_ALL, true, true, true, false, false, false},
        {LotteryConst::REFRESH_ACTION_DAILY_TASK, true, false, true, false, false, false},
        {LotteryConst::REFRESH_ACTION_PLAY, false, false, false, true, true, false},
        {LotteryConst::REFRESH_ACTION_REDEEM, false, false, false, false, true, false},
        {LotteryConst::REFRESH_ACTION_NEW_USER_TASK, false, false, false, false, true, false},
        {LotteryConst::REFRESH_ACTION_SIGN, false, false, false, true, true, true},
        {LotteryConst::REFRESH_ACTION_SIGN_AWARD, false, false, false, true, true, true},
    };
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Every view back to a known state, then a new one in the cache.
        ChangeCache(3, 12.5f, false);
        // The action for all views needs no dismissal, so it serves as the reset between cases.
        // The assertion after it makes sure that the reset reached the label.
        game::LotteryApi::PostLotteryRefreshEvent(LotteryConst::REFRESH_ACTION_ALL);
        ASSERT_EQ(PlayLabel(), "当前剩余3次机会");
        ++round;
        // The chances differ in each round, 4 in the first and 10 in the last, and are never the 3
        // of the reset. A label left from an earlier case cannot pass for an update.
        ChangeCache(3 + round, 1.5f, true);

        game::LotteryApi::PostLotteryRefreshEvent(c.action);
        const std::string play = "当前剩余" + std::to_string(3 + round) + "次机会";
        // Comparing the match with the flag checks both ways: a view that should change must, and
        // one that should wait must still show the old text.
        EXPECT_EQ(PlayLabel() == play, c.playNow);
        EXPECT_EQ(LeftCount() == "(1.5/30)", c.fragmentsNow);
        EXPECT_EQ(SignLabel() == "领碎片", c.signNow);

        // Where nothing was kept, as after the action for all views, the dismissal must leave the
        // three texts as they are.
        DismissADialog();
        EXPECT_EQ(PlayLabel() == play, c.playNow || c.playLater);
        EXPECT_EQ(LeftCount() == "(1.5/30)", c.fragmentsNow || c.fragmentsLater);
        EXPECT_EQ(SignLabel() == "领碎片", c.signNow || c.signLater);
        EXPECT_FALSE(Page()->lotteryRefreshAction) << "a dismissal uses the action up";
    }
}

TEST_F(PageTest, TheBackButtonClosesThePageAndRunsTheOutsideLaunchOfflineCheck) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // Set only once the page is open, so opening it cannot be what clears the flag checked at the
    // end.
    game::RouteHelper::GetInstance().isProcessingPush = true;  // entered from a notification
    Page()->Owner()->FindChild("Top/BackBtn")->GetComponent<engine::Button>()->onClick.Invoke();
    h->Frames(2);
    EXPECT_FALSE(Showing(game::BuildGameDefine::DIALOG_LOTTERY_VIEW));
    EXPECT_FALSE(game::LotteryController::GetInstance().isShowingPage);
    EXPECT_EQ(test::Usage("Lucky_Page_Close")[0].pairs, (test::Pairs{{"source", "btn"}}));
    EXPECT_FALSE(game::RouteHelper::GetInstance().isProcessingPush) << "the offline check took the push";
}

TEST_F(PageTest, ListsShorterThanTheViewsLeaveTheExtraSlotsDaysAndSidesAlone) {
    Json page = PageJson();
    // The lists are cut before the page is opened with them, so the views are filled from the
    // short lists the first time.
    page["site_maps"].erase(page["site_maps"].begin() + 3,
                            page["site_maps"].end());  // three spots, eight slots
    Json& awards = page["sign_in"]["award"];
    awards.erase(awards.begin() + 2, awards.end());  // two days for seven
    page["fragment"].erase(1);                       // one prize for two sides
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenPage(page));
    // Slots 0 to 2 get sites 1 to 3, and the rest keep 0, the id of a slot that was given no item.
    for (size_t i = 0; i < Play()->slotItems.size(); ++i)
        EXPECT_EQ(Play()->slotItems[i]->GetSiteId(), i < 3 ? static_cast<int>(i) + 1 : 0) << i;
    auto* more = Page()->moreInfoScript.Get();
    // Days without an award are hidden, not left visible with an empty text.
    for (size_t i = 0; i < more->dayItems.size(); ++i)
        EXPECT_EQ(Shown(more->dayItems[i]->Owner()), i < 2) << i;
    EXPECT_EQ(LeftCount(), "(12.5/30)");
    EXPECT_EQ(Page()->myRewardScript->rightCount->GetText(), "");
    EXPECT_EQ(Page()->myRewardScript->rightButton->onClick.ListenerCount(), 0)
        << "an empty side opens nothing";

    // A draw on the short board still lands and opens its result.
    server().ScriptNext(kRoute + "play",
                        Answer::Data({{"free_draw", 2},
                                      {"prize", {{"kind", "fragment"}, {"award_type", "mobile"}}},
                                      {"site_map", {{"site_id", 2}}}}));
    // The answer is scripted before the press, because it is meant for the next play request and
    // the press sends it.
    Page()
        ->Owner()
        ->FindChild("ScrollView/Viewport/Content/Play/PlayBtn")
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    ASSERT_TRUE(SpinDone());
    h->Frames(2);
    // The answer names site 2, which sits in slot 1 because ids start at 1. The highlight must
    // stop there, although five slots of the board are empty.
    EXPECT_EQ(Play()->lastItem.Get(), Play()->slotItems[1].Get());
    EXPECT_TRUE(Showing("Lottery/LotteryGetRewardDialog"));
}

TEST_F(PageTest, TheSignInSwitchedOffHidesItsRowAndShortensThePanel) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    auto* more = Page()->moreInfoScript.Get();
    // Measures at each call, so the same lambda gives the height before and after a refresh.
    auto height = [more] {
        return dynamic_cast<engine::RectTransform*>(more->Owner()->GetTransform())->Size().y;
    };
    EXPECT_FLOAT_EQ(height(), game::LotteryMoreInfoView::kHeightWithSignIn);
    // Off comes first and on second, so the test also proves that the row and the full height come
    // back.
    for (bool enable : {false, true}) {
        SCOPED_TRACE(enable);
        auto& controller = game::LotteryController::GetInstance();
        std::optional<game::LotteryPageInfo> info = controller.lotteryPageInfo();
        info->sign_in->enable = enable;
        // The edit was made on a copy. It has to be stored and then announced by the refresh below
        // before the panel changes.
        controller.lotteryPageInfo(info);
        game::LotteryApi::PostLotteryRefreshEvent(LotteryConst::REFRESH_ACTION_ALL);
        EXPECT_EQ(Shown(more->signItem.Get()), enable);
        EXPECT_EQ(Shown(more->dayItem.Get()), enable);
        EXPECT_FLOAT_EQ(height(), enable ? game::LotteryMoreInfoView::kHeightWithSignIn
                                         : game::LotteryMoreInfoView::kHeightWithoutSignIn);
    }
}

}  // namespace
}  // namespace lotterypage
