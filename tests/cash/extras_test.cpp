// The active-value page, the withdraw records and the hopping cash icon, on a headless game screen with
// the local game server.

#include <optional>

#include "engine/core/Clock.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cash/CashFlash.h"
#include "game/cash/CashWithdrawRecordDialog.h"
#include "game/cash/WithdrawCashActivePage.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/EventManager.h"
#include "game/framework/UICornerImage.h"
#include "game/framework/UIUtils.h"
#include "tests/cash/CashFixture.h"

namespace cash_test {
namespace {

using game::CashWithdrawRecordDialog;
using game::CashWithdrawRecordItem;
using game::WithdrawCashActivePage;
using sim::server::Answer;

// The page works out its video button from these three settings: how many videos were watched, on
// which day, and when the last one ended. Tests write them directly instead of playing videos.
constexpr const char* kVideoCount = "key_task_progress_incentive_video";
constexpr const char* kVideoDate = "key_task_progress_date_incentive_video";
constexpr const char* kVideoTime = "key_task_progress_time_incentive_video";

class ActivePageTest : public CashTest {
protected:
    // `count` videos today, the last one `secondsAgo` (none: no time stored). The stored time has whole
    // seconds: the clock is put half a second past one, so the page, shown a frame later, is within the
    // same second of that pause.
    static void Videos(int count, std::optional<int> secondsAgo) {
        // Moves forward to the next half second: at 200 ms it adds 300, at 700 ms it adds 800, and
        // at exactly 500 ms nothing.
        engine::Clock::Advance((1500 - engine::Clock::UnixMillis() % 1000) % 1000);
        engine::Settings::SetInt(kVideoCount, count);
        // The count is stored together with today's date, so that it is taken as today's.
        engine::Settings::SetString(kVideoDate, engine::Format::Date(engine::Clock::LocalNow(), "yyyyMMdd"));
        // With the clock at N.5, a value of 12 stores N - 11. About 11.5 seconds of the 30-second
        // pause have then passed, and the 18.5 left are shown as 18. Without a value the key is
        // deleted, so that no time from an earlier case starts a pause.
        if (secondsAgo)
            engine::Settings::SetString(
                kVideoTime,
                engine::Format::Date(engine::Clock::ToLocal(engine::Clock::UnixSeconds() + 1 - *secondsAgo),
                                     "yyyy-MM-dd HH:mm:ss"));
        else
            engine::Settings::DeleteKey(kVideoTime);
    }
    // The step lets the page appear and fill its texts before the caller reads them.
    WithdrawCashActivePage* Open(const std::string& source = "active_button") {
        WithdrawCashActivePage::ShowPage(source);
        Step(0.1);
        return Window<WithdrawCashActivePage>(WithdrawCashActivePage::DialogId);
    }
    // A missing text gives "?", which fails the comparison instead of crashing the test.
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "?"; }
    // The muted look is a half-transparent grey. It is checked apart from Interactable because the
    // two differ at the daily cap.
    static bool Muted(WithdrawCashActivePage* page) {
        return page->adButtonBg->GetColor() == game::UIUtils::HexColor2Color("C8C8C880");
    }
    // The scene path used for real taps, which go through the screen instead of calling the
    // button's handler.
    static constexpr const char* kAdButton = "Canvas/DialogRoot/WithdrawCashActivePage/Items/AdItem/Button";
};

TEST_F(ActivePageTest, TheVideoButtonFollowsTheDailyCapAndThePauseAfterEachVideo) {
    // `tappable` and `muted` are separate on purpose: during the pause the button is grey and
    // dead, but at the cap it is grey and still takes taps, so that it can explain itself. The cap
    // also wins over a running pause, as the row with 10 videos and 5 seconds shows, and a count
    // of 12 is displayed as 10.
    struct Case {
        int count;
        std::optional<int> secondsAgo;
        const char* title;
        const char* button;
        bool tappable;
        bool muted;
    } cases[] = {
        {0, std::nullopt, "免费领活力值 (0/10)", "领取", true, false},
        {3, 12, "免费领活力值 (3/10)", "18", false, true},
        {3, 29, "免费领活力值 (3/10)", "1", false, true},
        {3, 30, "免费领活力值 (3/10)", "领取", true, false},
        {3, 3600, "免费领活力值 (3/10)", "领取", true, false},
        {10, 5, "免费领活力值 (10/10)", "明日再来", true, true},
        {12, std::nullopt, "免费领活力值 (10/10)", "明日再来", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.secondsAgo.value_or(-1)));
        Videos(c.count, c.secondsAgo);
        WithdrawCashActivePage* page = Open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(TextOf(page->adActiveTitle), c.title);
        EXPECT_EQ(TextOf(page->adActiveContent), "每天10次快速提升活力值");
        EXPECT_EQ(TextOf(page->adActiveButtonText), c.button);
        EXPECT_EQ(page->adButton->Interactable(), c.tappable);
        EXPECT_EQ(Muted(page), c.muted);
        // Closes the page and gives it time to go, so the next case opens it afresh and reads the
        // new settings.
        WithdrawCashActivePage::ClosePage();
        Step(0.5);
    }
}

