/*
 * These tests drive click listeners and a button widget through taps at exact times and check what
 * each tap did. The listener tests attach a counter to a bare event, move the monotonic clock by
 * hand and invoke the event, so the gap between two taps is known to the millisecond. The button
 * tests build a widget on the fixture's canvas, run a frame so that it initialises, then press it
 * and read the sound log or the scale. Rows of the tap tables must stay in order, because the
 * clock and the counters carry over from one row to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/ButtonEx.h"
#include "game/framework/OnAntiShakeClickListener.h"
#include "tests/framework_windows/WindowsFixture.h"

using game::ButtonEx;
using game::ButtonExAnimationType;
using game::ButtonExSoundType;
using game::OnAntiShakeClickListener;

namespace {

// Moves the monotonic clock the listeners read by whole milliseconds.
void AdvanceMs(int ms) {
    // The divisor must be floating point: 999 ms becomes 0.999 s, where integer division would
    // give 0.
    engine::Time::AdvanceRealtime(ms / 1000.0);
}

TEST(AntiShakeTest, DebounceAcceptsOneTapPerInterval) {
    test::Harness h;
    engine::Event<> click;
    int calls = 0;
    OnAntiShakeClickListener::AddAntiShakeListener(
        click, [&] { ++calls; }, 1000);
    // The taps land at 0, 999, 1000, 1500, 1999 and 2000 ms, and those at 0, 1000 and 2000 are
    // accepted. If the refusal at 1500 restarted the interval, the tap at 2000 would be refused
    // too.
    struct Step {
        int afterMs;  // since the previous tap
        int calls;
        int refusals;
    } steps[] = {
        {0, 1, 0},    // the first tap is accepted
        {999, 1, 1},  // 999 ms after the accepted one
        {1, 2, 1},    // exactly 1000 ms after it
        {500, 2, 2},  // refused taps do not move the window
        {499, 2, 3},  // 999 ms
        {1, 3, 3},    // 1000 ms
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        AdvanceMs(s.afterMs);
        click.Invoke();
        EXPECT_EQ(calls, s.calls);
        // The whole log is counted again after each tap, so the table holds running totals.
        int refusals = 0;
        for (auto& line : h.Logs().Lines()) refusals += line.text == "AddAntiShakeListener.anti";
        EXPECT_EQ(refusals, s.refusals);
    }
}

TEST(AntiShakeTest, MultiTapFiresOnTheRequiredQuickTaps) {
    test::Harness h;
    engine::Event<> click;
    int calls = 0;
    AdvanceMs(5000);  // a pause since the listener was added
    OnAntiShakeClickListener::AddXCountListener(
        click, [&] { ++calls; }, 300, 5);
    // This gap is longer than the 300 ms limit, so the first tap cannot pass as a quick one.
    AdvanceMs(1000);
    // The limit is exclusive: a gap of 299 ms counts as quick and one of 300 ms does not. If the
    // slow tap left the count of 1 in place, the last series would fire one tap early.
    struct Tap {
        int afterMs;
        int calls;
    } taps[] = {
        {0, 0},                                            // starts a series only
        {100, 0}, {100, 0}, {100, 0}, {100, 0}, {299, 1},  // 5 quick taps: the 6th tap fires
        {100, 1},                                          // the 7th counts from 1 again
        {300, 1},                                          // a slow tap resets the count
        {100, 1}, {100, 1}, {100, 1}, {100, 1}, {100, 2},
    };
    int i = 0;
    for (const Tap& t : taps) {
        SCOPED_TRACE(i++);
        AdvanceMs(t.afterMs);
        click.Invoke();
        EXPECT_EQ(calls, t.calls);
    }
    EXPECT_TRUE(h.Logs().Contains("AddXCountListener.xcount=5"));
}

TEST(AntiShakeTest, WallClockSetBackDoesNotLockTheButton) {
    test::Harness h;
    engine::Event<> click;
    int calls = 0;
    OnAntiShakeClickListener::AddAntiShakeListener(
        click, [&] { ++calls; }, 1000);
    click.Invoke();
    // The wall clock goes back while the monotonic clock goes forward by the full interval. A
    // listener timed by the wall clock would see negative elapsed time and refuse the second tap.
    engine::Clock::Advance(-3600 * 1000);
    AdvanceMs(1000);
    click.Invoke();
    EXPECT_EQ(calls, 2);
}

class ButtonExTest : public fwtest::WindowsTest {
protected:
    // Both fields are written before the first frame, so the button initialises with them.
    ButtonEx* MakeButton(ButtonExAnimationType animation, ButtonExSoundType sound) {
        engine::SceneObject* o = engine::SceneObject::CreateUI("Btn", canvas);
        o->AddComponent<engine::Image>();
        auto* b = o->AddComponent<ButtonEx>();
        b->AnimationType = animation;
        b->SoundType = sound;
        h.Frames(1);  // InitButton runs on the first frame
        return b;
    }
    float Scale(ButtonEx* b) { return b->GetTransform()->LocalScale().x; }
};

TEST_F(ButtonExTest, OnlyCommonClickPlaysTheClickSound) {
    struct Case {
        ButtonExSoundType sound;
        int plays;
    } cases[] = {{ButtonExSoundType::NoSound, 0},
                 {ButtonExSoundType::MainUIEntry, 0},
                 {ButtonExSoundType::CommonClick, 1},
                 {ButtonExSoundType::CloseButton, 0}};
    for (const Case& c : cases) {
        ButtonEx* b = MakeButton(ButtonExAnimationType::None, c.sound);
        // Clearing just before the press leaves only this button's sound in the count.
        engine::AudioLog::Clear();
        b->Press();
        EXPECT_EQ(engine::AudioLog::Count("btn_click"), c.plays) << static_cast<int>(c.sound);
    }
}

TEST_F(ButtonExTest, ClickScaleBouncesAndReturns) {
    ButtonEx* b = MakeButton(ButtonExAnimationType::ClickScale, ButtonExSoundType::NoSound);
    b->Press();
    // The scale reaches 1.3 by 0.1 s and is back at 1 by 0.22 s, so this bounce is over before the
    // type is switched.
    h.Step(0.1);
    EXPECT_NEAR(Scale(b), 1.3f, 1e-3);
    h.Step(0.12);
    EXPECT_NEAR(Scale(b), 1.0f, 1e-3);

    // Switched away and back at run time: the bounce handler is still there and follows the type.
    b->SetAnimationType(ButtonExAnimationType::None);
    b->Press();
    // A bounce would be on its way up at 0.05 s. Checking after 0.22 s would prove nothing, as the
    // scale is 1 again by then.
    h.Step(0.05);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f);
}

TEST_F(ButtonExTest, ButtonMadeClickScaleLaterDoesNotBounce) {
    ButtonEx* b = MakeButton(ButtonExAnimationType::None, ButtonExSoundType::NoSound);
    // InitButton has already run with None, and changing the type afterwards does not give the
    // button a bounce.
    b->SetAnimationType(ButtonExAnimationType::ClickScale);
    b->Press();
    h.Step(0.05);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f);
}

TEST_F(ButtonExTest, ScaleLoopPulsesUntilStopped) {
    ButtonEx* b = MakeButton(ButtonExAnimationType::ScaleLoop, ButtonExSoundType::NoSound);
    h.Step(0.25);
    EXPECT_GT(Scale(b), 1.0f);
    EXPECT_LT(Scale(b), b->scale);
    // Stopping puts the scale back to 1 at once, without a frame in between. The later step shows
    // that the loop has ended and was not merely reset.
    b->SetAnimationType(ButtonExAnimationType::None);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    h.Step(0.3);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f);
}

}  // namespace
