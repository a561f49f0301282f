/*
 * Runs the location and calendar permission requests against the simulated platform, whose answers
 * are scripted in advance, and checks the counters, callbacks and dialogs that follow a refusal or
 * a grant. A test pushes an answer, starts a request and then steps a few frames, because the
 * answer reaches the callbacks on a later frame. The refusal counters and the last-asked date
 * carry over from one request to the next within a test, so the order of the requests is part of
 * what is checked.
 */
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/framework/EventManager.h"
#include "game/framework/UIManager.h"
#include "game/platform/CalendarController.h"
#include "game/platform/PermissionDeniedDialog.h"
#include "game/platform/PermissionManager.h"
#include "game/welfare/SignInRemindCloseDialog.h"
#include "tests/startup/StartupFixture.h"

namespace startup_test {
namespace {

using game::PermissionManager;
using game::PermissionUtils;
using Names = std::vector<std::string>;

// Compared whole with the list a callback receives, so the order of the names counts as well as
// their presence.
const Names kLocation = {"android.permission.ACCESS_COARSE_LOCATION",
                         "android.permission.ACCESS_FINE_LOCATION", "android.permission.READ_PHONE_STATE"};
const Names kCalendar = {"android.permission.READ_CALENDAR", "android.permission.WRITE_CALENDAR"};

class PermissionTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        Boot();
    }
    // The answer reaches the main thread on a later frame.
    void Answer() { Step(3 * test::Harness::kFrame); }
    // 24 × 3600 × 1000 = 86,400,000 ms: the date moves on by one while the time of day stays.
    static void NextDay() { engine::Clock::Advance(24LL * 3600 * 1000); }
};

TEST_F(PermissionTest, LocationIsAskedOnceADayAndNeverAfterThreeRefusals) {
    EXPECT_TRUE(PermissionManager::NeedCheckForOldUser());
    // -1 cannot be a real count, so a callback that never ran fails the check for 1 below.
    int countInCallback = -1;
    Names denied;
    Script::Push("permissions.answer", "deny");
    PermissionManager::StartCheckLocationPermission(nullptr, [&](const Names& list) {
        countInCallback = PermissionManager::DeniedLocationCount();
        denied = list;
    });
    // The day is stored when the request starts, before any answer.
    EXPECT_EQ(PermissionManager::LastCheckLocationTimestamp(), "2026-01-01");
    EXPECT_FALSE(PermissionManager::IsDateChange());
    EXPECT_FALSE(PermissionManager::NeedCheckForOldUser());
    Answer();
    EXPECT_EQ(countInCallback, 1) << "the counter rises before the caller hears the refusal";
    EXPECT_EQ(denied, kLocation);

    // The refusal above was day 1; days 2 and 3 raise the count to 3. The assertion inside the
    // loop shows that counts of 1 and 2 still allow a request once the date has changed.
    for (int day = 2; day <= 3; ++day) {
        NextDay();
        ASSERT_TRUE(PermissionManager::NeedCheckForOldUser()) << "day " << day;
        Script::Push("permissions.answer", "deny");
        PermissionManager::StartCheckLocationPermission(nullptr, nullptr);
        Answer();
    }
    EXPECT_EQ(PermissionManager::DeniedLocationCount(), 3);
    // The date has changed, which was enough on days 2 and 3, so the false below is due to the
    // count of 3.
    NextDay();
    EXPECT_FALSE(PermissionManager::NeedCheckForOldUser()) << "three refusals end the requests for good";

    // Granted: never asked, whatever the counters say.
    PermissionManager::SetDeniedLocationCount(0);
    PermissionManager::SetLastCheckLocationTimestamp("");
    for (const auto& name : kLocation) sim::android::StartupSim::SetPermissionGranted(name, true);
    EXPECT_TRUE(PermissionManager::HasLocationPermission());
    EXPECT_FALSE(PermissionManager::NeedCheckForOldUser());
}