TEST_F(ActivePageTest, ThePauseCountsDownOnceASecondUntilTheButtonReadsClaim) {
    Videos(1, 12);
    WithdrawCashActivePage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->adActiveButtonText), "18");
    // About 0.9 seconds after opening, the text has not been refreshed yet; the 0.3 seconds below
    // carry it past the one-second mark.
    Step(0.8);
    EXPECT_EQ(TextOf(page->adActiveButtonText), "18") << "refreshed once a second, not every frame";
    Step(0.3);
    EXPECT_EQ(TextOf(page->adActiveButtonText), "17");
    EXPECT_FALSE(page->adButton->Interactable());
    // The text reads 17 here, so 18 seconds are enough to run out the pause and see the refresh
    // after it.
    Step(18.0);
    EXPECT_EQ(TextOf(page->adActiveButtonText), "领取");
    EXPECT_TRUE(page->adButton->Interactable());
    EXPECT_FALSE(Muted(page));
}

TEST_F(ActivePageTest, ACapReachedTapExplainsTheCapAndPlaysNoVideo) {
    // The last video is 100 seconds old, well past the pause, so the cap alone can stop the tap.
    Videos(10, 100);
    ASSERT_NE(Open(), nullptr);
    // Clears what opening the page left behind; the toast and the click record below must come
    // from the tap.
    ClearToast();
    PlatformRecord::Clear();
    harness->Tap(kAdButton);
    Step(0.5);
    EXPECT_EQ(LastToast(), "今日次数已用完，可使用其他方式继续获取活力值");
    EXPECT_TRUE(Usage("Cash_Ticket_Page_Click").empty());
    // The count is unchanged, which shows that no video was played and counted.
    EXPECT_EQ(engine::Settings::GetInt(kVideoCount), 10);
}

TEST_F(ActivePageTest, AVideoCountsOneAndStartsThePause) {
    // Below the cap and past the pause, so the button takes the tap.
    Videos(2, 100);
    WithdrawCashActivePage* page = Open();
    ASSERT_NE(page, nullptr);
    harness->Tap(kAdButton);
    // Waits for the stored count rather than a fixed time, since the video takes a while to
    // finish.
    ASSERT_TRUE(RunUntil([] { return engine::Settings::GetInt(kVideoCount) == 3; }));
    Step(0.1);
    EXPECT_EQ(Usage("Cash_Ticket_Page_Click").size(), 1u);
    EXPECT_EQ(test::LastUsage("Cash_Ticket_Page_Click").pairs, (Pairs{{"type", "incentive_video"}}));
    EXPECT_EQ(engine::Settings::GetInt(kVideoCount), 3);
    EXPECT_EQ(TextOf(page->adActiveTitle), "免费领活力值 (3/10)");
    // The same video that raised the count from 2 to 3 also stored its time, so the button is
    // blocked again at once.
    EXPECT_FALSE(page->adButton->Interactable()) << "the pause after the video";
    EXPECT_TRUE(Muted(page));
}

