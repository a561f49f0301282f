/*
 * Plays the dividend page: its entry, its tasks, the turn-in of a full progress or a full set of
 * fu-cats, and the daily payout. The tests change the simulated account with Account(), and the
 * page learns of it only through a query, either the one made by each showing or
 * cat().QueryInfo(). Settle() then has to run before the page's texts and sizes are read. Task
 * rows are addressed by index, 0 for the video and 1 for the worker task.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/cash/CashProfitDialogs.h"
#include "game/cash/CashProfitEntry.h"
#include "game/cash/CashProfitMainPage.h"
#include "game/welfare/TaskHelper.h"
#include "tests/cash_profit/CashProfitFixture.h"

namespace cashprofit {
namespace {

using game::CashProfitMainPage;
using sim::server::Answer;

constexpr const char* kEntry = "Canvas/MainUI/CashProfit";

class MainPageTest : public CashProfitTest {
protected:
    // Opens the page from the main screen's entry and waits for its query and the bar's tween.
    CashProfitMainPage* OpenFromEntry() {
        h->Tap(kEntry);
        h->Step(0.1);
        // Expectations and not assertions, because the function returns a value; callers assert
        // the pointer before they use it.
        auto* page = Window<CashProfitMainPage>(CashProfitMainPage::DialogId);
        EXPECT_TRUE(page && page->windowShowing);
        EXPECT_TRUE(Settle());
        h->Step(1.5);
        return page;
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveInHierarchy(); }
    // A missing rectangle gives -1, which no expected height equals, so the check fails instead of
    // going through null.
    static float Height(const engine::Ref<engine::RectTransform>& r) { return r ? r->sizeDelta.y : -1; }
};

TEST_F(MainPageTest, TheEntryOpensThePageWithProgressTasksAndGreyFuCats) {
    Boot();
    EXPECT_EQ(TextOf(engine::FindByPath(std::string(kEntry) + "/Num")), "¥0.88");
    // The cached detail is set aside, removed to see the entry without it, and put back before the
    // page opens, since the rest of the test needs it. The event makes the entry draw itself
    // again.
    const std::string detail =
        engine::Settings::GetString(CashProfitController::KEY_CASH_PROFIT_DETAIL_CACHE);
    engine::Settings::DeleteKey(CashProfitController::KEY_CASH_PROFIT_DETAIL_CACHE);
    game::EventManager::Instance().DispatchEvent("Event:CashProfitRefreshInfo");
    EXPECT_EQ(TextOf(engine::FindByPath(std::string(kEntry) + "/Num")), "¥0.00") << "without a detail";
    engine::Settings::SetString(CashProfitController::KEY_CASH_PROFIT_DETAIL_CACHE, detail);
    server().ClearRequests();
    CashProfitMainPage* page = OpenFromEntry();
    ASSERT_TRUE(page);
    EXPECT_EQ(LastPairs("MoneyBuild_Enter_Click"),
              (std::vector<std::pair<std::string, std::string>>{{"source", "entry"}}));
    EXPECT_EQ(Requests(sim::server::kProfitInfoPath), 1u) << "each showing asks again";
    EXPECT_EQ(LastPairs("MoneyBuild_Page_Show"),
              (std::vector<std::pair<std::string, std::string>>{
                  {"progress", "3"}, {"worker", "0"}, {"source", "entry"}}));

    EXPECT_FLOAT_EQ(page->profitSlider->Value(), 3);
    EXPECT_EQ(page->msgProfitProgressBar->GetText(), "已解锁3.0%<color=#333333>解锁后必得分红楼</color>");
    EXPECT_FALSE(Shown(page->myProfitContainer));
    EXPECT_TRUE(Shown(page->todayProfitContainer));
    EXPECT_EQ(page->titleTodayProfitCat->GetText(), "今日人均分红<color=#fa471b>0.88</color>元");
    EXPECT_EQ(page->msgTodayProfitCat->GetText(), "已出分红楼 1260/5000");

    // Three tasks: video first, then worker and floor.
    for (const auto& item : page->taskItems) EXPECT_TRUE(Shown(item));
    // Three rows of 128, three gaps of 20 and a fixed 148 make 592. The video test hides one row
    // and expects 148 less, 444.
    EXPECT_FLOAT_EQ(Height(page->taskListContainer), 592);
    EXPECT_EQ(page->taskItemBtnTexts[0]->GetText(), "加速");
    EXPECT_EQ(page->taskItemDescs[0]->GetText(), "每天最多10次 (0/10)");
    // With none of a fu-cat owned its cell is drawn in half grey and its count label stays hidden.
    for (const auto& cell : page->fuCatItemImages) {
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->_num, 0);
        EXPECT_EQ(cell->fuCatItemImage->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
        EXPECT_FALSE(cell->fuCatItemLabelView->ActiveSelf());
    }
    EXPECT_FALSE(page->btnFuCatMerge->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(Height(page->fuCatContainer), 359);
    // The content's height is the sum of its blocks, here 2306.3. The 592 and the 359 are the two
    // containers measured above, so a change in either must show up in this total too.
    EXPECT_FLOAT_EQ(Height(page->content), 654.14f + 592 + 289.16f + 15 + 359 + 15 + 382);

    // The worker task sends the player back to the board.
    page->taskItemBtns[1]->Press();
    h->Step(0.3);
    EXPECT_FALSE(Showing(CashProfitMainPage::DialogId));
    EXPECT_EQ(LastPairs("MoneyBuild_Task_Click"),
              (std::vector<std::pair<std::string, std::string>>{{"task", "merge"}}));
}

TEST_F(MainPageTest, TheVideoTaskToastsOnlyWhenTheServerRaisedTheProgress) {
    Boot();
    CashProfitMainPage* page = OpenFromEntry();
    ASSERT_TRUE(page);
    struct Case {
        const char* name;
        bool refuse;
        const char* toast;
        int progress;
    };
    // The cases share one account and their order matters: the first raises the progress to 400,
    // and the refused second must leave it there.
    for (const Case& c :
         {Case{"raised", false, "分红进度已增加", 400}, Case{"refused", true, "请求失败，稍后再试", 400}}) {
        SCOPED_TRACE(c.name);
        if (c.refuse) server().ScriptNext(sim::server::kProfitDoTaskPath, Answer::Error(5000, "busy"));
        test::ClearToast();
        page->taskItemBtns[0]->Press();
        // The toast was cleared before the press, so the first text found here belongs to this
        // video.
        ASSERT_TRUE(RunUntil([] { return !test::LastToast().empty(); }));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(test::LastToast(), c.toast);
        EXPECT_EQ(cat().userExpCache(), c.progress);
        h->Step(2.5);
    }
    // The refused video counts too: two were watched, though only one raised the progress.
    EXPECT_EQ(page->taskItemDescs[0]->GetText(), "每天最多10次 (2/10)");

    // At ten videos today the task waits for tomorrow.
    engine::Settings::SetInt("key_task_progress_cash_profit_task_video", 10);
    // Only the local counter was changed, so the list is redrawn without asking the server.
    page->UpdateTaskList();
    EXPECT_EQ(page->taskItemBtnTexts[0]->GetText(), "明日再来");
    EXPECT_FALSE(page->taskItemBtns[0]->Interactable());
    EXPECT_EQ(page->taskItemDescs[0]->GetText(), "每天最多10次 (10/10)");

    // A video task that added all it may is hidden.
    Account([](Json&, Json& p) {
        for (auto& t : p["tasks"])
            if (t["task_id"] == "cat_watch_ad") t["current_add_exp"] = t["max_add_exp"];
    });
    // The account was changed on the server alone; the row can hide only after the page has
    // queried again.
    cat().QueryInfo();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page->taskItems[0]->ActiveSelf());
    EXPECT_FLOAT_EQ(Height(page->taskListContainer), 2 * 128 + 2 * 20 + 148);
}

TEST_F(MainPageTest, AFullProgressOrAFullSetIsTurnedIntoAProfitBuilding) {
    Boot();
    Account([](Json&, Json& p) {
        // A full progress with only four of the five fu-cats, so the first turn-in can come from
        // the progress alone.
        p["user_exp"] = 10000;
        for (const char* t : {"xu", "chang", "ma", "he"}) p["compound_cats"][t] = 1;
    });
    CashProfitMainPage* page = OpenFromEntry();
    ASSERT_TRUE(page);
    // No button is pressed between opening the page and this dialog: a full progress is turned in
    // by itself.
    ASSERT_TRUE(RunUntil([] { return Showing(game::CashProfitCatConvertDialog::DialogId); }));
    ASSERT_TRUE(Settle());
    h->Step(0.2);
    EXPECT_EQ(LastPairs("MoneyBuild_Get_Pop_Show"),
              (std::vector<std::pair<std::string, std::string>>{{"type", "progress"}}));
    EXPECT_EQ(AccountState()["profit_cat"]["detail"]["user_get_num"], 1);
    EXPECT_EQ(cat().userExpCache(), 0) << "queried again after the turn-in";
    EXPECT_TRUE(Shown(page->myProfitContainer));
    EXPECT_EQ(page->msgMyProfitToday->GetText(), "待发放");
    EXPECT_EQ(page->msgMyProfitDuration->GetText(), "<color=#fa471b>明日生效</color>");
    EXPECT_FALSE(page->btnFuCatMerge->Owner()->ActiveSelf()) << "four fu-cats";
    EXPECT_EQ(page->fuCatItemImages[0]->fuCatItemLabelText->GetText(), "1");
    ui().CloseDialog(game::CashProfitCatConvertDialog::DialogId);
    ASSERT_TRUE(RunUntil([] { return !Showing(game::CashProfitCatConvertDialog::DialogId); }));

    // The fifth fu-cat shows the turn-in button; a refused turn-in says so.
    Account([](Json&, Json& p) { p["compound_cats"]["zheng"] = 1; });
    cat().QueryInfo();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(page->btnFuCatMerge->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(Height(page->fuCatList), 396);
    // Only the next answer is refused. The second press below succeeds with the same set, so a
    // refusal must not use up the fu-cats.
    server().ScriptNext(sim::server::kProfitConvertPath,
                        Answer::Error(sim::server::kProfitConvertRefused, "no"));
    test::ClearToast();
    page->btnFuCatMerge->Press();
    ASSERT_TRUE(Settle());
    h->Step(0.1);
    EXPECT_EQ(test::LastToast(), "合成失败，请重试");
    page->btnFuCatMerge->Press();
    ASSERT_TRUE(RunUntil([] { return Showing(game::CashProfitCatConvertDialog::DialogId); }));
    ASSERT_TRUE(Settle());
    h->Step(0.2);
    EXPECT_EQ(LastPairs("MoneyBuild_Get_Pop_Show"),
              (std::vector<std::pair<std::string, std::string>>{{"type", "worker"}}));
    // One building from the progress and one from the set. The event's type, "progress" or
    // "worker", tells them apart.
    EXPECT_EQ(AccountState()["profit_cat"]["detail"]["user_get_num"], 2);
    EXPECT_FALSE(page->btnFuCatMerge->Owner()->ActiveSelf());
}

// A day later the building pays its first dividend.
TEST_F(MainPageTest, AnOwnedBuildingPaysEachDay) {
    // The building is in the account before the first start, so the restart a day later finds one
    // full day to pay.
    Account([](Json&, Json& p) { p["detail"]["user_get_num"] = 1; });
    Boot();
    const int cash = AccountState().value("cash_fen", 0);
    Restart(24 * 3600);
    // One building pays 88 fen for the day, which the page shows as 0.88元 both for today and in
    // total.
    EXPECT_EQ(AccountState()["cash_fen"], cash + 88);
    CashProfitMainPage* page = OpenFromEntry();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->msgMyProfitToday->GetText(), "0.88元");
    EXPECT_EQ(page->msgMyProfitTotalCash->GetText(), "0.88元");
    EXPECT_EQ(page->msgMyProfitDuration->GetText(), "<color=#fa471b>29天</color>");
}

}  // namespace
}  // namespace cashprofit
