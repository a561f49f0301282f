/*
 * Checks how routines, which are coroutines started by a component, advance with the engine's
 * frames. The coroutines at the top append to a vector owned by the test; a test starts them
 * through the fixture's host component, moves time on with the harness and compares what was
 * recorded and in which order. Harness frames are 1/60 s long, so waits in seconds turn into exact
 * frame counts. The vectors are passed as raw pointers and must stay alive for as long as a
 * routine may still write to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

class Host : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Members are initialised in this order: the harness comes first, then the object, then the
    // component that is added to it.
    test::Harness h;
    SceneObject* obj = SceneObject::Create("host");
    Host* host = obj->AddComponent<Host>();
};

Routine Ticker(std::vector<int64_t>* frames, int count) {
    for (int i = 0; i < count; ++i) {
        // The frame is noted before the wait, so three rounds begun in frame N give N, N + 1 and N
        // + 2.
        frames->push_back(Time::FrameCount());
        co_await NextFrame();
    }
}

// The tag is taken by value so that the coroutine keeps its own copy; a reference to a temporary
// string would dangle after the first wait.
Routine Waiter(std::vector<std::string>* out, double seconds, std::string tag) {
    out->push_back(tag + ":start");
    co_await Wait(seconds);
    out->push_back(tag + ":done");
}

Routine Child(std::vector<std::string>* out) {
    out->push_back("child:start");
    co_await Wait(0.5);
    out->push_back("child:end");
}

Routine Parent(std::vector<std::string>* out) {
    out->push_back("parent:start");
    co_await Child(out);
    out->push_back("parent:end");
}

Routine Thrower(std::vector<std::string>* out) {
    out->push_back("before");
    co_await NextFrame();
    // Thrown after the wait, so the exception leaves the routine while a frame is being run and
    // not inside StartRoutine.
    throw std::runtime_error("routine broke");
}

}  // namespace

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitThenOncePerFrame) {
    std::vector<int64_t> frames;
    int64_t start = Time::FrameCount();
    host->StartRoutine(Ticker(&frames, 3));
    ASSERT_EQ(frames.size(), 1u) << "the first part runs inside StartRoutine";
    h.Frames(5);
    EXPECT_EQ(frames, (std::vector<int64_t>{start, start + 1, start + 2}));
}

TEST_F(RoutineTest, WaitUsesGameTimeAndZeroMeansNextFrame) {
    std::vector<std::string> out;
    host->StartRoutine(Waiter(&out, 1.0, "a"));
    host->StartRoutine(Waiter(&out, 0.0, "z"));
    h.Frames(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a:start", "z:start", "z:done"}));
    // 1 + 58 = 59 frames, one short of the second that "a" waits for.
    h.Frames(58);
    EXPECT_EQ(out.size(), 3u);
    h.Frames(1);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), "a:done") << "one second is exactly 60 frames";
    // A time scale of 0 holds game-time waits.
    out.clear();
    Time::SetTimeScale(0);
    host->StartRoutine(Waiter(&out, 0.1, "t"));
    h.Frames(30);
    EXPECT_EQ(out.size(), 1u);
    Time::SetTimeScale(1);
    // 0.1 s is six frames of 1/60 s. The 30 frames at scale 0 added nothing to the wait, and seven
    // frames cover it with one to spare.
    h.Frames(7);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), "t:done");
}

TEST_F(RoutineTest, StopByNameAndHandle) {
    std::vector<std::string> out;
    host->StartRoutine(Waiter(&out, 0.1, "named"), "toast");
    RoutineHandle handle = host->StartRoutine(Waiter(&out, 0.1, "handled"));
    host->StopRoutine("toast");
    host->StopRoutine(handle);
    // Both first parts ran inside StartRoutine, before the stops. Half a second is well past the
    // 0.1 s waits, so a routine still alive would have added its "done".
    h.Step(0.5);
    EXPECT_EQ(out, (std::vector<std::string>{"named:start", "handled:start"}));
}

TEST_F(RoutineTest, EndsWhenTheObjectIsDeactivatedOrDestroyedButNotWhenDisabled) {
    std::vector<std::string> out;
    host->SetEnabled(false);
    host->StartRoutine(Waiter(&out, 0.1, "disabled"));
    h.Step(0.2);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), "disabled:done") << "a disabled component's routine keeps running";
    out.clear();
    host->SetEnabled(true);
    host->StartRoutine(Waiter(&out, 0.1, "deact"));
    obj->SetActive(false);
    // Activating the object again does not revive the routine that the deactivation ended.
    obj->SetActive(true);
    h.Step(0.2);
    EXPECT_EQ(out, (std::vector<std::string>{"deact:start"}));
    host->StartRoutine(Waiter(&out, 0.1, "destroyed"));
    SceneObject::Destroy(obj);
    h.Step(0.2);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), "destroyed:start");
}

TEST_F(RoutineTest, AwaitingARoutineResumesTheCallerWhenItEnds) {
    std::vector<std::string> out;
    host->StartRoutine(Parent(&out));
    EXPECT_EQ(out, (std::vector<std::string>{"parent:start", "child:start"}));
    // The child's end and the rest of the parent fall in the same step; the parent adds no wait of
    // its own.
    h.Step(0.5);
    EXPECT_EQ(out, (std::vector<std::string>{"parent:start", "child:start", "child:end", "parent:end"}));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    std::vector<std::string> out, other;
    host->StartRoutine(Thrower(&out), "bad");
    host->StartRoutine(Waiter(&other, 0.1, "ok"));
    h.Step(0.2);
    EXPECT_TRUE(h.Logs().Contains("routine broke"));
    ASSERT_FALSE(other.empty());
    EXPECT_EQ(other.back(), "ok:done");
}

TEST_F(RoutineTest, UntilAndAsyncOperations) {
    struct Op : AsyncOperation {
        void Finish() { Complete(); }
    };
    auto op = std::make_shared<Op>();
    bool flag = false;
    std::vector<std::string> out;
    // Everything the routine needs comes in as a parameter, because parameters are copied into the
    // coroutine, while captures would stay in the lambda object and depend on its lifetime.
    auto body = [](std::shared_ptr<Op> op, bool* flag, std::vector<std::string>* out) -> Routine {
        co_await Until([flag] { return *flag; });
        out->push_back("flag");
        co_await op;
        out->push_back("op");
    };
    host->StartRoutine(body(op, &flag, &out));
    h.Frames(3);
    EXPECT_TRUE(out.empty());
    flag = true;
    h.Frames(1);
    EXPECT_EQ(out, (std::vector<std::string>{"flag"}));
    op->Finish();
    h.Frames(1);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), "op");
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    struct Late : Component {
        std::vector<std::string>* out = nullptr;
        void LateUpdate(float) override { out->push_back("late"); }
    };
    std::vector<std::string> out;
    auto* late = obj->AddComponent<Late>();
    late->out = &out;
    h.Frames(1);
    // Drops the "late" of the warm-up frame, so that the vector holds the events of a single
    // frame.
    out.clear();
    auto body = [](std::vector<std::string>* out) -> Routine {
        co_await EndOfFrame();
        out->push_back("eof");
    };
    host->StartRoutine(body(&out));
    h.Frames(1);
    EXPECT_EQ(out, (std::vector<std::string>{"late", "eof"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    std::vector<std::string> out;
    obj->SetActive(false);
    // The handle tests false, and the missing "x:start" shows that calling Waiter does not run its
    // body; StartRoutine has to do that.
    EXPECT_FALSE(host->StartRoutine(Waiter(&out, 0.1, "x")));
    EXPECT_TRUE(out.empty());
}
