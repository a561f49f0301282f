// The usage events of the lottery page's task and sign-in panel, of its draw button and of the lottery
// dialogs, as the player's taps make them: each event's name and fields, once per showing or tap, in
// order.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"
#include "game/lottery/LotteryDrawRewardDialog.h"
#include "game/lottery/LotteryGetRewardDialog.h"
#include "game/lottery/LotteryMoreInfoView.h"
#include "game/lottery/LotteryMyRewardView.h"
#include "game/lottery/LotteryNewRewardView.h"
#include "game/lottery/LotteryTipDialog.h"
#include "tests/lottery/LotteryPageFixture.h"

namespace lotterypage {
namespace {

using test::Pairs;
using Event = std::pair<std::string, Pairs>;
using Events = std::vector<Event>;

// The events of the panel, the draw button and the dialogs.
const char* const kWatched[] = {
    "Lucky_Task_Click",
    "Fragment_Luckphone_task_click",
    "Fragment_Luckphone_check_click",
    "Lucky_Check_Btn_Click",
    "Fragment_Luckphone_Ad_Show",
    "Fragment_Luckphone_Draw_Click",
    "Lucky_Draw_Click",
    "Fragment_Luckphone_tips_pop_show",
    "Lucky_Draw_Pop_Show",
    "Lucky_Draw_Pop_Btn_Click",
    "Lucky_Draw_Pop_Close",
    "Fragment_Luckphone_result_pop_show",
    "Fragment_Luckphone_result_pop_click",
    "reward_tips_result_pop_click",
    "reward_sign_pop_result_click",
    "reward_sign_award_pop_click",
    "Lucky_Check_Pop_Show",
    "Fragment_Luckphone_check_pop_no",
    "Fragment_Luckphone_check_pop_yes",
    "reward_good_luck_show",
    "reward_good_luck_click",
    "reward_exchange_page_show",
    "reward_announcement_show",
    "Lucky_New_Reward_Click",
    "Lucky_New_Reward_Pop_Show",
};

// In the expected events the award type is what the "kind" field carries, such as "mobile" or
// "tv", not the prize's own kind. The award_num of 0.5 comes back as the "source" of the new-user
// prize record, "0.5".
Json Prize(const std::string& kind, const std::string& awardType) {
    return {{"award_num", 0.5}, {"award_type", awardType}, {"id", 7},
            {"image", ""},      {"intro", "手机碎片"},     {"kind", kind}};
}
Json Toast() {
    return {{"image", ""}, {"sub_title", "再接再厉"}, {"title", "获得手机碎片"}};
}
// An answer to a draw. The site id is the board place the draw lands on: 3 and 5 lead to the prize
// dialog, while 42 is off the board and leads to the thanks tip whatever the prize says.
Json Drawn(int siteId, const std::string& kind, const std::string& awardType) {
    return {{"fragment", PageJson()["fragment"]},
            {"free_draw", 2},
            {"prize", Prize(kind, awardType)},
            {"site_map", {{"image", ""}, {"intro", ""}, {"prize_id", 0}, {"site_id", siteId}}},
            {"toast", Toast()},
            {"today_draw_num", 1},
            {"total_draw_day", 1}};
}
// An answer to a sign-in, so today_sign_in is true in both forms. With awardTaken false the result
// dialog leads on to the award by its video button and is recorded with auto "False"; with true
// the award came along and auto is "True".
Json Signed(bool awardTaken) {
    return {{"enable", true},
            {"fragment", PageJson()["fragment"]},
            {"free_draw", 4},
            {"max_sign_in_num", 7},
            {"prize", Prize("fragment", "mobile")},
            {"toast", Toast()},
            {"today_sign_in", true},
            {"total_sign_in_num", 3},
            {"today_sign_in_award", awardTaken}};
}
// The prize is "tv" where the sign-in itself gives "mobile", so the records of the two dialogs
// can't be mistaken for each other.
Json SignAward() {
    return {{"fragment", PageJson()["fragment"]},
            {"free_draw", 4},
            {"prize", Prize("fragment", "tv")},
            {"toast", Toast()}};
}

// One tap of the player and the events it makes until the game is quiet again.
struct Step {
    const char* what;
    // May do more than one tap's work, such as reopening the page, scripting an answer or waiting
    // for a dialog. A step that reopens the page clears the record again before its real tap.
    std::function<void()> tap;
    // The complete list in order. An empty list states that the tap records none of the watched
    // events.
    Events events;
};

// Runs lists of steps against one running game. A step usually starts from the dialog or page
// state its predecessor left, so steps can't be reordered or removed on their own.
class UsageEventsTest : public LotteryPageTest {
protected:
    // The watched events since the record was cleared, in order.
    static Events Seen() {
        // Names are matched exactly against kWatched and other events are dropped. An event newly
        // expected in a step must therefore be listed there too, or it will be missing from this
        // result. The outer loop walks the record, so the order of the game is kept, not the order
        // of kWatched.
        Events out;
        for (const auto& e : sim::android::PlatformRecord::UsageEvents())
            for (const char* name : kWatched)
                if (e.path == name) out.emplace_back(e.path, e.pairs);
        return out;
    }

    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            // Cleared before the tap, since some events are recorded while the click handler is
            // still running.
            sim::android::PlatformRecord::Clear();
            step.tap();
            // Until the answers and the videos are in, then long enough for a late second record.
            RunUntil([&] { return Seen().size() >= step.events.size(); });
            // The wait above ends as soon as enough events exist, and at once for an empty list.
            // This further time is what lets a duplicate or a stray event turn up before the
            // comparison.
            Quiet();
            EXPECT_EQ(Seen(), step.events);
        }
    }
    // Waits for open requests, then a second for what their answers start, then for the draw to
    // finish, then half a second for what follows the spin. The order matters because an answer
    // can start a spin, which the first wait doesn't see.
    void Quiet() {
        RunUntil([] { return engine::WebRequest::ActiveCount() == 0; }, 5);
        h->Step(1.0);
        // No play view counts as quiet, so a step that closes the page, like the merge task,
        // doesn't wait out the limit of 15.
        RunUntil([this] { return !Play() || (!Play()->isRotating && !Play()->isRequestResult); }, 15);
        h->Step(0.5);
    }

