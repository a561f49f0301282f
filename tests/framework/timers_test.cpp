/*
 * Checks delayed actions and keyed timers by stepping a test harness and reading what the
 * callbacks logged. Each test asks DelayUtils or TimerUtil for a callback, moves time on by frames
 * or seconds, then looks at the log or a counter. Some tests also destroy the objects that host
 * the callbacks, to pin down what survives and what ends with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/DelayUtils.h"
#include "game/framework/GameFrameworkContext.h"
#include "game/framework/StaticRoutine.h"
#include "game/framework/TimerUtil.h"
#include "tests/support/Harness.h"

using game::DelayUtils;
using game::TimerUtil;

namespace {

class TimersTest : public ::testing::Test {
protected:
    test::Harness h;
    std::vector<std::string> ran;
};

TEST_F(TimersTest, DelayRunsOnALaterFrameNeverInsideTheCall) {
    struct Case {
        float delay;
        int framesBefore;  // frames that pass before it runs
    } cases[] = {{0, 0}, {-1, 0}, {0.5f, 29}};
    for (const Case& c : cases) {
        ran.clear();
        DelayUtils::StartDelaySafely([this] { ran.push_back("run"); }, c.delay);
        EXPECT_TRUE(ran.empty()) << c.delay;
        // The 0.5 s case stays silent for 29 frames and runs on the 30th, which fits frames of
        // 1/60 s; 0 and -1 both run on the first frame.
        if (c.framesBefore > 0) h.Frames(c.framesBefore);
        EXPECT_TRUE(ran.empty()) << c.delay;
        h.Frames(1);
        EXPECT_EQ(ran.size(), 1u) << c.delay;
        h.Frames(5);
        EXPECT_EQ(ran.size(), 1u) << c.delay;
    }
    DelayUtils::StartDelaySafely(nullptr, 0);  // an empty action is skipped
    h.Frames(2);
}

TEST_F(TimersTest, DelayOutlivesTheObjectThatAskedAndSceneLoads) {
    engine::SceneObject* dialog = engine::SceneObject::Create("Dialog");
    // The callback holds this Ref by value and tests it when it runs; by then it reads as empty,
    // yet the delay itself still fires.
    engine::Ref<engine::SceneObject> ref = dialog;
    DelayUtils::StartDelaySafely([this, ref] { ran.push_back(ref ? "dialog alive" : "dialog gone"); }, 1.0f);
    engine::SceneObject::Destroy(dialog);
    h.Step(1.1);
    EXPECT_EQ(ran, std::vector<std::string>{"dialog gone"});
    // The host is kept across scene loads and made again after it is destroyed.
    EXPECT_TRUE(game::StaticRoutine::Runner()->Owner()->GetScene() ==
                engine::SceneManager::PersistentScene());
    engine::SceneObject::DestroyImmediate(game::StaticRoutine::Runner()->Owner());
    DelayUtils::StartDelaySafely([this] { ran.push_back("again"); }, 0);
    h.Frames(1);
    ASSERT_FALSE(ran.empty());
    // The log still holds the earlier entry, so the last one is what shows that a new host ran the
    // action.
    EXPECT_EQ(ran.back(), "again");
}

TEST_F(TimersTest, DelayFromAnotherThreadRunsOnTheMainThread) {
    bool onMain = false;
    std::thread native([&] {
        DelayUtils::StartDelaySafely(
            [&] {
                onMain = engine::MainThread::IsMainThread();
                ran.push_back("callback");
            },
            0.1f);
    });
    native.join();
    EXPECT_TRUE(ran.empty());
    h.Step(0.2);
    EXPECT_EQ(ran, std::vector<std::string>{"callback"});
    EXPECT_TRUE(onMain);
}

TEST_F(TimersTest, RestartingAKeyCancelsTheEarlierCallback) {
    TimerUtil::StartTimer("TimerSpeedUp", 2, [this] { ran.push_back("A"); });
    h.Step(1);
    // A was due at 2 s; restarting at 1 s moves the end to 3 s. At 2.9 s nothing has run, and by
    // 3.1 s only B has.
    TimerUtil::StartTimer("TimerSpeedUp", 2, [this] { ran.push_back("B"); });
    EXPECT_TRUE(TimerUtil::IsTimerRunning("TimerSpeedUp"));
    h.Step(1.9);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(TimerUtil::IsTimerRunning("TimerSpeedUp"));
    h.Step(0.2);
    EXPECT_EQ(ran, std::vector<std::string>{"B"});
    EXPECT_FALSE(TimerUtil::IsTimerRunning("TimerSpeedUp"));
}

TEST_F(TimersTest, StoppedTimersNeverFire) {
    TimerUtil::StopTimer("never started");
    TimerUtil::StartTimer("t", 0.5f, [this] { ran.push_back("t"); });
    TimerUtil::StopTimer("t");
    EXPECT_FALSE(TimerUtil::IsTimerRunning("t"));
    h.Step(1);
    EXPECT_TRUE(ran.empty());
}

TEST_F(TimersTest, TheKeyIsRemovedBeforeTheCallbackRuns) {
    int fired = 0;
    std::function<void()> again = [&] {
        ++fired;
        // Were the key freed after the callback, this would log "running", and the late removal
        // could drop the timer started on the next line.
        ran.push_back(TimerUtil::IsTimerRunning("loop") ? "running" : "free");
        if (fired < 3) TimerUtil::StartTimer("loop", 0.5f, again);
    };
    TimerUtil::StartTimer("loop", 0.5f, again);
    h.Step(2);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(ran, (std::vector<std::string>{"free", "free", "free"}));
    EXPECT_FALSE(TimerUtil::IsTimerRunning("loop"));

    TimerUtil::StartTimer("no callback", 0.1f, nullptr);
    h.Step(0.2);
    EXPECT_FALSE(TimerUtil::IsTimerRunning("no callback"));
}

TEST_F(TimersTest, TimersEndWithTheirHost) {
    TimerUtil::StartTimer("k", 1, [this] { ran.push_back("k"); });
    // Destroying the host must free the key at once, since the check below comes before any time
    // passes.
    engine::SceneObject::DestroyImmediate(game::GameFrameworkContext::goFrameworkContext.Get());
    EXPECT_FALSE(TimerUtil::IsTimerRunning("k"));
    h.Step(1.5);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(game::GameFrameworkContext::GetFrameworkContext());
}

}  // namespace