TEST_F(PermissionTest, CalendarRefusalForGoodIsCountedOnceThenOpensTheDeniedDialog) {
    int deniedCalls = 0;
    int dialogs = 0;
    auto ask = [&] {
        PermissionManager::StartCheckCalendarPermission(
            nullptr, [&](const Names&) { ++deniedCalls; }, [&] { ++dialogs; });
        Answer();
    };
    // This refusal reaches the denied callback but leaves the count at 0, since the counter stands
    // for refusals for good.
    Script::Push("permissions.answer", "deny");  // the system would ask again
    ask();
    EXPECT_EQ(deniedCalls, 1);
    EXPECT_EQ(PermissionManager::DeniedCalendarCount(), 0);
    EXPECT_EQ(dialogs, 0);

    Script::Push("permissions.answer", "denyForever");
    ask();
    EXPECT_EQ(deniedCalls, 2);
    EXPECT_EQ(PermissionManager::DeniedCalendarCount(), 1);
    EXPECT_EQ(dialogs, 0);

    // No new answer is scripted here. With the count already at 1, the request still ends in the
    // denied callback, the count does not rise again, and the dialog callback runs for the first
    // time.
    ask();
    EXPECT_EQ(deniedCalls, 3);
    EXPECT_EQ(PermissionManager::DeniedCalendarCount(), 1);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(PermissionTest, EachAnswerReachesTheCallbacksOfItsOwnRequestOnTheMainThread) {
    Names locationGranted, locationDenied, calendarGranted, calendarDenied;
    bool onMain = true;
    // The returned lambda stays bound to the caller's list after this call returns, so that list
    // has to outlive the answer. The flag is and-ed, so one callback off the main thread leaves it
    // false to the end.
    auto into = [&](Names& out) {
        return [&out, &onMain](const Names& list) {
            onMain = onMain && engine::MainThread::IsMainThread();
            out = list;
        };
    };
    // Both requests are in flight before either answer comes back.
    Script::Push("permissions.answer", "deny");
    // Answers are taken in the order they were pushed: "deny" goes to the location request and
    // "grant" to the calendar request. Mixed-up callbacks would fill the wrong lists below.
    Script::Push("permissions.answer", "grant");
    PermissionManager::StartCheckLocationPermission(into(locationGranted), into(locationDenied));
    PermissionManager::StartCheckCalendarPermission(into(calendarGranted), into(calendarDenied), nullptr);
    Answer();
    EXPECT_EQ(locationDenied, kLocation);
    EXPECT_TRUE(locationGranted.empty());
    EXPECT_EQ(calendarGranted, kCalendar);
    EXPECT_TRUE(calendarDenied.empty());
    EXPECT_EQ(PermissionManager::DeniedLocationCount(), 1);
    EXPECT_EQ(PermissionManager::DeniedCalendarCount(), 0);
    EXPECT_TRUE(onMain);
}

TEST_F(PermissionTest, CalendarReminderNeedsThePermission) {
    Load("Game");
    Step();
    auto& calendar = game::CalendarController::GetInstance();
    int refreshes = 0;
    game::EventManager::Instance().AddEventListener(
        "Event:RefreshSignInCalendarToggle", [&] { ++refreshes; }, this);

    // Without the permission, switching on changes nothing: no stored key, no calendar events and
    // no refresh event.
    calendar.SetIsOn(true);
    EXPECT_FALSE(calendar.IsOn());
    EXPECT_EQ(refreshes, 0);
    EXPECT_FALSE(engine::Settings::HasKey("SIGN_IN_CALENDAR_IS_ON"));
    EXPECT_FALSE(sim::android::StartupSim::CalendarEventsAdded());

    for (const auto& name : kCalendar) sim::android::StartupSim::SetPermissionGranted(name, true);
    calendar.SetIsOn(true);
    EXPECT_TRUE(calendar.IsOn());
    EXPECT_TRUE(sim::android::StartupSim::CalendarEventsAdded());
    EXPECT_EQ(refreshes, 1);
    // Switching off just opens the reminder dialog, and the switch stays on behind it.
    // RemoveCalendarEvents does the real work and brings the second refresh.
    calendar.SetIsOn(false);  // asks first
    Step(0.5);
    EXPECT_TRUE(game::UIManager::GetInstance().IsWindowShowing(game::SignInRemindCloseDialog::DialogId));
    EXPECT_TRUE(calendar.IsOn());
    calendar.RemoveCalendarEvents();
    EXPECT_FALSE(calendar.IsOn());
    EXPECT_FALSE(sim::android::StartupSim::CalendarEventsAdded());
    EXPECT_EQ(refreshes, 2);

    // The events are added again, then the write permission alone is withdrawn: one missing name
    // of the two is enough for IsOn to give false.
    calendar.AddCalendarEvents();
    sim::android::StartupSim::SetPermissionGranted(kCalendar[1], false);
    EXPECT_FALSE(calendar.IsOn()) << "the stored switch counts only with the permission";
    // The listener writes to the local counter by reference, so it has to be removed before the
    // test body returns.
    game::EventManager::Instance().RemoveEventListeners(this);
}

TEST_F(PermissionTest, DeniedDialogShowsItsTextsAndOpensTheSettings) {
    Load("Game");
    Step();
    game::PermissionDeniedDialog::Show("您已禁止“Tovrina”日程表权限，导致开启提醒失败",
                                       "请在“设置-权限”中修改为“允许”");
    Step(0.5);
    auto& ui = game::UIManager::GetInstance();
    ASSERT_TRUE(ui.IsWindowShowing("ALertUI/PermissionDeniedDialog"));
    auto* title = harness->Find("Canvas/DialogRoot/PermissionDeniedDialog/Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Text>()->GetText(),
              "您已禁止“Tovrina”日程表权限，导致开启提醒失败");
    // One tap does two things: it makes a single platform call for the settings and closes the
    // dialog.
    harness->Tap("Canvas/DialogRoot/PermissionDeniedDialog/Panel/BtnOk");
    Step(0.5);
    EXPECT_EQ(PlatformRecord::Count("goToSetting"), 1u);
    EXPECT_FALSE(ui.IsWindowShowing("ALertUI/PermissionDeniedDialog"));
}

}  // namespace
}  // namespace startup_test