    static game::LotteryTipDialog* Tip() {
        return Window<game::LotteryTipDialog>(game::LotteryTipDialog::DialogId);
    }
    static game::LotteryGetRewardDialog* Reward() {
        return Window<game::LotteryGetRewardDialog>(game::LotteryGetRewardDialog::DialogId);
    }
    static game::LotteryDrawRewardDialog* Card() {
        return Window<game::LotteryDrawRewardDialog>(game::LotteryDrawRewardDialog::DialogId);
    }
    static game::LotteryMoreInfoView* Panel() { return Page()->moreInfoScript.Get(); }
    // Bubble 0 is recorded as "reward" and bubble 3 as "redbag" in the steps below. An index out
    // of range throws through at().
    static engine::Ref<engine::Button> Bubble(size_t i) {
        return engine::Ref<engine::Button>(
            Page()->newRewardScript->playBubbles.at(i)->GetComponent<engine::Button>());
    }
    // The click goes straight to the button's event, so the check for an active button stands in
    // for the player being able to touch it. On a null or hidden button the assertion returns from
    // this helper without a click, and the step's comparison still runs.
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && button->Owner()->ActiveInHierarchy());
        button->onClick.Invoke();
    }
    // The draw button is found by its path in the scene, so moving or renaming a node on that path
    // breaks each step that draws.
    static void PlayTap() {
        Press(engine::Ref<engine::Button>(Page()
                                              ->Owner()
                                              ->FindChild("ScrollView/Viewport/Content/Play/PlayBtn")
                                              ->GetComponent<engine::Button>()));
    }
    // Sets the next answer for the route with this ending. It has to come before the tap that
    // sends the request.
    void Script(const std::string& end, const Json& data) {
        server().ScriptNext(kRoute + end, Answer::Data(data));
    }
    // Puts the game on a fresh page with the given data. Dialogs left by earlier steps are closed
    // first, and the final wait lets the events of opening happen before the caller clears the
    // record.
    void Reopen(const Json& page) {
        CloseAllWindows();
        ASSERT_NO_FATAL_FAILURE(OpenPage(page));
        Quiet();
    }
};