TEST_F(ActivePageTest, ShowsTheActiveValueAndItsChangesAndAnnouncesEveryClose) {
    // The page shows 12.5 with two decimals as "12.50", while the usage record keeps the short
    // form "12.5".
    CacheInfo(0, 12.5f);
    WithdrawCashActivePage* page = Open("cash_widthdraw_button");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(test::LastUsage("Cash_Ticket_Page_Show").pairs,
              (Pairs{{"source", "cash_widthdraw_button"}, {"num", "12.5"}}));
    EXPECT_EQ(TextOf(page->activeValueText), "12.50");
    // The open page follows the change by itself; it is not reopened or refreshed by the test.
    cash().UpdateTicketNumCache(30.25f);
    EXPECT_EQ(TextOf(page->activeValueText), "30.25");

    int changes = 0;
    // The listener holds a reference to the local `changes`, so it has to be removed before this
    // test returns; the last line does that by owner.
    game::EventManager::Instance().AddEventListener(
        "Event:CashActiveChange", [&] { ++changes; }, this);
    harness->Tap("Canvas/DialogRoot/WithdrawCashActivePage/Top/BackBtn");
    Step(0.5);
    EXPECT_FALSE(Showing(WithdrawCashActivePage::DialogId));
    EXPECT_EQ(changes, 1) << "also when nothing changed";
    // Closed, the page no longer listens.
    cash().UpdateTicketNumCache(1.0f);
    // The old text is proof that the page stopped listening: a live one would read "1.00" by now.
    EXPECT_EQ(TextOf(page->activeValueText), "30.25");
    game::EventManager::Instance().RemoveEventListeners(this);
}

TEST_F(ActivePageTest, TheSignButtonIsOpenOnlyWhileTodayMayStillBeSigned) {
    struct Case {
        const char* what;
        // A function rather than plain values, because one case deletes the stored sign-in data
        // and the others write it.
        std::function<void()> setUp;
        const char* text;
        bool tappable;
    } cases[] = {
        {"no sign-in data", [] { engine::Settings::DeleteKey("KEY_RED_PACKET_COMMON_INFO"); }, "已完成",
         false},
        {"today open", [] { SignIn(3, false); }, "去完成", true},
        {"today signed", [] { SignIn(3, true); }, "已完成", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The data is prepared before the page opens, since the button's state is read from the
        // page right after it is shown.
        c.setUp();
        WithdrawCashActivePage* page = Open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(TextOf(page->signActiveButtonText), c.text);
        EXPECT_EQ(page->signButton->Interactable(), c.tappable);
        WithdrawCashActivePage::ClosePage();
        Step(0.5);
    }
}

// ---- withdraw records

class RecordTest : public CashTest {
protected:
    // The id is also put into the minutes of both times, so it must be a single digit: "5" gives
    // order number "W5", applied at 10:05:00 and updated at 09:35:15.
    static Json Order(const std::string& id, int status, int amount) {
        Json o;
        o["id"] = id;
        o["order_no"] = "W" + id;
        o["amount"] = amount;
        o["status"] = status;
        o["created_at"] = "2026-01-01 10:0" + id + ":00";
        o["updated_at"] = "2026-01-02 09:3" + id + ":15";
        return o;
    }
    CashWithdrawRecordDialog* Open(const Answer& answer) {
        // The answer is scripted before the dialog opens, because opening it sends the order
        // query.
        server().ScriptNext(sim::server::kOrderListPath, answer);
        cash().OpenCashHistory();
        Step();
        Settle();
        Step(0.1);  // rows made at the end of the frame
        return Window<CashWithdrawRecordDialog>(CashWithdrawRecordDialog::DialogId);
    }
    // Rows no longer needed stay in itemList but are inactive, so the list's size alone does not
    // tell what the player sees.
    static std::vector<CashWithdrawRecordItem*> ShownRows(CashWithdrawRecordDialog* d) {
        std::vector<CashWithdrawRecordItem*> rows;
        for (auto& item : d->itemList)
            if (item && item->Owner()->ActiveSelf()) rows.push_back(item.Get());
        return rows;
    }
};

TEST_F(RecordTest, EachOrderShowsItsApplyTimeStateAndAmount) {
    // Statuses 0, 1, 2, 4 and 6 read as in progress, 7 as paid with its update time, and 3 and 5
    // as refused. The unlisted 9 and -1 also read as refused, so an unknown status is not shown as
    // pending or paid.
    struct Case {
        int status;
        const char* tip;
    } cases[] = {{0, "提现中"},   {1, "提现中"},   {2, "提现中"},
                 {4, "提现中"},   {6, "提现中"},   {7, "成功到账：2026-01-02 09:35:15"},
                 {3, "审核失败"}, {5, "审核失败"}, {9, "审核失败"},
                 {-1, "审核失败"}};
    Json list = Json::array();
    // The orders share one id and amount, so the status is the single difference between the rows.
    for (const Case& c : cases) list.push_back(Order("5", c.status, 30));
    CashWithdrawRecordDialog* dialog = Open(Answer::Data(list));
    ASSERT_NE(dialog, nullptr);
    auto rows = ShownRows(dialog);
    // Must hold before the loop, which uses the same index for rows and cases.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].status);
        EXPECT_EQ(rows[i]->tipText->GetText(), cases[i].tip);
        EXPECT_EQ(rows[i]->titleText->GetText(), "申请时间：2026-01-01 10:05:00");
        // Amounts are sent in fen: 30 becomes 0.30 yuan.
        EXPECT_EQ(rows[i]->numText->GetText(), "0.30<size=32>元</size>");
    }
    // In the order the server sent, laid out under the scroll content.
    EXPECT_EQ(rows[0]->Owner()->Parent(), dialog->scrollContnet.Get());
    // The rows are made from this template, which must stay hidden or it would appear as an extra,
    // empty order.
    EXPECT_FALSE(dialog->itemTemp->ActiveSelf());
}

