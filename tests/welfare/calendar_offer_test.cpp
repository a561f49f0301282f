// The sign-in list's automatic calendar offer: made once per install, at the first showing from the day
// after the install day, while the reminder is off.

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/framework/GameUtils.h"
#include "game/framework/UIManager.h"
#include "game/platform/CalendarController.h"
#include "game/tower/GameLifeCycle.h"
#include "game/welfare/SignInListDialog.h"
#include "sim/android/Script.h"
#include "sim/android/StartupClasses.h"
#include "tests/support/PastGuideGameTest.h"
#include "tests/support/Probes.h"
#include "tests/support/TowerSaves.h"

namespace welfare {
namespace {

using game::SignInListDialog;
using sim::android::StartupSim;

class CalendarOfferTest : public test::PastGuideGameTest {
protected:
    static game::UIManager& UI() { return game::UIManager::GetInstance(); }

    // Midnight that ends the install day, in Unix seconds.
    static int64_t EndOfInstallDay() {
        auto at =
            engine::Format::ParseDate(engine::Settings::GetString(game::GameLifeCycle::INSTALL_TIME, ""),
                                      game::GameLifeCycle::INSTALL_TIME_FORMAT);
        EXPECT_TRUE(at) << "the start-up stores the install time";
        if (!at) return 0;
        return engine::Clock::FromLocal({at->year, at->month, at->day + 1, 0, 0, 0, 0, 0, 0});
    }

    // Opens the list from the main screen's entry and waits past the offer's delay; true when the
    // showing asked for the calendar permission.
    bool ShowListAsks() {
        const int asked = StartupSim::PermissionRequestCount();
        engine::SceneObject* entry = game::GameUtils::DeepFindChild(h->Find("Canvas/MainUI"), "BtnSignIn");
        EXPECT_NE(entry, nullptr);
        if (!entry) return false;
        entry->GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_TRUE(RunUntil([] { return UI().IsWindowShowing(SignInListDialog::DialogId); }, 5));
        h->Step(2.5);
        Settle();
        return StartupSim::PermissionRequestCount() > asked;
    }

    void CloseList() {
        UI().CloseDialog(SignInListDialog::DialogId);
        h->Step(0.5);
    }

    static engine::Toggle* ToggleOf() {
        auto it = UI().uiCache.find(SignInListDialog::DialogId);
        auto* dialog = it == UI().uiCache.end() ? nullptr : dynamic_cast<SignInListDialog*>(it->second.Get());
        return dialog ? dialog->toggleRemind.Get() : nullptr;
    }
};

// Before midnight of the install day nothing is offered; from midnight on the first showing asks for the
// permission, and the phone's grant turns the reminder on.
TEST_F(CalendarOfferTest, TheDayAfterTheInstallTheFirstShowingOffersTheReminder) {
    ASSERT_TRUE(test::SaveTowerInBusiness(1));
    ASSERT_NO_FATAL_FAILURE(StartOnMainScreen());
    const int64_t midnight = EndOfInstallDay();
    h->Restart(static_cast<double>(midnight - 40 - engine::Clock::UnixSeconds()));
    ASSERT_NO_FATAL_FAILURE(StartOnMainScreen());
    ASSERT_LT(engine::Clock::UnixSeconds(), midnight - 6) << "the start took too long for this case";
    h->Step(static_cast<double>(midnight - 6 - engine::Clock::UnixSeconds()));

    EXPECT_FALSE(ShowListAsks()) << "still the install day";
    EXPECT_FALSE(game::CalendarController::GetInstance().IsOn());
    h->Step(3);  // past midnight with the list open: the offer is made at a showing only
    ASSERT_GE(engine::Clock::UnixSeconds(), midnight);
    EXPECT_FALSE(game::CalendarController::GetInstance().IsOn());
    CloseList();

    EXPECT_TRUE(ShowListAsks()) << "the first showing of the next day";
    EXPECT_TRUE(game::CalendarController::GetInstance().IsOn());
    EXPECT_TRUE(StartupSim::CalendarEventsAdded());
    ASSERT_NE(ToggleOf(), nullptr);
    EXPECT_TRUE(ToggleOf()->IsOn());
    EXPECT_EQ(test::UsageCount("Sign_Remind_Click"), 0) << "the player touched no switch";
}

// A reminder the player turned on himself is not offered: the next day's showing asks for nothing.
TEST_F(CalendarOfferTest, AReminderAlreadyOnIsNotOffered) {
    ASSERT_TRUE(test::SaveTowerInBusiness(1));
    ASSERT_NO_FATAL_FAILURE(StartOnMainScreen());
    EXPECT_FALSE(ShowListAsks());
    h->Tap("Canvas/DialogRoot/SignInListNewDialog/Panel/ToggleRemind");
    ASSERT_TRUE(RunUntil([] { return game::CalendarController::GetInstance().IsOn(); }, 5));
    CloseList();

    h->Restart(static_cast<double>(EndOfInstallDay() + 3600 - engine::Clock::UnixSeconds()));
    ASSERT_NO_FATAL_FAILURE(StartOnMainScreen());
    EXPECT_FALSE(ShowListAsks());
    EXPECT_TRUE(game::CalendarController::GetInstance().IsOn());
    ASSERT_NE(ToggleOf(), nullptr);
    EXPECT_TRUE(ToggleOf()->IsOn());
}

// An offer the player turned down is not made again: not at the next showing, not after a restart, not on
// a later day.
TEST_F(CalendarOfferTest, AnOfferTurnedDownIsNeverMadeAgain) {
    ASSERT_TRUE(test::SaveTowerInBusiness(1));
    ASSERT_NO_FATAL_FAILURE(StartOnMainScreen());
    h->Restart(static_cast<double>(EndOfInstallDay() + 3600 - engine::Clock::UnixSeconds()));
    ASSERT_NO_FATAL_FAILURE(StartOnMainScreen());

    sim::android::Script::Push("permissions.answer", "deny");
    EXPECT_TRUE(ShowListAsks());
    EXPECT_FALSE(game::CalendarController::GetInstance().IsOn());
    ASSERT_NE(ToggleOf(), nullptr);
    EXPECT_FALSE(ToggleOf()->IsOn());
    CloseList();

    struct Case {
        const char* when;
        double restartAfter;  // seconds; 0: no restart
    } cases[] = {{"the next showing", 0}, {"after a restart", 60}, {"the next day", 24 * 3600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        if (c.restartAfter > 0) {
            h->Restart(c.restartAfter);
            ASSERT_NO_FATAL_FAILURE(StartOnMainScreen());
        }
        EXPECT_FALSE(ShowListAsks());
        EXPECT_FALSE(game::CalendarController::GetInstance().IsOn());
        CloseList();
    }
}

}  // namespace
}  // namespace welfare
