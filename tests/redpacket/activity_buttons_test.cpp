/*
 * Drives the countdown and energy buttons of the main screen and compares what they show with the
 * ActivityManager state behind them. A test stores its starting values in the settings, then calls
 * BuildScreenWithManager, so the manager takes them up when it is created and the buttons show
 * them from the start. Changes then come from taps, from Merge or straight from the manager, and
 * the helpers read the result back from the scene by path. Harness steps and frames move time on,
 * which the label and the flying stars need.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "game/GameRegistration.h"
#include "game/common/BuildGameDefine.h"
#include "game/merge/MergeGameEventDefine.h"
#include "game/redpacket/ActivityManager.h"
#include "game/redpacket/CountdownRedPacket.h"
#include "game/redpacket/EnergyRedPacket.h"
#include "game/redpacket/RedPacketApi.h"
#include "tests/main_screen/MainScreenFixture.h"
#include "tests/redpacket/activity_fixture.h"

namespace activitytest {
namespace {

using game::CountdownRedPacket;
using game::EnergyRedPacket;
using test::LastToast;

// The form in which the countdown's day is stored. A stored day equal to this keeps the stored
// timer and claim count; another day starts both from 0.
std::string Today() {
    return engine::Format::Date(engine::Clock::LocalNow(), "yyyyMMdd");
}

// The main screen with the two red-packet buttons, over a manager on its own object.
class ButtonsTest : public mainscreen::MainScreenTest {
protected:
    // Leaves claims to spare for both kinds, 0 of 10 and by default 0 of 30. Without such a record
    // the manager offers neither button, and the Shown checks would fail.
    ButtonsTest() { StoreAllowance(0, 10); }

    // Creates the manager on first use and returns the existing one afterwards. Settings it should
    // start from must be stored before the first call.
    ActivityManager* Manager() {
        if (!ActivityManager::Instance())
            engine::SceneObject::Create("GameLifecycle")->AddComponent<ActivityManager>();
        return ActivityManager::Instance();
    }
    // The manager goes first because the buttons show its values as soon as the screen is built. A
    // failed assertion here leaves only this helper, not the calling test.
    void BuildScreenWithManager() {
        Manager();
        BuildScreen();
        ASSERT_NE(screen, nullptr);
    }
    CountdownRedPacket* Countdown() const {
        engine::SceneObject* o = Part("TopbarRight/Countdown");
        return o ? o->GetComponent<CountdownRedPacket>() : nullptr;
    }
    EnergyRedPacket* Energy() const {
        engine::SceneObject* o = Part("BottomBar/EnergyRedPacket");
        return o ? o->GetComponent<EnergyRedPacket>() : nullptr;
    }
    std::string CountdownText() const {
        return Part("TopbarRight/Countdown/Time")->GetComponent<engine::Text>()->GetText();
    }
    bool CountdownAnimatorOn() const {
        return Part("TopbarRight/Countdown/Icon")->GetComponent<engine::Animator>()->Enabled();
    }
    bool EnergyAnimatorOn() const {
        return Part("BottomBar/EnergyRedPacket")->GetComponent<engine::Animator>()->Enabled();
    }
    float EnergyFill() const {
        return Part("BottomBar/EnergyRedPacket/Icon")->GetComponent<engine::Image>()->FillAmount();
    }
    engine::SceneObject* Star(int i) const { return Part("BottomBar/EnergyRedPacket/StarRoot")->Child(i); }
    // Adds up the stars' own active flags, so the count does not depend on whether the button
    // above them is active.
    int StarsShown() const {
        engine::SceneObject* root = Part("BottomBar/EnergyRedPacket/StarRoot");
        int n = 0;
        for (int i = 0; i < root->ChildCount(); ++i) n += root->Child(i)->ActiveSelf();
        return n;
    }
    // A merge as the board makes it: its energy, then the burst event from the slot's position.
    static void Merge(engine::Vector3 pos) {
        // Needs an existing manager, since the instance is used unchecked. A full bar ignores the
        // added energy, but the event is sent regardless.
        game::ActivityManager::Instance()->AddRedPacketEnergy(1);
        game::EnergyEventArgs energy;
        energy.pos = pos;
        game::EventManager::Instance().DispatchEvent(game::BuildGameDefine::EVENT_RED_PACKET_ENERGY_ANIM,
                                                     nullptr, &energy);
    }
    // Puts an inactive window into the dialog cache under the given id, so that opening that id
    // shows this plain window.
    game::UIWindow* StandIn(const std::string& id) {
        engine::SceneObject* o = engine::SceneObject::CreateUI(id, dialogRoot);
        o->SetActive(false);
        auto* window = o->AddComponent<game::UIWindow>();
        ui().uiCache[id] = window;
        return window;
    }
};

TEST_F(ButtonsTest, CountdownShowsTimeLeftThenShakesUntilClaimed) {
    // One claim today makes the current wait 180 s; with 55 s played, 125 s are left, which reads
    // 02:05.
    engine::Settings::SetString(ActivityManager::KEY_COUNTDOWN_RED_PACKET, Today());
    engine::Settings::SetInt(ActivityManager::KEY_COUNTDOWN_RED_PACKET_TODAY_NUM, 1);
    engine::Settings::SetFloat(ActivityManager::KEY_COUNTDOWN_RED_PACKET_TIMER, 55);
    BuildScreenWithManager();
    ASSERT_TRUE(Shown("TopbarRight/Countdown"));
    ASSERT_NE(Countdown(), nullptr);
    // Less than a second, so the timer, which counts whole seconds, still stands at 55.
    h.Step(0.55);
    EXPECT_EQ(CountdownText(), "02:05");
    EXPECT_FALSE(Countdown()->Shaking());
    EXPECT_FALSE(CountdownAnimatorOn());

    // Registered before the early tap, so a count of 0 means the tap was ignored and not that
    // there was no window to show.
    StandIn(game::BuildGameDefine::DIALOG_RED_PACKET_NEW);
    h.Tap("Canvas/MainUI/TopbarRight/Countdown");  // not yet: nothing
    h.Frames(2);
    EXPECT_EQ(ui().GetShowingWindowsCount(), 0);

    // Ends the 180 s wait at once instead of playing it through.
    Manager()->countdownTimer = 180;
    h.Step(0.55);
    EXPECT_EQ(CountdownText(), "可领取");
    EXPECT_TRUE(Countdown()->Shaking());
    EXPECT_TRUE(CountdownAnimatorOn());
    h.Tap("Canvas/MainUI/TopbarRight/Countdown");
    h.Frames(2);
    EXPECT_TRUE(ui().IsWindowShowing(game::BuildGameDefine::DIALOG_RED_PACKET_NEW));

    // Reports the claim directly, without going through the dialog. It is the day's second, so the
    // next wait is 300 s and the label restarts at 05:00.
    Manager()->CountdownRedPacketSuccess();
    h.Step(0.55);
    EXPECT_EQ(CountdownText(), "05:00");
    EXPECT_FALSE(Countdown()->Shaking());
    EXPECT_FALSE(CountdownAnimatorOn());
}

TEST_F(ButtonsTest, EnergyFillShakesWhenFullAndTapsGoToTheManager) {
    engine::Settings::SetInt(ActivityManager::KEY_ENERGY_RED_PACKET_PROGRESS, 4);
    BuildScreenWithManager();
    ASSERT_TRUE(Shown("BottomBar/EnergyRedPacket"));
    ASSERT_NE(Energy(), nullptr);
    // The first packet needs 5 energy, so the stored 4 fill 4/5 of the bar.
    EXPECT_FLOAT_EQ(EnergyFill(), 0.8f);
    EXPECT_FALSE(Energy()->Shaking());
    EXPECT_FALSE(EnergyAnimatorOn());
    h.Tap("Canvas/MainUI/BottomBar/EnergyRedPacket");
    h.Frames(1);
    EXPECT_EQ(LastToast(), "能量集满后就可以领取啦");

    // The fifth energy fills the bar. Fill and shaking are checked before another frame runs, so
    // the button has to follow within the merge's own calls; the stars get one frame to appear.
    Merge({300, 400, 0});
    EXPECT_FLOAT_EQ(EnergyFill(), 1.0f);
    EXPECT_TRUE(Energy()->Shaking());
    EXPECT_TRUE(EnergyAnimatorOn());
    h.Frames(1);
    EXPECT_EQ(StarsShown(), 4);

    // A merge on a full bar still sends stars.
    Merge({300, 400, 0});
    h.Frames(1);
    EXPECT_EQ(StarsShown(), 8);
    EXPECT_FLOAT_EQ(EnergyFill(), 1.0f);

    StandIn(game::BuildGameDefine::DIALOG_RED_PACKET_NEW);
    h.Tap("Canvas/MainUI/BottomBar/EnergyRedPacket");
    h.Frames(2);
    EXPECT_TRUE(ui().IsWindowShowing(game::BuildGameDefine::DIALOG_RED_PACKET_NEW));

    Manager()->EnergyRedPacketSuccess();
    EXPECT_FLOAT_EQ(EnergyFill(), 0.0f);
    EXPECT_FALSE(Energy()->Shaking());
    EXPECT_FALSE(EnergyAnimatorOn());
}

// Each star fades in, flies to the button and is hidden again; bursts take the pool's stars in turn.
TEST_F(ButtonsTest, StarsFlyToTheButtonAndThePoolIsUsedInTurn) {
    BuildScreenWithManager();
    EnergyRedPacket* energy = Energy();
    ASSERT_NE(energy, nullptr);
    // The index checks below rest on this size: a burst takes 4 stars, so listIndex goes 0, 4,
    // back to 0, then 4 again.
    ASSERT_EQ(energy->listMax, 8);
    EXPECT_EQ(StarsShown(), 0);

    auto anchored = [this](int i) { return Star(i)->GetRectTransform()->anchoredPosition; };
    // The limit lies between the spread of one burst, within 60 of its centre, and the distance
    // between the two burst places, about 1476 from (200, 300) to (900, 1600).
    auto far = [](engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y) > 300; };

    Merge({200, 300, 0});
    h.Frames(1);
    EXPECT_EQ(energy->listIndex, 4);
    engine::Vector2 first = anchored(0);
    Merge({200, 300, 0});
    h.Frames(1);
    EXPECT_EQ(energy->listIndex, 0);
    engine::Vector2 fifth = anchored(4);
    // The third burst, far from the first two, reuses the first burst's stars.
    Merge({900, 1600, 0});
    h.Frames(1);
    EXPECT_EQ(energy->listIndex, 4);
    EXPECT_TRUE(far(anchored(0), first));
    EXPECT_FALSE(far(anchored(4), fifth));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(far(anchored(i), anchored(0))) << i;  // one burst lands within 60 of its centre
        EXPECT_FLOAT_EQ(Star(i)->GetComponent<engine::Image>()->GetColor().a, 0.0f) << i;
    }

    // The first star of the last burst: faded in after 0.25 s, at the button 0.8 s later.
    h.Step(1.1);
    // Arrival is due at 0.25 + 0.8 = 1.05 s, so the star has just landed and is not hidden yet.
    ASSERT_TRUE(Star(0)->ActiveSelf());
    engine::Vector3 at = Star(0)->GetTransform()->Position();
    engine::Vector3 button = Part("BottomBar/EnergyRedPacket")->GetTransform()->Position();
    EXPECT_NEAR(at.x, button.x, 0.5);
    EXPECT_NEAR(at.y, button.y, 0.5);
    h.Step(1.5);
    EXPECT_EQ(StarsShown(), 0);
}

TEST_F(ButtonsTest, AHiddenEnergyButtonPlaysNoStars) {
    BuildScreenWithManager();
    engine::SceneObject* button = Part("BottomBar/EnergyRedPacket");
    ASSERT_TRUE(button->ActiveSelf());
    // The burst is sent while the button is inactive. Showing the button again must not play it
    // late, hence the frames after both switches.
    button->SetActive(false);
    Merge({200, 300, 0});
    h.Frames(2);
    button->SetActive(true);
    h.Frames(2);
    EXPECT_EQ(StarsShown(), 0);
    EXPECT_EQ(Manager()->EnergyProgress(), 1);  // the energy is counted all the same
    EXPECT_FLOAT_EQ(EnergyFill(), 0.2f) << "refreshed when shown again";
}

}  // namespace
}  // namespace activitytest