TEST_F(RecordTest, RowsAreMadeOnceAndReusedByLaterShowings) {
    CashWithdrawRecordDialog* dialog =
        Open(Answer::Data(Json::array({Order("1", 7, 100), Order("2", 0, 30), Order("3", 5, 500)})));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(ShownRows(dialog).size(), 3u);
    // Remembers the row objects of the first showing; comparing these pointers later tells a
    // reused row from a new one with the same content.
    std::vector<CashWithdrawRecordItem*> made;
    for (auto& item : dialog->itemList) made.push_back(item.Get());
    ui().CloseDialog(CashWithdrawRecordDialog::DialogId);
    Step(0.5);

    // One order: the first row shows it, the other two are hidden, none is made.
    dialog = Open(Answer::Data(Json::array({Order("4", 1, 1234)})));
    // Hidden rows are kept: the size stays 3 although one order is shown.
    ASSERT_EQ(dialog->itemList.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(dialog->itemList[i].Get(), made[i]);
    auto rows = ShownRows(dialog);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], made[0]);
    // The reused row has to be refilled completely; it showed 1.00 and a paid order before and now
    // shows 12.34 and a pending one.
    EXPECT_EQ(rows[0]->numText->GetText(), "12.34<size=32>元</size>");
    EXPECT_EQ(rows[0]->tipText->GetText(), "提现中");
    ui().CloseDialog(CashWithdrawRecordDialog::DialogId);
    Step(0.5);

    // No orders, and a failed request: nothing shows.
    for (const Answer& answer : {Answer::Data(Json::array()), Answer::Error(1500, "服务器错误")}) {
        // An empty list and a refused request must both hide the row left from the showing before,
        // or an outdated order would remain visible.
        dialog = Open(answer);
        EXPECT_TRUE(ShownRows(dialog).empty());
        EXPECT_EQ(dialog->itemList.size(), 3u);
        ui().CloseDialog(CashWithdrawRecordDialog::DialogId);
        Step(0.5);
    }

    // Four orders: the three rows again and one more.
    dialog = Open(Answer::Data(
        Json::array({Order("1", 7, 100), Order("2", 0, 30), Order("3", 5, 500), Order("4", 2, 300)})));
    // With 4 orders and 3 rows at hand, one row is added at the end and the earlier ones keep
    // their places.
    ASSERT_EQ(dialog->itemList.size(), 4u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(dialog->itemList[i].Get(), made[i]);
    EXPECT_EQ(ShownRows(dialog).size(), 4u);
    // The fourth row is the new one, filled like the reused ones: 300 fen is 3.00 yuan.
    EXPECT_EQ(ShownRows(dialog)[3]->numText->GetText(), "3.00<size=32>元</size>");
}

