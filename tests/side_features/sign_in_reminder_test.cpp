// The sign-in list's reminder switch, turned on by the player, is still on at the next start, as the phone
// keeps the calendar permission it gave.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/common/BuildGameDefine.h"
#include "game/framework/UIManager.h"
#include "game/platform/CalendarController.h"
#include "game/welfare/SignInListDialog.h"
#include "tests/support/PastGuideGameTest.h"
#include "tests/support/TowerSaves.h"

namespace side {
namespace {

const std::string kToggle = "Canvas/DialogRoot/SignInListNewDialog/Panel/ToggleRemind";

class SignInReminderTest : public test::PastGuideGameTest {
protected:
    engine::Toggle* OpenSignInList() {
        game::SignInListDialog::Show("main_entry");
        EXPECT_TRUE(RunUntil(
            [] {
                return game::UIManager::GetInstance().IsWindowShowing(
                    game::BuildGameDefine::DIALOG_SIGN_IN_LIST_NEW);
            },
            5));
        Settle();
        engine::SceneObject* toggle = h->Find(kToggle);
        return toggle ? toggle->GetComponent<engine::Toggle>() : nullptr;
    }
};

TEST_F(SignInReminderTest, TheReminderTurnedOnIsStillOnAtTheNextStart) {
    ASSERT_TRUE(test::SaveTowerInBusiness(1));
    ASSERT_NO_FATAL_FAILURE(StartOnMainScreen());
    engine::Toggle* toggle = OpenSignInList();
    ASSERT_TRUE(toggle);
    ASSERT_FALSE(toggle->IsOn());
    h->Tap(kToggle);  // the phone asks for the calendar and the player allows it
    ASSERT_TRUE(RunUntil([] { return game::CalendarController::GetInstance().IsOn(); }, 5));
    EXPECT_TRUE(toggle->IsOn());

    h->Restart(60);
    ASSERT_NO_FATAL_FAILURE(StartOnMainScreen());
    EXPECT_TRUE(game::CalendarController::GetInstance().IsOn());
    toggle = OpenSignInList();
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->IsOn()) << "the switch reads as the player left it";
}

}  // namespace
}  // namespace side
