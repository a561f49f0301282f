// The profit cat's video task counts every rewarded video of the game toward the server's daily limit:
// the page shows the server's count and, once the day's videos are used up, says so before any video.

#include "engine/ui/Button.h"
#include "game/cash/CashProfitMainPage.h"
#include "tests/cash_profit/CashProfitFixture.h"

namespace cashprofit {
namespace {

using game::CashProfitMainPage;

std::string PathOf(const engine::SceneObject* o) {
    std::string path;
    for (; o; o = o->Parent()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
    return path;
}

class VideoLimitTest : public CashProfitTest {
protected:
    // Today's count of the video task on the server, as if that many videos were watched elsewhere.
    void WatchedElsewhere(int videos) {
        Account([videos](Json&, Json& p) {
            for (auto& t : p["tasks"])
                if (t["task_id"] == "cat_watch_ad") t["today_do_num"] = videos;
        });
    }

    CashProfitMainPage* Open() {
        h->Tap("Canvas/MainUI/CashProfit");
        h->Step(0.1);
        EXPECT_TRUE(Settle());
        h->Step(1.5);
        return Window<CashProfitMainPage>(CashProfitMainPage::DialogId);
    }
};

TEST_F(VideoLimitTest, ThePageShowsTheServersCountAndNoVideoOnceTheDaysLimitIsReached) {
    Boot();
    WatchedElsewhere(9);
    CashProfitMainPage* page = Open();
    ASSERT_TRUE(page && page->windowShowing);
    EXPECT_EQ(page->taskItemDescs[0]->GetText(), "每天最多10次 (9/10)")
        << "the server's count, not the page's";
    EXPECT_EQ(page->taskItemBtnTexts[0]->GetText(), "加速");
    ASSERT_TRUE(page->taskItemBtns[0]->Interactable());

    // The tenth video is taken and uses the day up.
    test::ClearToast();
    page->taskItemBtns[0]->Press();
    ASSERT_TRUE(RunUntil([] { return !test::LastToast().empty(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(test::LastToast(), "分红进度已增加");
    EXPECT_EQ(page->taskItemDescs[0]->GetText(), "每天最多10次 (10/10)");
    EXPECT_EQ(page->taskItemBtnTexts[0]->GetText(), "明日再来");
    EXPECT_FALSE(page->taskItemBtns[0]->Interactable());

    // Shown again after a day of videos elsewhere: the limit is told before any video plays.
    ui().CloseDialog(CashProfitMainPage::DialogId);
    h->Step(0.5);
    WatchedElsewhere(10);
    cat().QueryInfo();
    ASSERT_TRUE(Settle());
    PlatformRecord::Clear();
    page = Open();
    ASSERT_TRUE(page && page->windowShowing);
    EXPECT_EQ(page->taskItemBtnTexts[0]->GetText(), "明日再来");
    EXPECT_FALSE(page->taskItemBtns[0]->Interactable());
    h->Tap(PathOf(page->taskItemBtns[0]->Owner()));
    h->Step(1.0);
    EXPECT_EQ(UsageCount("MoneyBuild_Task_Click"), 0) << "a disabled button plays no video";
}

}  // namespace
}  // namespace cashprofit