TEST_F(RecordTest, TheBackButtonClosesTheDialog) {
    // An empty order list is enough here, as the button does not depend on the rows.
    ASSERT_NE(Open(Answer::Data(Json::array())), nullptr);
    harness->Tap("Canvas/DialogRoot/CashWithdrawRecordDialog/Panel/Top/BackBtn");
    Step(0.5);
    EXPECT_FALSE(Showing(CashWithdrawRecordDialog::DialogId));
}

// ---- the hopping cash icon

TEST_F(CashTest, TheCashIconHopsOverEightPlacesOneEveryStepTimeAndRoundAgain) {
    // The one on the exit tip's cash line.
    game::UIWindow* tip = ui().ShowDialog(game::BuildGameDefine::DIALOG_EXIT_CASH_TIP);
    ASSERT_TRUE(tip);
    engine::SceneObject* holder = tip->Owner()->FindChild("Panel/Cash/CashFlash");
    ASSERT_TRUE(holder);
    // The icon is moved by this component on the holder; the icon itself is a child, so its local
    // position is relative to the holder.
    auto* flash = holder->GetComponent<game::CashFlash>();
    ASSERT_TRUE(flash && flash->imageIcon);
    engine::SceneObject* icon = flash->imageIcon->Owner();
    ASSERT_EQ(icon->Parent(), holder);
    auto x = [icon] { return icon->GetTransform()->LocalPosition().x; };

    harness->Frames(1);  // the first frame takes one step
    // The index already points to the next place: the icon stands on place 0 at x = -71 while
    // index is 1.
    ASSERT_EQ(flash->index, 1);
    EXPECT_FLOAT_EQ(x(), -71.0f);
    EXPECT_FLOAT_EQ(icon->GetTransform()->LocalPosition().y, -12.0f);

    // Frame by frame: each place in turn, a step about every 0.1 s (within a frame), twice round.
    std::vector<float> places = {x()};
    // Counts the frames from one move to the next. A step of 0.1 seconds takes about six frames,
    // or seven when the frame times fall just short.
    std::vector<int> framesBetween;
    int frames = 0;
    // Seventeen places are the starting one and 16 moves, twice round the eight. At 7 frames a
    // move that is at most 112 frames, so the limit of 150 is reached only if the icon stops or
    // slows down.
    for (int i = 0; i < 150 && places.size() < 17; ++i) {
        harness->Frames(1);
        ++frames;
        // Exact comparison works here because the icon jumps: between two steps its position is
        // not touched.
        if (x() != places.back()) {
            places.push_back(x());
            framesBetween.push_back(frames);
            frames = 0;
        }
    }
    // Places lie 21 apart, from -71 to -71 + 7 * 21 = 76, and the next step goes straight back to
    // -71 instead of reversing.
    const std::vector<float> expected = {-71, -50, -29, -8, 13, 34, 55, 76, -71,
                                         -50, -29, -8,  13, 34, 55, 76, -71};
    ASSERT_EQ(places, expected);
    // The first frame's update already counts towards the first step.
    for (size_t i = 0; i < framesBetween.size(); ++i)
        EXPECT_TRUE(framesBetween[i] == 6 || framesBetween[i] == 7 || (i == 0 && framesBetween[i] == 5))
            << i << ": " << framesBetween[i] << " frames";
}

}  // namespace
}  // namespace cash_test