TEST_F(UsageEventsTest, ThePanelRecordsEachTaskAndSignInTapOnceWithItsFields) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // Lets the opening of the page settle, so that nothing late from it falls into the first step.
    Quiet();
    // Signed in today with the award still to be fetched, the state recorded as WAIT_AWARD.
    Json waiting = PageJson();
    waiting["sign_in"]["today_sign_in"] = true;
    // The first steps form one chain: the sign-in opens the result dialog, its video button opens
    // the award, and the award's button leaves the day signed and taken. The later sign-in states
    // need a reopened page.
    Run({
        {"the video task: its video, then the chance",
         [] { Press(Panel()->videoButton); },
         {{"Lucky_Task_Click", {{"source", "watch_ad"}, {"status", "todo"}}},
          {"Fragment_Luckphone_task_click",
           {{"source", "main_entry"}, {"type", "watch_ad"}, {"status", "todo"}}},
          {"Fragment_Luckphone_Ad_Show", {}}}},
        {"the sign-in, its result not yet with the award",
         [this] {
             // The status in the click record is the one at the time of the tap, so it is NOT_SIGN
             // although the scripted answer says the day is signed.
             Script("sign-in", Signed(false));
             Press(Panel()->dayButton);
         },
         {{"Fragment_Luckphone_check_click", {{"source", "main_entry"}, {"status", "NOT_SIGN"}}},
          {"Lucky_Check_Btn_Click", {{"source", "2"}}},
          {"Lucky_Check_Pop_Show", {{"source", "3"}, {"reward", "mobile"}}},
          {"Fragment_Luckphone_check_pop_no", {{"source", "main_entry"}, {"kind", "mobile"}}}}},
        {"its video button: the award after the video",
         [this] {
             // The click on the result dialog still carries "mobile"; the award that arrives after
             // the video is recorded with "tv".
             Script("sign-in/award", SignAward());
             Press(Reward()->confirmBtnVideo);
         },
         {{"reward_sign_pop_result_click",
           {{"source", "main_entry"}, {"action", "click"}, {"kind", "mobile"}, {"auto", "False"}}},
          {"Fragment_Luckphone_Ad_Show", {}},
          {"Fragment_Luckphone_check_pop_yes", {{"source", "main_entry"}, {"kind", "tv"}}}}},
        {"the award's button",
         [] { Press(Reward()->confirmBtn); },
         {{"reward_sign_award_pop_click", {{"source", "main_entry"}, {"action", "click"}, {"kind", "tv"}}}}},
        {"signed and taken: the day button only records",
         [] { Press(Panel()->dayButton); },
         {{"Fragment_Luckphone_check_click", {{"source", "main_entry"}, {"status", "HAS_SIGN"}}},
          {"Lucky_Check_Btn_Click", {{"source", "3"}}}}},
        {"signed, the award waiting: the award after the video",
         [&, this] {
             ASSERT_NO_FATAL_FAILURE(Reopen(waiting));
             // Run cleared the record before the reopening, so it is cleared again here to leave
             // the events of the day button alone.
             sim::android::PlatformRecord::Clear();
             Script("sign-in/award", SignAward());
             Press(Panel()->dayButton);
         },
         {{"Fragment_Luckphone_check_click", {{"source", "main_entry"}, {"status", "WAIT_AWARD"}}},
          {"Lucky_Check_Btn_Click", {{"source", "2"}}},
          {"Fragment_Luckphone_Ad_Show", {}},
          {"Fragment_Luckphone_check_pop_yes", {{"source", "main_entry"}, {"kind", "tv"}}}}},
        {"the award closed by its close button",
         [] { Press(Reward()->closeBtn); },
         {{"reward_sign_award_pop_click", {{"source", "main_entry"}, {"action", "close"}, {"kind", "tv"}}}}},
        {"a sign-in whose award came with it, closed by the back key",
         [this] {
             ASSERT_NO_FATAL_FAILURE(Reopen(PageJson()));
             sim::android::PlatformRecord::Clear();
             Script("sign-in", Signed(true));
             Press(Panel()->dayButton);
             // The dialog must be up before the back key, or the key would reach the page instead.
             // Showing and closing happen in one step, so their records are compared as one
             // sequence.
             ASSERT_TRUE(RunUntil([] { return Showing(game::LotteryGetRewardDialog::DialogId); }));
             h->Step(0.5);
             h->Back();
         },
         {{"Fragment_Luckphone_check_click", {{"source", "main_entry"}, {"status", "NOT_SIGN"}}},
          {"Lucky_Check_Btn_Click", {{"source", "2"}}},
          {"Lucky_Check_Pop_Show", {{"source", "3"}, {"reward", "mobile"}}},
          {"Fragment_Luckphone_check_pop_no", {{"source", "main_entry"}, {"kind", "mobile"}}},
          {"reward_sign_pop_result_click",
           {{"source", "main_entry"}, {"action", "back"}, {"kind", "mobile"}, {"auto", "True"}}}}},
        {"the merge task, not done yet: the page closes for it",
         [] { Press(Panel()->workerButton); },
         {{"Lucky_Task_Click", {{"source", "compound_building_20"}, {"status", "todo"}}},
          {"Fragment_Luckphone_task_click",
           {{"source", "main_entry"}, {"type", "compound_building_20"}, {"status", "todo"}}}}},
    });
    // The merge task was the last step, and its tap has to have taken the player off the lottery
    // page.
    EXPECT_FALSE(Showing(game::BuildGameDefine::DIALOG_LOTTERY_VIEW));
}

