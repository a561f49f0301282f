// The active-value page, the cash exit tip and the hopping cash icon in the running program.

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cash/CashApi.h"
#include "game/cash/CashController.h"
#include "game/cash/CashWithdrawRecordDialog.h"
#include "game/cash/ExitCashTipAlertUI.h"
#include "game/cash/WithdrawCashActivePage.h"
#include "game/cash/WithdrawCashPage.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/InfoView.h"
#include "game/framework/TextConst.h"
#include "game/tower/GameLifeCycle.h"
#include "sim/android/PlatformRecord.h"
#include "sim/android/Script.h"
#include "sim/server/CashRoutes.h"
#include "sim/server/GameServer.h"
#include "tests/game_wiring/WiringFixture.h"

namespace wiring {
namespace {

using game::BuildGameDefine;
using game::WithdrawCashActivePage;
using sim::android::PlatformRecord;
using sim::server::Answer;
using test::UsageCount;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// The pages' scene paths carry the bare template name, while window checks go by the DialogId.
constexpr const char* kPage = "Canvas/DialogRoot/WithdrawCashActivePage";
constexpr const char* kExitTip = "Canvas/DialogRoot/ExitCashTipAlertUI";

// Drives the cash pages in the booted game and observes them from three sides: the widgets, the
// usage events recorded on the Android side and the requests that reached the local server. Each
// test calls Boot before StartGame, since the helpers need the harness and a running game scene.
class CashExtrasTest : public WiringTest {
protected:
    static Pairs LastPairs(const std::string& path) {
        Pairs pairs;
        // Later matches overwrite earlier ones, so the last event on this path wins. Without a
        // match the result is empty, and indexing into it is not allowed.
        for (const auto& e : PlatformRecord::UsageEvents())
            if (e.path == path) pairs = e.pairs;
        return pairs;
    }
    static std::string Today() { return engine::Format::Date(engine::Clock::LocalNow(), "yyyyMMdd"); }
    // The closed ads' cash reports the server received.
    size_t TaskReports() {
        size_t n = 0;
        // Other tasks are reported on the same path, so the body decides. The comparison adds 1
        // for a match and 0 otherwise.
        for (const auto& r : h->Server()->Requests())
            n += r.path == sim::server::kCashTaskPath && r.body.find("watch_ad") != std::string::npos;
        return n;
    }

