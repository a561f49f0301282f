// The superman speed-up in the running game: the chance button the tower scene offers, the dialog's free
// and video calls, and the figure that flies in while the speed-up runs.

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/features/NoticeUI.h"
#include "game/features/Superman.h"
#include "game/features/SupermanAlertUI.h"
#include "game/merge/BuffManager.h"
#include "game/tower/BuildGame.h"
#include "game/tower/Floor.h"
#include "game/tower/MainUI.h"
#include "tests/side_features/SideFeaturesFixture.h"

namespace side {
namespace {

using game::BuffManager;
using game::BuffType;
using game::Superman;
using game::SupermanAnimationStatus;

const std::string kDialog = game::UIManager::SupermanAlertUI;

class SupermanTest : public SideFeaturesTest {
protected:
    // Nine floors in business and the tenth under construction (far more than 120 s to go) with a worker.
    void StartBuilding() {
        StartWithTower(9, true);
        CloseAll();
        Script::Set("ads.playSeconds", 0.2);
    }
    static float BuffLeft() { return BuffManager::Instance()->Model().speedUpBuilding.buffTime; }
    static game::MainUI& Screen() { return *game::MainUI::instance.Get(); }
    static float FigureY() { return Superman::Instance().supermanObject->GetTransform()->Position().y; }
    static float WorkingY() {
        return game::BuildGame::Instance()->TopWithWaitFloor()->Owner()->GetTransform()->Position().y +
               Superman::kAboveFloor;
    }
};

TEST_F(SupermanTest, TheTowerSceneOffersTheChanceButtonWhoseVideoAddsTwoMinutesAndCallsTheFigure) {
    StartBuilding();
    Superman& s = Superman::Instance();
    EXPECT_FALSE(Screen().SupermanButtonShowing());
    EXPECT_FALSE(s.IsAlive());
    ASSERT_TRUE(s.supermanObject) << "the tower scene placed the figure";
    EXPECT_FALSE(s.supermanObject->ActiveSelf());

    // 20 s after the start the button is offered for 10 s, its ring running down; then 100 s pass.
    h->Step(18);
    EXPECT_FALSE(Screen().SupermanButtonShowing());
    h->Step(3);
    ASSERT_TRUE(Screen().SupermanButtonShowing());
    h->Step(4);
    auto* ring = h->Find("Canvas/MainUI/btnSuperman/Body/progress")->GetComponent<engine::Image>();
    EXPECT_NEAR(ring->FillAmount(), s.supermanChanceTimer / 10, 0.01);
    EXPECT_NEAR(ring->FillAmount(), 0.5, 0.15);
    h->Step(7);
    EXPECT_FALSE(Screen().SupermanButtonShowing());
    EXPECT_NEAR(s.supermanChanceTimer, 100, 5);

    // Offered again; its video grants the speed-up.
    s.supermanChanceTimer = 0.05f;
    h->Step(0.5);
    ASSERT_TRUE(Screen().SupermanButtonShowing());
    h->Tap("Canvas/MainUI/btnSuperman");
    ASSERT_TRUE(test::RunUntil(
        *h, [] { return BuffManager::Instance()->HasBuffWithType(BuffType::SpeedUpBuilding); }));
    EXPECT_NEAR(BuffLeft(), 120, 0.1) << "one activation is the two minutes the dialog promises";
    EXPECT_EQ(test::Usage("Super_Get_Show").size(), 1u);
    EXPECT_EQ(test::LastToast(), "超人来帮忙盖楼啦");
    h->Step(0.6);
    EXPECT_FALSE(Screen().SupermanButtonShowing());
    EXPECT_NEAR(s.supermanChanceTimer, 100, 1);

    // The figure flies in from below the screen and works over the top floor.
    h->Frames(2);
    EXPECT_TRUE(s.IsAlive());
    EXPECT_EQ(s.SupermanStatus(), SupermanAnimationStatus::Opening);
    EXPECT_TRUE(s.supermanObject->ActiveSelf());
    EXPECT_LT(FigureY(), WorkingY() - 1);
    h->Step(2.1);
    EXPECT_EQ(s.SupermanStatus(), SupermanAnimationStatus::Working);
    EXPECT_NEAR(FigureY(), WorkingY(), 0.01);
    EXPECT_NEAR(s.supermanObject->GetTransform()->LocalScale().x, 1.3f, 1e-4);

    // The speed-up ends: the figure flies away.
    ASSERT_TRUE(test::RunUntil(
        *h, [] { return !BuffManager::Instance()->HasBuffWithType(BuffType::SpeedUpBuilding); }, 130));
    h->Frames(2);
    EXPECT_FALSE(s.IsAlive());
    h->Step(2.1);
    EXPECT_FALSE(s.supermanObject->ActiveSelf());
}

TEST_F(SupermanTest, TheDialogsFirstCallOfTheDayIsFreeAndTheNextNeedsAVideo) {
    StartBuilding();
    h->Tap("Canvas/MainUI/SupermanButton");
    h->Step(0.3);
    ASSERT_TRUE(Showing(kDialog));
    EXPECT_EQ(Pair(test::LastUsage("Super_Enter_Click"), "statuss"), "False");
    EXPECT_FALSE(Shown(kDialog, "Panel/BtnSuperman/AdImage"));
    EXPECT_EQ(TextOf(kDialog, "Panel/BtnSuperman/Text"), "召唤超人");
    EXPECT_EQ(TextOf(kDialog, "Panel/Content"),
              "喊超人帮忙，大幅缩短盖楼时间，\n持续<color=#ff4305> 2 </color>分钟");
    TapIn(kDialog, "Panel/BtnSuperman");
    EXPECT_NEAR(BuffLeft(), 120, 0.5);
    EXPECT_EQ(Pair(test::LastUsage("Super_Pop_Btn_Click"), "statuss"), "True");
    h->Step(0.5);
    EXPECT_FALSE(Showing(kDialog));
    h->Step(1);
    EXPECT_TRUE(h->Find("Canvas/MainUI/SupermanButton/CountDown")->ActiveSelf());
    const std::string badge =
        h->Find("Canvas/MainUI/SupermanButton/CountDown/Text")->GetComponent<engine::Text>()->GetText();
    EXPECT_EQ(badge.rfind("1分5", 0), 0u) << badge;

    // The second call of the day: the video icon, the time left, and a video first.
    h->Tap("Canvas/MainUI/SupermanButton");
    h->Step(0.6);
    ASSERT_TRUE(Showing(kDialog));
    EXPECT_TRUE(Shown(kDialog, "Panel/BtnSuperman/AdImage"));
    EXPECT_EQ(TextOf(kDialog, "Panel/BtnSuperman/Text"), "增加2分钟");
    EXPECT_EQ(TextOf(kDialog, "Panel/Content").rfind("超人正在帮忙，剩余<color=#ff4305>1分5", 0), 0u)
        << TextOf(kDialog, "Panel/Content");

    Script::Set("ads.loadFails", true);
    Script::Set("ads.cache.1000128", false);
    float before = BuffLeft();
    TapIn(kDialog, "Panel/BtnSuperman");
    ASSERT_TRUE(test::RunUntil(*h, [] { return UI().IsWindowShowing(game::NoticeUI::DialogId); }));
    EXPECT_LE(BuffLeft(), before) << "a failed video grants nothing";
    UI().CloseDialog(game::NoticeUI::DialogId);
    Script::Set("ads.loadFails", false);

    h->Step(1.1);  // past the button's guard against repeated taps
    before = BuffLeft();
    TapIn(kDialog, "Panel/BtnSuperman");
    ASSERT_TRUE(test::RunUntil(*h, [] { return !UI().IsWindowShowing(kDialog); }));
    EXPECT_NEAR(BuffLeft(), before + 120, 2) << "less the time the video took";
}

TEST_F(SupermanTest, WithTheSpeedUpRunningAtStartTheFigureWorksAtOnceWithoutFlyingIn) {
    StartBuilding();
    BuffManager::Instance()->AddBuffTimeWithType(BuffType::SpeedUpBuilding);
    h->Restart(0);
    StartGame();
    Superman& s = Superman::Instance();
    EXPECT_TRUE(s.IsAlive());
    EXPECT_EQ(s.SupermanStatus(), SupermanAnimationStatus::Working);
    EXPECT_NEAR(FigureY(), WorkingY(), 0.01);
    EXPECT_NEAR(s.supermanObject->GetTransform()->Position().x, Superman::kWorkingX, 1e-4);
}

}  // namespace
}  // namespace side