// Covers the draw from the tap to the closing of its dialog, for each way a draw can be answered
// or refused here, then the new-user bubbles and the redeem form. The steps share one game, and
// the page is reopened where other data is needed.
TEST_F(UsageEventsTest, TheDrawAndItsDialogsRecordEachShowingAndEachButtonOnce) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    Json withCard = PageJson();
    // With the card enabled at probability 100, the first tap on the draw button is expected to
    // bring the card up instead of drawing.
    withCard["show_win_prize_card"] = {{"enable", true}, {"probability", 100}};
    ASSERT_NO_FATAL_FAILURE(OpenPage(withCard));
    Quiet();
    Json noChance = PageJson();
    noChance["free_draw"] = 0;
    // No free draw and every task at its maximum leaves no way to a further chance, so the tap
    // leads to TIPS_NO_CHANCE.
    for (auto& task : noChance["tasks"]) task["user_current_num"] = task["max_num"];
    Json otherTask = PageJson();
    otherTask["free_draw"] = 0;
    // Finishing just the first task leaves another one open, so the same tap leads to the task
    // guide and the status OTHER_TASK.
    otherTask["tasks"][0]["user_current_num"] = 3;
    Json tvReady = PageJson();
    // Entry 1 is the one behind the right button, recorded as "tv"; 20 fragments are enough for
    // the redeem form to open in place of the lacking tip.
    tvReady["fragment"][1]["user_get_num"] = 20;
    // The two records of a tap on the draw button while chances remain. The card field is "False"
    // even in the step that offers the card.
    const Events drawClick = {
        {"Fragment_Luckphone_Draw_Click", {{"source", "main_entry"}, {"status", "HAS_CHANCE"}}},
        {"Lucky_Draw_Click", {{"status", "HAS_CHANCE"}, {"card", "False"}}}};
    // Joins two event lists. The first is taken by value, so drawClick stays unchanged when it is
    // the one extended. Joining in either order is needed because the card's showing is recorded
    // before the click, while a prize or the thanks tip is recorded after it.
    auto then = [](Events first, const Events& next) {
        first.insert(first.end(), next.begin(), next.end());
        return first;
    };
    Run({
        {"the day's card offered: recorded after the card's showing", [] { PlayTap(); },
         then({{"reward_good_luck_show", {{"source", "main_entry"}}}}, drawClick)},
        {"drawn with the card's video: a fragment",
         [this] {
             // The previous step stopped at the card, so the draw is sent from here, after the
             // video. The click on the draw button was recorded then and isn't recorded again.
             Script("play", Drawn(3, "fragment", "mobile"));
             Press(Card()->drawBtnVideo);
         },
         {{"reward_good_luck_click", {{"action", "start"}}},
          {"Fragment_Luckphone_Ad_Show", {}},
          {"Lucky_Draw_Pop_Show", {{"status", "reward"}, {"reward", "mobile"}}},
          {"Fragment_Luckphone_result_pop_show",
           {{"source", "main_entry"}, {"kind", "mobile"}, {"action", "click"}}}}},
        {"the prize confirmed",
         [] { Press(Reward()->confirmBtn); },
         {{"Lucky_Draw_Pop_Btn_Click", {}},
          {"Fragment_Luckphone_result_pop_click",
           {{"source", "main_entry"}, {"action", "click"}, {"kind", "mobile"}}}}},
        {"a coin prize: shown as coin",
         [this] {
             // The same prize has two names in the records: "coin" in Lucky_Draw_Pop_Show and
             // "thanks" in the result events. Place 5 is on the board, so it opens the prize
             // dialog and not the thanks tip.
             Script("play", Drawn(5, "thanks", "thanks"));
             PlayTap();
         },
         then(drawClick, {{"Lucky_Draw_Pop_Show", {{"status", "reward"}, {"reward", "coin"}}},
                          {"Fragment_Luckphone_result_pop_show",
                           {{"source", "main_entry"}, {"kind", "thanks"}, {"action", "click"}}}})},
        {"the prize closed by the back key",
         [this] { h->Back(); },
         {{"Lucky_Draw_Pop_Close", {{"source", "sys"}}},
          {"Fragment_Luckphone_result_pop_click",
           {{"source", "main_entry"}, {"action", "back"}, {"kind", "thanks"}}}}},
        {"a draw off the board: the thanks tip, no tip record",
         [this] {
             // The prize is a valid fragment, so the place alone decides for the tip. That tip is
             // recorded as the result of a draw, which is why closing it gives a result click with
             // kind "thanks" and extra "1", not a tips click.
             Script("play", Drawn(42, "fragment", "mobile"));
             PlayTap();
         },
         then(drawClick, {{"Lucky_Draw_Pop_Show", {{"status", "tips"}, {"tips", "TIPS_RESULT_THANKS"}}}})},
        {"the thanks tip closed by its close button",
         [] { Press(Tip()->closeBtn); },
         {{"Lucky_Draw_Pop_Close", {{"source", "btn"}}},
          {"Fragment_Luckphone_result_pop_click",
           {{"source", "main_entry"}, {"action", "close"}, {"kind", "thanks"}, {"extra", "1"}}}}},
        {"fragments lacking: the tip",
         [] { Press(Page()->myRewardScript->leftButton); },
         {{"Fragment_Luckphone_tips_pop_show", {{"source", "main_entry"}, {"type", "TIPS_FRAGMENT_LACK"}}},
          {"Lucky_Draw_Pop_Show", {{"status", "tips"}, {"tips", "TIPS_FRAGMENT_LACK"}}}}},
        {"the tip confirmed",
         [] { Press(Tip()->confirmBtn); },
         {{"Lucky_Draw_Pop_Btn_Click", {}},
          {"reward_tips_result_pop_click",
           {{"source", "main_entry"}, {"action", "click"}, {"type", "TIPS_FRAGMENT_LACK"}}}}},
        {"no chance left, every task done",
         [&, this] {
             // In this step and in the task guide step the tip's records come before those of the
             // click, because the click is recorded after the tip has been opened.
             ASSERT_NO_FATAL_FAILURE(Reopen(noChance));
             sim::android::PlatformRecord::Clear();
             PlayTap();
         },
         {{"Fragment_Luckphone_tips_pop_show", {{"source", "main_entry"}, {"type", "TIPS_NO_CHANCE"}}},
          {"Lucky_Draw_Pop_Show", {{"status", "tips"}, {"tips", "TIPS_NO_CHANCE"}}},
          {"Fragment_Luckphone_Draw_Click", {{"source", "main_entry"}, {"status", "NO_CHANCE"}}},
          {"Lucky_Draw_Click", {{"status", "NO_CHANCE"}, {"card", "False"}}}}},
        {"the no-chance tip closed by the back key",
         [this] { h->Back(); },
         {{"Lucky_Draw_Pop_Close", {{"source", "sys"}}},
          {"reward_tips_result_pop_click",
           {{"source", "main_entry"}, {"action", "back"}, {"type", "TIPS_NO_CHANCE"}}}}},
        {"no chance left, a task open",
         [&, this] {
             ASSERT_NO_FATAL_FAILURE(Reopen(otherTask));
             sim::android::PlatformRecord::Clear();
             PlayTap();
         },
         {{"Fragment_Luckphone_tips_pop_show", {{"source", "main_entry"}, {"type", "TIPS_TASK_GUIDE"}}},
          {"Lucky_Draw_Pop_Show", {{"status", "tips"}, {"tips", "TIPS_TASK_GUIDE"}}},
          {"Fragment_Luckphone_Draw_Click", {{"source", "main_entry"}, {"status", "OTHER_TASK"}}},
          {"Lucky_Draw_Click", {{"status", "OTHER_TASK"}, {"card", "False"}}}}},
        {"the task tip confirmed",
         [] { Press(Tip()->confirmBtn); },
         {{"Lucky_Draw_Pop_Btn_Click", {}},
          {"reward_tips_result_pop_click",
           {{"source", "main_entry"}, {"action", "click"}, {"type", "TIPS_TASK_GUIDE"}}}}},
        {"a new-user red-packet bubble: its video, then its prize",
         [this] {
             // A red-packet bubble has a route of its own and doesn't go through "play". Its prize
             // dialog is recorded with the bubble's type in "from" and without the usual result
             // showing.
             Script("new-user-amount", Drawn(0, "amount", "amount"));
             Press(Bubble(3));
         },
         {{"Lucky_New_Reward_Click", {{"type", "redbag"}}},
          {"Fragment_Luckphone_Ad_Show", {}},
          {"Lucky_Draw_Pop_Show", {{"status", "reward"}, {"reward", "amount"}}},
          {"Lucky_New_Reward_Pop_Show", {{"type", "amount"}, {"source", "0.5"}, {"from", "redbag"}}}}},
        {"its prize confirmed",
         [] { Press(Reward()->confirmBtn); },
         {{"Lucky_Draw_Pop_Btn_Click", {}},
          {"Fragment_Luckphone_result_pop_click",
           {{"source", "main_entry"}, {"action", "click"}, {"kind", "amount"}}}}},
        {"a new-user reward bubble: its video, its task, then its draw",
         [this] {
             // This bubble gets its prize from an ordinary draw, yet no click on the draw button
             // is recorded. Closing the prize gives the same records as after a normal draw.
             Script("play", Drawn(3, "fragment", "mobile"));
             Press(Bubble(0));
         },
         {{"Lucky_New_Reward_Click", {{"type", "reward"}}},
          {"Fragment_Luckphone_Ad_Show", {}},
          {"Lucky_Draw_Pop_Show", {{"status", "reward"}, {"reward", "mobile"}}},
          {"Lucky_New_Reward_Pop_Show", {{"type", "mobile"}, {"source", "0.5"}, {"from", "reward"}}}}},
        {"its prize closed by its close button",
         [] { Press(Reward()->closeBtn); },
         {{"Lucky_Draw_Pop_Close", {{"source", "btn"}}},
          {"Fragment_Luckphone_result_pop_click",
           {{"source", "main_entry"}, {"action", "close"}, {"kind", "mobile"}}}}},
        {"fragments complete: the redeem form",
         [&, this] {
             // The new page data is needed because the fragments were incomplete on the pages
             // before; the left button's step above got the lacking tip.
             ASSERT_NO_FATAL_FAILURE(Reopen(tvReady));
             sim::android::PlatformRecord::Clear();
             Press(Page()->myRewardScript->rightButton);
         },
         {{"reward_exchange_page_show", {{"source", "main_entry"}, {"type", "tv"}}}}},
    });
}

