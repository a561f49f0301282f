/*
 * Drives the sign-in list against the local server: signing today, making up a missed day,
 * choosing the week to show, an empty list and the calendar reminder. Tests that need special days
 * boot, wait for the start-up query, edit the account's sign_in data on the server and only then
 * open the list, whose own query brings the edit in. The dialog and its items are then read from
 * UIManager's cache. Buttons are invoked directly, and RunUntil waits for whatever a click sets
 * going.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/framework/GameUtils.h"
#include "game/framework/UIManager.h"
#include "game/platform/CalendarController.h"
#include "game/platform/PermissionManager.h"
#include "game/redpacket/RedPacketApi.h"
#include "game/redpacket/RedPacketCoinDialog.h"
#include "game/redpacket/RedPacketNewDialog.h"
#include "game/welfare/SignInItem.h"
#include "game/welfare/SignInListDialog.h"
#include "game/welfare/SignInRemindCloseDialog.h"
#include "sim/android/StartupClasses.h"
#include "sim/server/PlayerState.h"
#include "sim/server/RedPacketRoutes.h"
#include "tests/support/Probes.h"
#include "tests/welfare/WelfareFixture.h"

namespace welfare {
namespace {

using game::SignInListDialog;
using game::UIManager;

class SignInListTest : public WelfareTest {
protected:
    static UIManager& UI() { return UIManager::GetInstance(); }
    // Gives null when the id is not cached or the cached window is not a W. Being cached does not
    // mean being open, so the tests ask IsWindowShowing for that.
    template <class W>
    static W* Window(const std::string& id) {
        auto it = UI().uiCache.find(id);
        if (it == UI().uiCache.end() || !it->second) return nullptr;
        return dynamic_cast<W*>(it->second.Get());
    }
    SignInListDialog* Dialog() { return Window<SignInListDialog>(SignInListDialog::DialogId); }
    // The start-up's common-information query has been answered: an edit of the server's week made
    // before would be overwritten by that answer.
    void StartUpQueried() {
        // Both halves are needed: a counted request may still be waiting for its answer, and the
        // flag alone could be false before the query has begun.
        ASSERT_TRUE(RunUntil([&] {
            return Requests(sim::server::kCommonInfoPath) > 0 && !game::RedPacketApi::IsQueryCommonInfo;
        }));
    }
    // The server's sign-in week: day 0 missed, day 1 today and a coin day, the rest later.
    void MissedYesterday() {
        StartUpQueried();
        ASSERT_TRUE(server().UpdateAccountState(Token(), [](Json& account) {
            // The week moved a day back, so the server's daily refresh finds the same week.
            auto& signIn = account["common_info"]["sign_in"];
            auto& days = signIn["sign_in_days"];
            // Copied before the loop, whose first pass overwrites days[0]["day"]. The week is
            // taken to start today, so its first day is today.
            const std::string today = days[0]["day"].get<std::string>();
            for (size_t i = 0; i < days.size(); ++i) {
                // The offset i - 1 makes the week start yesterday: i = 0 gives the day before
                // today, i = 1 today and i = 6 five days ahead. The cast comes before the
                // subtraction, as an unsigned 0 - 1 would wrap around.
                days[i]["day"] = sim::server::DayAfter(today, static_cast<int>(i) - 1);
                days[i]["is_today"] = i == 1;
                // Status 1 stands for the missed day, 0 for today not yet signed and 3 for the
                // days to come.
                days[i]["status"] = i == 0 ? 1 : i == 1 ? 0 : 3;
            }
            signIn["sign_in_start_day"] = days[0]["day"];
            signIn["today"] = today;
        }));
    }
    void OpenFromMainScreen() {
        engine::SceneObject* entry = game::GameUtils::DeepFindChild(h->Find("Canvas/MainUI"), "BtnSignIn");
        ASSERT_NE(entry, nullptr);
        entry->GetComponent<engine::Button>()->onClick.Invoke();
        // A first showing loads a frame after the tap (a cached one at once); then the server's week comes.
        ASSERT_TRUE(RunUntil([&] {
            // The order guards the read: Dialog() is null until the window is cached, and && stops
            // before hasRecordShow is reached. The last condition waits for the query to end, so
            // the items are not read with the days of an earlier showing.
            return UI().IsWindowShowing(SignInListDialog::DialogId) && Dialog() && Dialog()->hasRecordShow &&
                   !game::RedPacketApi::IsQueryCommonInfo;
        }));
        h->Frames(2);
    }
    // A null object counts as hidden, so a check that something is not shown also holds when it
    // was not found.
    static bool Shown(engine::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    // Needs a cached dialog. at() throws when k is past the list, and the cast gives null for
    // another kind of ISignInItem.
    game::SignInNewItem* Item(int k) {
        return dynamic_cast<game::SignInNewItem*>(Dialog()->signInItemList.at(static_cast<size_t>(k)));
    }
    static void GrantCalendar(bool granted) {
        for (const auto& p : game::PermissionManager::CalendarPermissions())
            sim::android::StartupSim::SetPermissionGranted(p, granted);
    }
};

TEST_F(SignInListTest, TheMainEntryOpensTheWeekAndTheOkButtonSignsToday) {
    Boot();
    MissedYesterday();
    OpenFromMainScreen();
    SignInListDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->signInItemList.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(Item(k)->detail);
        EXPECT_EQ(Item(k)->detail->dayIndex, k);
        EXPECT_TRUE(Shown(Item(k)->Owner()));
    }
    // The missed day 0 offers the make-up icon, while day 1 carries the mask for today. Today is
    // still unsigned, so the enabled button shows and the disabled one does not.
    EXPECT_TRUE(Shown(game::GameUtils::DeepFindChild(Item(0)->Owner(), "IconReSignIn")));
    EXPECT_TRUE(Shown(game::GameUtils::DeepFindChild(Item(1)->Owner(), "MaskToday")));
    EXPECT_TRUE(Shown(dialog->btnOkObject.Get()));
    EXPECT_FALSE(Shown(dialog->btnOkDisableObject.Get()));
    ASSERT_EQ(test::Usage("Sign_Pop_Show").size(), 1u);
    // Asserted first, because back() on an empty container is undefined.
    ASSERT_FALSE(test::Usage("Sign_Pop_Show")[0].pairs.empty());
    EXPECT_EQ(test::Usage("Sign_Pop_Show")[0].pairs.back(),
              (std::pair<std::string, std::string>{"from", "main_entry"}));

    // Tapping today's item does nothing; the OK button opens today's coin claim.
    Item(1)->Owner()->GetComponent<engine::Button>()->onClick.Invoke();
    h->Frames(2);
    EXPECT_FALSE(UI().IsWindowShowing(game::RedPacketCoinDialog::DialogPath));
    dialog->btnOk->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return UI().IsWindowShowing(game::RedPacketCoinDialog::DialogPath); }));
    h->Frames(2);  // a first showing binds its buttons a frame later
    EXPECT_EQ(test::Usage("Sign_Pop_Get").size(), 1u);
    auto* coin = Window<game::RedPacketCoinDialog>(game::RedPacketCoinDialog::DialogPath);
    ASSERT_NE(coin, nullptr);
    coin->confirmNoVideoBtn->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !UI().IsWindowShowing(SignInListDialog::DialogId); }))
        << "a paid sign-in closes the list";

    // Shown again: today is signed, only the disabled button remains.
    OpenFromMainScreen();
    ASSERT_TRUE(Item(1)->detail);
    // Opening the list waited for the server's week, so this status shows that the claim was
    // stored there and not just drawn in the dialog.
    EXPECT_EQ(Item(1)->detail->status, game::SignInfoDetail::STATUS_SIGNED);
    EXPECT_TRUE(Shown(game::GameUtils::DeepFindChild(Item(1)->Owner(), "MaskDone")));
    EXPECT_FALSE(Shown(Dialog()->btnOkObject.Get()));
    EXPECT_TRUE(Shown(Dialog()->btnOkDisableObject.Get()));
}

// A fortnight's list: through its seventh day the first week shows, from its eighth the second, each as
// days one to seven with today in its place.
TEST_F(SignInListTest, TheListShowsTheWeekThatHoldsToday) {
    Boot();
    StartUpQueried();
    std::string today;
    struct Case {
        int todayIndex, week;  // today's place in the list, the first day shown
    } cases[] = {{0, 0}, {6, 0}, {7, 7}, {13, 7}};
    // The cases sit at both ends of each week: index 6 still shows days 0 to 6, and index 7 moves
    // on to days 7 to 13. The first day shown is todayIndex / 7 * 7 in whole numbers.
    for (const Case& c : cases) {
        const int todayIndex = c.todayIndex, week = c.week;
        SCOPED_TRACE(todayIndex);
        ASSERT_TRUE(server().UpdateAccountState(Token(), [&](Json& account) {
            auto& signIn = account["common_info"]["sign_in"];
            auto& days = signIn["sign_in_days"];
            today = signIn["today"].get<std::string>();
            // A copy, not a reference, because the next line replaces the array it comes from. It
            // is the template for all 14 days, so fields not set below stay as in the first day.
            Json first = days[0];
            days = Json::array();
            for (int i = 0; i < 14; ++i) {
                Json d = first;
                // The days move around a fixed today: with todayIndex 7, i = 0 is seven days back
                // and i = 13 six days ahead.
                d["day"] = sim::server::DayAfter(today, i - todayIndex);
                d["is_today"] = i == todayIndex;
                d["status"] = i < todayIndex ? 1 : i == todayIndex ? 0 : 3;
                days.push_back(std::move(d));
            }
            signIn["sign_in_start_day"] = days[0]["day"];
        }));
        OpenFromMainScreen();
        ASSERT_EQ(Dialog()->signInItemList.size(), 7u);
        for (int k = 0; k < 7; ++k) {
            SCOPED_TRACE(k);
            ASSERT_TRUE(Item(k)->detail);
            // week + k is the item's place in the fortnight. With todayIndex 13 and week 7, k = 0
            // is six days back and k = 6 is today.
            EXPECT_EQ(Item(k)->detail->day, sim::server::DayAfter(today, week + k - todayIndex));
            EXPECT_EQ(Item(k)->detail->dayIndex, k);
            EXPECT_EQ(Item(k)->detail->is_today, week + k == todayIndex);
        }
        // The list must be closed before the next case, so that the entry button opens it again
        // and fetches the newly edited days.
        CloseAllWindows();
    }
}

TEST_F(SignInListTest, AMissedDayIsMadeUpAfterAVideo) {
    Script::Set("ads.playSeconds", 0.2);
    Boot();
    MissedYesterday();
    OpenFromMainScreen();
    // Unlike today's item, a missed day's item reacts to a tap. The click is logged at once, but
    // the claim waits for the video, scripted to 0.2 seconds.
    Item(0)->Owner()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(test::Usage("Sign_Pop_Add_Click").size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return UI().IsWindowShowing(game::RedPacketNewDialog::DialogPath); }))
        << "the cash claim of the missed day opens once the video closes";
    EXPECT_TRUE(UI().IsWindowShowing(SignInListDialog::DialogId)) << "the list stays while the claim runs";
}

TEST_F(SignInListTest, WithoutDayRecordsTheItemsHideAndOnlyTheDisabledButtonShows) {
    Boot();
    StartUpQueried();
    ASSERT_TRUE(server().UpdateAccountState(
        Token(), [](Json& account) { account["common_info"]["sign_in"]["sign_in_days"] = Json::array(); }));
    OpenFromMainScreen();
    // The items stay in the list without records and are only hidden. If the list were empty this
    // loop would check nothing, but Item(0) below would then throw.
    for (game::ISignInItem* item : Dialog()->signInItemList)
        EXPECT_FALSE(Shown(dynamic_cast<game::SignInNewItem*>(item)->Owner()));
    EXPECT_FALSE(Shown(Dialog()->btnOkObject.Get()));
    EXPECT_TRUE(Shown(Dialog()->btnOkDisableObject.Get()));

    // An item never given a day hides itself instead of reading a missing record.
    game::SignInNewItem* item = Item(0);
    // The record is taken away by hand and the item then told to show; after two frames it must
    // have hidden itself again.
    item->detail.reset();
    item->SetVisible(true);
    h->Frames(2);
    EXPECT_FALSE(Shown(item->Owner()));
}

TEST_F(SignInListTest, TheReminderTurnsOnWithThePermissionAndOffAfterConfirming) {
    Boot();
    OpenFromMainScreen();
    // The reminder's state lives in three places that have to agree: the controller, the events in
    // the simulated calendar and the toggle.
    auto& calendar = game::CalendarController::GetInstance();
    engine::Toggle* toggle = Dialog()->toggleRemind.Get();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->IsOn());

    // Without the permission the check runs first; granted, the reminder goes on.
    int asked = sim::android::StartupSim::PermissionRequestCount();
    toggle->SetIsOn(true);
    h->Frames(3);
    EXPECT_GT(sim::android::StartupSim::PermissionRequestCount(), asked);
    EXPECT_EQ(test::Usage("Sign_Remind_Click").size(), 1u);
    EXPECT_TRUE(calendar.IsOn());
    EXPECT_TRUE(sim::android::StartupSim::CalendarEventsAdded());
    EXPECT_TRUE(toggle->IsOn());

    // Off asks first and keeps the reminder until the player confirms.
    toggle->SetIsOn(false);
    ASSERT_TRUE(RunUntil([&] { return UI().IsWindowShowing(game::SignInRemindCloseDialog::DialogId); }));
    EXPECT_TRUE(calendar.IsOn());
    EXPECT_TRUE(toggle->IsOn());
    h->Frames(2);
    // BtnCancel is the button that confirms turning the reminder off: after its click the events
    // are gone and the toggle is off. UIWindow is enough as the type, as only Owner() is used.
    engine::SceneObject* cancel = game::GameUtils::DeepFindChild(
        Window<game::UIWindow>(game::SignInRemindCloseDialog::DialogId)->Owner(), "BtnCancel");
    ASSERT_NE(cancel, nullptr);
    cancel->GetComponent<engine::Button>()->onClick.Invoke();
    h->Frames(2);
    EXPECT_FALSE(calendar.IsOn());
    EXPECT_FALSE(sim::android::StartupSim::CalendarEventsAdded());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(UI().IsWindowShowing(game::SignInRemindCloseDialog::DialogId));
}

}  // namespace
}  // namespace welfare
