// Which superman call counts a speed-up for the task chain: the dialog's grant does, the main screen's
// chance-button video does not.

#include "game/features/Superman.h"
#include "game/merge/BuffManager.h"
#include "game/tower/MainUI.h"
#include "game/welfare/TaskManager.h"
#include "tests/side_features/SideFeaturesFixture.h"

namespace side {
namespace {

using game::BuffManager;
using game::BuffType;

class SupermanTaskTest : public SideFeaturesTest {
protected:
    static int SpeedClicks() { return game::TaskManager::Instance().speedClickCount; }
    static float BuffLeft() { return BuffManager::Instance()->Model().speedUpBuilding.buffTime; }
};

TEST_F(SupermanTaskTest, OnlyTheDialogsGrantCountsASpeedUp) {
    StartWithTower(9, true);
    CloseAll();
    Script::Set("ads.playSeconds", 0.2);
    const int before = SpeedClicks();

    // The chance button the tower scene offers: its video grants the speed-up and counts nothing.
    game::Superman::Instance().supermanChanceTimer = 0.05f;
    h->Step(0.5);
    ASSERT_TRUE(game::MainUI::instance->SupermanButtonShowing());
    h->Tap("Canvas/MainUI/btnSuperman");
    ASSERT_TRUE(test::RunUntil(
        *h, [] { return BuffManager::Instance()->HasBuffWithType(BuffType::SpeedUpBuilding); }));
    h->Step(0.5);
    EXPECT_EQ(SpeedClicks(), before) << "the chance button's video";

    // The dialog's grant (a video, the speed-up having started today) counts one.
    const float left = BuffLeft();
    h->Tap("Canvas/MainUI/SupermanButton");
    h->Step(0.6);
    ASSERT_TRUE(Showing(game::UIManager::SupermanAlertUI));
    TapIn(game::UIManager::SupermanAlertUI, "Panel/BtnSuperman");
    ASSERT_TRUE(test::RunUntil(*h, [&] { return BuffLeft() > left + 60; }));
    h->Step(0.5);
    EXPECT_EQ(SpeedClicks(), before + 1) << "the dialog's grant";
}

}  // namespace
}  // namespace side