// A maintenance notice opens its tip with its own records; its buttons record nothing.
TEST_F(UsageEventsTest, AMaintenanceTipRecordsItsShowingOnlyAndItsButtonsNothing) {
    // Just boots the game, since the opening of the page is itself the first step to be measured.
    ASSERT_NO_FATAL_FAILURE(Boot());
    // Action 1 is answered by the tip that can be cancelled. The id and the action return in the
    // announcement record as "maintain_1" and "1".
    const Json notice = {{"enable", true},   {"action", 1},     {"notify_id", "maintain_1"},
                         {"notify_num", -1}, {"title", "维护"}, {"content", "系统维护中"}};
    Run({
        {"the page shown with a notice",
         [&, this] {
             // Scripted ahead of OpenPage, because the notice is asked for while the page opens.
             Script("notify", notice);
             ASSERT_NO_FATAL_FAILURE(OpenPage());
             // The tip arrives with the server's answer, so the step waits for it and the next
             // step has a button to press. Lucky_Draw_Pop_Show is watched too, and its absence
             // from the list states that a maintenance tip doesn't make it.
             ASSERT_TRUE(RunUntil([] { return Showing(game::LotteryTipDialog::DialogId); }));
         },
         {{"reward_announcement_show", {{"times", "0"}, {"id", "maintain_1"}, {"action", "1"}}},
          {"Fragment_Luckphone_tips_pop_show",
           {{"source", "main_entry"}, {"type", "TIPS_LOTTERY_MAINTAIN_CAN_CANCEL"}}}}},
        {"its confirm", [] { Press(Tip()->confirmBtn); }, {}},
    });
    // An empty event list would also result from a confirm that did nothing, so the closed tip
    // shows that the tap had its effect.
    EXPECT_FALSE(Showing(game::LotteryTipDialog::DialogId));
}

}  // namespace
}  // namespace lotterypage
