/*
 * Checks the exit tip and the settings switches through what they store and which usage events
 * they record. The exit test shows the same dialog once for each way of leaving it and compares
 * the event and its pairs. The switch tests open the settings dialog, flip its toggles and read
 * the stored values back, including after a second showing. Settings and the usage record outlive
 * a dialog, so they are reset between showings where a check depends on them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Toggle.h"
#include "game/common/BuildGameDefine.h"
#include "game/platform/PushController.h"
#include "game/tower/ExitTipAlertUI.h"
#include "game/tower/SettingSwitchView.h"
#include "tests/main_screen/MainScreenFixture.h"

namespace mainscreen {
namespace {

using game::BuildGameDefine;
using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST_F(MainScreenTest, ExitTipStoresTheDayAndEachCloseRecordsItsSource) {
    struct Case {
        const char* how;
        // Takes the harness as a parameter, so the functions in the table need no capture of the
        // fixture.
        std::function<void(test::Harness&)> close;
        const char* event;
        Pairs pairs;
    } cases[] = {
        {"back key",
         [](test::Harness&) { game::UIManager::GetInstance().HandleBackPress(); },
         "Quit_Close_Click",
         {{"source", "sys"}, {"type", "luck"}}},
        {"close",
         [](test::Harness& t) { t.Tap("Canvas/DialogRoot/ExitTipAlertUI/Panel/BtnClose"); },
         "Quit_Close_Click",
         {{"source", "close"}, {"type", "luck"}}},
        {"next",
         [](test::Harness& t) { t.Tap("Canvas/DialogRoot/ExitTipAlertUI/Panel/BtnNext"); },
         "Quit_Close_Click",
         {{"source", "next"}, {"type", "luck"}}},
        {"get",
         [](test::Harness& t) { t.Tap("Canvas/DialogRoot/ExitTipAlertUI/Panel/BtnGet"); },
         "Quit_Get_Click",
         {{"type", "luck"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Without this the day stored by the case before would still be there, and the check below
        // would pass even if this showing stored nothing.
        engine::Settings::DeleteKey(game::ExitTipAlertUI::ExitTipedKey);
        PlatformRecord::Clear();
        ui().ShowDialog(BuildGameDefine::DIALOG_EXIT_TIP, {}, true);
        h.Step(0.5);
        // The day is stored as eight digits: year, month, day. The expected text is a constant, so
        // the check relies on the game's date not following the real one.
        EXPECT_EQ(engine::Settings::GetString(game::ExitTipAlertUI::ExitTipedKey), "20260101");
        EXPECT_EQ(LastPairs("Quit_Pop_Show"), (Pairs{{"type", "luck"}}));
        auto* title = h.Find("Canvas/DialogRoot/ExitTipAlertUI/Panel/Title")->GetComponent<engine::Text>();
        EXPECT_FALSE(title->GetText().empty());
        c.close(h);
        h.Step(0.5);
        EXPECT_FALSE(ui().IsWindowShowing(BuildGameDefine::DIALOG_EXIT_TIP));
        // The two counts are added because a close records one event or the other: the back key
        // gives 1 + 0 and the get button 0 + 1. A sum of 2 would mean one close was recorded
        // twice.
        EXPECT_EQ(UsageCount("Quit_Close_Click") + UsageCount("Quit_Get_Click"), 1);
        EXPECT_EQ(LastPairs(c.event), c.pairs);
    }
    // The record is emptied at the start of each case, so after the loop it holds only the events
    // of the last one. This check therefore needs the get case to stay at the end of the table.
    EXPECT_EQ(LastPairs("Lucky_Enter_Click"), (Pairs{{"source", "exit"}}));
}

class SwitchesTest : public MainScreenTest {
protected:
    // Returns null if no window opened or it is of another type; the half second lets the dialog
    // finish opening before its toggles are used.
    game::SettingSwitchView* Open() {
        auto* w = ui().ShowDialog(BuildGameDefine::DIALOG_MY_SETTING_SWITCH, {}, true);
        h.Step(0.5);
        return dynamic_cast<game::SettingSwitchView*>(w);
    }
};

TEST_F(SwitchesTest, SwitchesStoreSoundMusicAndReminderAndShowingFiresNothing) {
    SetAb({{"welfare_center", "0"}});  // the reminder row shows only without the welfare center
    game::SettingSwitchView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->tMusic->IsOn());
    EXPECT_TRUE(view->tSound->IsOn());
    EXPECT_TRUE(view->tRemind->IsOn());  // no "OUTSIDE_DIALOG_IS_ON" yet: on
    EXPECT_TRUE(view->remindObject->ActiveSelf());
    // Setting the toggles to their stored state while the dialog opens must not look like a click
    // by the player.
    EXPECT_TRUE(PlatformRecord::UsageEvents().empty());

    struct Case {
        engine::Ref<engine::Toggle> toggle;
        const char* key;
        const char* event;
        // The stored meaning differs by key: SOUND and MUSIC hold 1 when switched off and 0 when
        // on, while the reminder holds 0 for off and 1 for on.
        int offValue, onValue;
    } cases[] = {{view->tSound, "SOUND", "Setting_Sound_Click", 1, 0},
                 {view->tMusic, "MUSIC", "Setting_Music_Click", 1, 0},
                 {view->tRemind, "OUTSIDE_DIALOG_IS_ON", "Settingpage_Remind_Click", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.toggle->SetIsOn(false);
        // The default of -1 is none of the expected values, so a key that was never written fails
        // the check instead of passing as 0.
        EXPECT_EQ(engine::Settings::GetInt(c.key, -1), c.offValue);
        c.toggle->SetIsOn(true);
        EXPECT_EQ(engine::Settings::GetInt(c.key, -1), c.onValue);
        // One event for switching off and one for switching on; the pairs compared after the loop
        // belong to the later one.
        EXPECT_EQ(UsageCount(c.event), 2);
    }
    EXPECT_EQ(LastPairs("Settingpage_Remind_Click"), (Pairs{{"record", "on"}}));
    EXPECT_EQ(LastPairs("Setting_Sound_Click"), (Pairs{{"type", "True"}}));

    // A second showing reads the stored state back without firing the handlers.
    view->tSound->SetIsOn(false);
    ui().CloseDialog(BuildGameDefine::DIALOG_MY_SETTING_SWITCH);
    h.Step(0.5);
    // Cleared after the close, so that the click caused by switching the sound off is not taken
    // for an event of the second showing.
    PlatformRecord::Clear();
    Open();
    // `view` is the pointer from the first showing, so this check relies on the dialog manager
    // showing the same object again.
    EXPECT_FALSE(view->tSound->IsOn());
    EXPECT_TRUE(PlatformRecord::UsageEvents().empty());
}

TEST_F(SwitchesTest, WelfareSwitchHidesTheReminderRowAndPushFollowsTheAndroidSide) {
    SetAb({{"welfare_center", "1"}});
    game::SettingSwitchView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->remindObject->ActiveSelf());
    EXPECT_TRUE(view->tPush->IsOn());
    view->tPush->SetIsOn(false);
    EXPECT_FALSE(game::PushController::IsOn());
    // The toggle is read again after the controller, because both must agree that push is off.
    EXPECT_FALSE(view->tPush->IsOn());
}

}  // namespace
}  // namespace mainscreen