    // From the withdraw page's active-value button, as the player goes.
    WithdrawCashActivePage* OpenActivePage() {
        game::CashController::GetInstance().OpenDrawCach();
        h->Step(0.5);
        h->Tap("Canvas/DialogRoot/WithdrawCashPage/MoneyActive/ActiveBtn");
        h->Step(0.5);
        auto it = UI().uiCache.find(WithdrawCashActivePage::DialogId);
        // A closed page stays in the cache, so being found there is not enough; it must also be
        // showing.
        if (it == UI().uiCache.end() || !UI().IsWindowShowing(WithdrawCashActivePage::DialogId))
            return nullptr;
        return dynamic_cast<WithdrawCashActivePage*>(it->second.Get());
    }
    // Taps the video and waits for the video to be counted and the closed ad's cash report to be answered.
    bool WatchVideo(size_t reportsSent) {
        // The counter is kept in the settings and carries on from earlier videos, so success is
        // measured against its value before the tap.
        const int before = engine::Settings::GetInt("key_task_progress_incentive_video");
        h->Tap(std::string(kPage) + "/Items/AdItem/Button");
        bool done = StepUntil([&] {
            // All three have to hold: the phone has counted the video, the server has received the
            // expected reports, and no task query is still under way. The parameter is a total
            // since the server's log began, so callers pass TaskReports() + 1 for one new report
            // and the plain total for none.
            return engine::Settings::GetInt("key_task_progress_incentive_video") == before + 1 &&
                   TaskReports() >= reportsSent && !game::CashApi::IsQueryCashTask;
        });
        h->Step(0.2);
        return done;
    }
};

TEST_F(CashExtrasTest, TheRaiseIsToldOnlyWhenTheServerCountedTheClosedVideo) {
    Boot();
    StartGame();
    WithdrawCashActivePage* page = OpenActivePage();
    ASSERT_NE(page, nullptr);
    // Taking the first pair relies on the event having been recorded. The source tells that the
    // page was reached through the button and not by another way.
    EXPECT_EQ(LastPairs("Cash_Ticket_Page_Show")[0],
              (std::pair<std::string, std::string>{"source", "active_button"}));

    // Counted by the server: the raise is told and the page shows the server's value.
    test::ClearToast();
    game::CashController& cash = game::CashController::GetInstance();
    // Read before the video, because the raise of 1.5 is checked as a difference from it.
    const float valueBefore = cash.ticketNumCache();
    size_t reports = TaskReports();
    ASSERT_TRUE(WatchVideo(reports + 1));
    EXPECT_EQ(test::LastToast(), "活力值已增加");
    EXPECT_FLOAT_EQ(cash.ticketNumCache(), valueBefore + 1.5f);
    const std::string shown = page->activeValueText->GetText();
    // The page shows the cached value with two decimals, so the text is built in the same way for
    // the comparison.
    EXPECT_EQ(shown, engine::Format::Fixed(cash.ticketNumCache(), 2));

    // The report fails: the video is counted on the phone, no raise is told.
    h->Step(31);
    test::ClearToast();
    // Applies to the next answer on this path, so it has to be set before the video that will use
    // it.
    h->Server()->ScriptNext(sim::server::kCashTaskPath, Answer::Error(1500, "服务器错误"));
    reports = TaskReports();
    ASSERT_TRUE(WatchVideo(reports + 1));
    EXPECT_EQ(test::LastToast(), game::TextConst::NETWORK_ERROR) << "the failed report is told";
    // The text still equals the one from before the failure: a video counted on the phone alone
    // does not change the value on the page.
    EXPECT_EQ(page->activeValueText->GetText(), shown);

    // Refused as done for today, and then not reported at all: no raise told either time.
    for (bool refusedBefore : {false, true}) {
        // In the first pass the server refuses the report, which raises the count of requests by
        // one. In the second the game already knows that the task is done and sends nothing, so
        // the expected total stays the same.
        SCOPED_TRACE(refusedBefore);
        h->Step(31);
        test::ClearToast();
        if (!refusedBefore)
            h->Server()->ScriptNext(sim::server::kCashTaskPath, Answer::Error(74006, "今日任务已完成"));
        reports = TaskReports();
        ASSERT_TRUE(WatchVideo(refusedBefore ? reports : reports + 1));
        EXPECT_NE(test::LastToast(), "活力值已增加");
        EXPECT_NE(test::LastToast(), game::TextConst::NETWORK_ERROR)
            << "a video of a day already counted is no failure";
    }
    // The total was read before the second pass, so equality proves that its video caused no
    // request.
    EXPECT_EQ(TaskReports(), reports) << "a task done today is not reported again";
}

TEST_F(CashExtrasTest, ThePauseAfterAVideoOutlastsARestart) {
    Boot();
    StartGame();
    ASSERT_NE(OpenActivePage(), nullptr);
    ASSERT_TRUE(WatchVideo(TaskReports() + 1));

    // Ten seconds pass between the two runs, and the pause has to go on counting during them.
    h->Restart(10);
    StartGame();
    WithdrawCashActivePage* page = OpenActivePage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->adButton->Interactable());
    // The seconds left of the pause, from the time stored before the restart.
    const auto left = engine::Format::ParseInt(page->adActiveButtonText->GetText());
    ASSERT_TRUE(left.has_value()) << page->adActiveButtonText->GetText();
    // A range and not one number, because the time StartGame needs to load the scene also comes
    // off the pause and is not fixed. A pause that started afresh after the restart would lie
    // above it.
    EXPECT_GT(*left, 10);
    EXPECT_LT(*left, 20);
    // The count of 1 out of 10 shows that the video watched before the restart is still credited.
    EXPECT_EQ(page->adActiveTitle->GetText(), "免费领活力值 (1/10)");
}

TEST_F(CashExtrasTest, TheOtherWaysCloseThePagesAndGoWhereTheActionIs) {
    Boot();
    StartGame();
    // An empty press means that the item's button is tapped by its path. The sign-in row calls its
    // handler instead, as its button may be disabled.
    struct Case {
        const char* item;
        const char* type;
        std::function<void(WithdrawCashActivePage*)> press;
    } cases[] = {
        {"MergeItem", "merge", nullptr},
        {"BuildItem", "build", nullptr},
        {"AchiItem", "task", nullptr},
        // Tapped or not (its state follows today's sign-in), the sign-in way goes to the sign-in list.
        {"SignItem", "sign", [](WithdrawCashActivePage* p) { p->SignActiveAlick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        WithdrawCashActivePage* page = OpenActivePage();
        ASSERT_NE(page, nullptr);
        // Cleared after the page has opened, so that the counts below cover just the way out of
        // it.
        PlatformRecord::Clear();
        h->Logs().Clear();
        if (c.press)
            c.press(page);
        else
            h->Tap(std::string(kPage) + "/Items/" + c.item + "/Button");
        h->Step(0.5);
        EXPECT_FALSE(UI().IsWindowShowing(WithdrawCashActivePage::DialogId));
        EXPECT_FALSE(UI().IsWindowShowing(game::WithdrawCashPage::DialogId));
        // Leaving for another place also counts as going back from the page, once for each way.
        EXPECT_EQ(UsageCount("Cash_Ticket_Page_Back"), 1);
        EXPECT_EQ(LastPairs("Cash_Ticket_Page_Click"), (Pairs{{"type", c.type}}));
    }
    // The last way opened the sign-in list.
    EXPECT_TRUE(UI().IsWindowShowing("ALertUI/SignInListNewDialog"));
}

TEST_F(CashExtrasTest, TheRecordsListTheServersOrdersWithTheirStates) {
    Boot();
    StartGame();
    // Two withdraws on the server: one made two minutes ago (paid out since), one just now.
    const int64_t now = engine::Clock::UnixSeconds();
    // Writes straight into the account on the server, so no withdraw has to be played through. The
    // time is captured by value and used as the present when the orders are looked up.
    h->Server()->UpdateAccountState(
        sim::android::Script::ConfiguredToken(), [now](nlohmann::ordered_json& a) {
            auto& orders = sim::server::CashState(a, now)["orders"];
            for (int64_t made : {now - 120, now}) {
                nlohmann::ordered_json o;
                o["id"] = std::to_string(orders.size() + 1);
                // Amounts are kept in hundredths: 100 is shown as 1.00 and 30 as 0.30.
                o["amount"] = made == now ? 100 : 30;
                o["status"] = 0;
                o["created_at"] = made == now ? "2026-01-01 00:00:01" : "2025-12-31 23:58:01";
                o["updated_at"] = o["created_at"];
                // Both orders are stored with the same status and differ in this time. The one
                // that is 120 s old is listed as paid. The readable dates are fixed strings, so
                // the title can be compared exactly.
                o["created_unix"] = made;
                orders.push_back(o);
            }
        });
    game::CashController::GetInstance().OpenCashHistory();
    // Indexing the cache creates an empty entry if the dialog was not opened; the cast then gives
    // nullptr and the assertion below stops the test.
    auto* dialog = dynamic_cast<game::CashWithdrawRecordDialog*>(
        UI().uiCache[game::CashWithdrawRecordDialog::DialogId].Get());
    ASSERT_NE(dialog, nullptr);
    // The list is filled when the server's answer arrives, not when the dialog opens.
    ASSERT_TRUE(StepUntil([dialog] { return dialog->itemList.size() == 2; }));
    h->Step(0.1);
    // Newest first, as the server lists them.
    EXPECT_EQ(dialog->itemList[0]->titleText->GetText(), "申请时间：2026-01-01 00:00:01");
    EXPECT_EQ(dialog->itemList[0]->tipText->GetText(), "提现中");
    EXPECT_EQ(dialog->itemList[0]->numText->GetText(), "1.00<size=32>元</size>");
    // Checks the start of the text alone, since the time of payment that follows it depends on
    // when the test runs.
    EXPECT_EQ(dialog->itemList[1]->tipText->GetText().rfind("成功到账：", 0), 0u)
        << dialog->itemList[1]->tipText->GetText();
    EXPECT_EQ(dialog->itemList[1]->numText->GetText(), "0.30<size=32>元</size>");
}

TEST_F(CashExtrasTest, TheCashExitTipShowsOnceADayAlsoAcrossARestart) {
    Boot();
    StartGame();
    PlatformRecord::Clear();
    h->Back();
    h->Step(0.5);
    ASSERT_TRUE(UI().IsWindowShowing(BuildGameDefine::DIALOG_EXIT_CASH_TIP));
    // The day is stored when the tip shows, not when the player answers it, so a restart with the
    // tip still open counts as shown.
    EXPECT_EQ(engine::Settings::GetString(game::ExitCashTipAlertUI::ExitCashTipedKey), Today());
    EXPECT_EQ(LastPairs("Quit_Pop_Show"), (Pairs{{"type", "cash"}}));
    const std::string title =
        h->Find(std::string(kExitTip) + "/Panel/Title")->GetComponent<engine::Text>()->GetText();
    // The title is one of two, and either is accepted.
    EXPECT_TRUE(title == "满0.3元就可以提现" || title == "每天提现赚个早餐钱") << title;

    // The same day, in a new run: the first back press is the quit toast.
    h->Restart(3600);
    StartGame();
    h->Back();
    h->Step(0.5);
    EXPECT_FALSE(UI().IsWindowShowing(BuildGameDefine::DIALOG_EXIT_CASH_TIP));
    EXPECT_TRUE(UI().infoView && UI().infoView->ShowingToastBox());

    // The next day it shows again.
    h->Restart(24 * 3600);
    StartGame();
    h->Back();
    h->Step(0.5);
    EXPECT_TRUE(UI().IsWindowShowing(BuildGameDefine::DIALOG_EXIT_CASH_TIP));
    // The new date replaces the old one, so the limit applies to this day again.
    EXPECT_EQ(engine::Settings::GetString(game::ExitCashTipAlertUI::ExitCashTipedKey), Today());
}

TEST_F(CashExtrasTest, EachWayOutOfTheCashExitTipRecordsItsSourceAndGetOpensTheWithdrawPage) {
    Boot();
    StartGame();
    struct Case {
        const char* how;
        const char* button;  // none: the back key
        const char* event;
        Pairs pairs;
    } cases[] = {
        {"back key", nullptr, "Quit_Close_Click", {{"source", "sys"}, {"type", "cash"}}},
        {"close", "BtnClose", "Quit_Close_Click", {{"source", "close"}, {"type", "cash"}}},
        {"next", "BtnNext", "Quit_Close_Click", {{"source", "next"}, {"type", "cash"}}},
        {"get", "BtnGet", "Quit_Get_Click", {{"type", "cash"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Opened through the manager and not with the back key, so the limit of once a day does
        // not stop the later cases.
        UI().ShowDialog(BuildGameDefine::DIALOG_EXIT_CASH_TIP, {}, true);
        h->Step(0.5);
        // Cleared after the opening, so the event for showing the tip is not among those checked.
        PlatformRecord::Clear();
        if (c.button)
            h->Tap(std::string(kExitTip) + "/Panel/" + c.button);
        else
            h->Back();
        h->Step(0.5);
        EXPECT_FALSE(UI().IsWindowShowing(BuildGameDefine::DIALOG_EXIT_CASH_TIP));
        // The sum over both events shows that each way records one of them, once, and not a close
        // as well as a get.
        EXPECT_EQ(UsageCount("Quit_Close_Click") + UsageCount("Quit_Get_Click"), 1);
        EXPECT_EQ(LastPairs(c.event), c.pairs);
    }
    // The get button opened the withdraw page, so this run never offers the cash exit tip again.
    EXPECT_TRUE(UI().IsWindowShowing(game::WithdrawCashPage::DialogId));
    EXPECT_EQ(engine::Settings::GetString("HasOpenDrawCash"), "1");
    EXPECT_TRUE(game::CashController::GetInstance().hasEnterCashPageInLifecycle);
    // With the mark of the day removed, the limit of once a day can no longer hold the tip back.
    // What keeps it away in the loop below is the visit to the withdraw page.
    engine::Settings::DeleteKey(game::ExitCashTipAlertUI::ExitCashTipedKey);
    h->Back();  // closes the withdraw page
    h->Step(0.5);
    for (int i = 0; i < 3; ++i) {
        h->Back();
        h->Step(0.5);
        EXPECT_FALSE(UI().IsWindowShowing(BuildGameDefine::DIALOG_EXIT_CASH_TIP));
        // The ordinary exit tip may come up instead. It is closed so that the next press meets the
        // main screen again.
        if (UI().IsWindowShowing(BuildGameDefine::DIALOG_EXIT_TIP))
            UI().CloseDialog(BuildGameDefine::DIALOG_EXIT_TIP);
        // Leaves time between the presses, so that each one is judged by itself.
        h->Step(2.5);
    }
}

TEST_F(CashExtrasTest, TheMainScreenCashIconHops) {
    Boot();
    StartGame();
    engine::SceneObject* icon = h->Find("Canvas/MainUI/TopBar/headImage/CashTextContainer/CashFlash/Icon");
    ASSERT_NE(icon, nullptr);
    // Over a second of play the icon stands on each of the eight places.
    std::set<float> seen;
    for (int i = 0; i < 60; ++i) {
        // The set keeps each position once, however many frames the icon stays there.
        seen.insert(icon->GetTransform()->LocalPosition().x);
        h->Frames(1);
    }
    // The places are 21 apart, from -71 to 76. The sets must match exactly, so a position in
    // between would fail too: the icon jumps and does not glide.
    EXPECT_EQ(seen, (std::set<float>{-71, -50, -29, -8, 13, 34, 55, 76}));
}

}  // namespace
}  // namespace wiring
