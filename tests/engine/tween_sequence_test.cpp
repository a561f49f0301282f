/*
 * Checks sequences, which place tweens, intervals and callbacks on one timeline and play it as a
 * single tween. A test builds a sequence, advances the harness by a number of frames at 60 a
 * second, and then reads the transform or the list of events that Mark has filled. Expected event
 * frames are counted from the start of the test, so frames run before a sequence is built shift
 * them. The tween manager is global and is cleared after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    SequenceTest() {
        o = SceneObject::Create("o");
        t = o->GetTransform();
    }
    ~SequenceTest() override { TweenManager::Clear(); }

    // Records an event with the frame it happened in.
    std::function<void()> Mark(std::string name) {
        // The callback holds a pointer to the fixture and its own copy of the name, so it can run
        // long after Mark has returned.
        return [this, name] { events.emplace_back(name, static_cast<int>(Time::FrameCount())); };
    }
    float X() const { return t->LocalPosition().x; }

    test::Harness h;
    SceneObject* o = nullptr;
    Transform* t = nullptr;
    std::vector<std::pair<std::string, int>> events;
};

using Events = std::vector<std::pair<std::string, int>>;

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
    // The inserted y move ends at 1.5, beyond the appended x move, and AppendInterval counts from
    // there: 1.5 + 0.5 = 2. So "last" falls on frame 120, not 90.
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear))  // 0 .. 1
                     .Join(Tweens::Scale(t, 2, 0.5f).SetEase(Ease::Linear))       // 0 .. 0.5
                     .Insert(1, Tweens::LocalMoveY(t, 5, 0.5f).SetEase(Ease::Linear).OnComplete(Mark("y")))
                     .InsertCallback(0.5f, Mark("half"))
                     .AppendInterval(0.5f)
                     .AppendCallback(Mark("last"))
                     .OnComplete(Mark("done"));
    EXPECT_EQ(s.Duration(), 2.0f);
    // 0.25 s in: x has done a quarter of its way to 10, the scale half of its way from 1 to 2, and
    // y does not start until 1 s.
    h.Frames(15);
    EXPECT_NEAR(X(), 2.5f, 1e-3);
    EXPECT_NEAR(t->LocalScale().x, 1.5f, 1e-3);
    EXPECT_EQ(t->LocalPosition().y, 0.0f);
    h.Frames(15);
    EXPECT_EQ(t->LocalScale().x, 2.0f);
    h.Frames(30);
    EXPECT_EQ(X(), 10.0f);
    // 75 frames are 1.25 s, halfway through the y move.
    h.Frames(15);
    EXPECT_NEAR(t->LocalPosition().y, 2.5f, 1e-3);
    h.Frames(45);
    EXPECT_EQ(t->LocalPosition().y, 5.0f);
    EXPECT_EQ(events, (Events{{"half", 30}, {"y", 90}, {"last", 120}, {"done", 120}}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(TweenManager::Count(), 0);
}

TEST_F(SequenceTest, AnAppendedTweenStartsFromWhereThePreviousOneLeftIt) {
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(t, 20, 0.5f).SetEase(Ease::Linear));
    // At 0.75 s the second move is halfway from 10 to 20. Had it taken its start value when it was
    // created, it would run from 0 and stand at 10.
    h.Frames(45);
    EXPECT_NEAR(X(), 15, 1e-3);
    h.Frames(15);
    EXPECT_EQ(X(), 20.0f);
}

TEST_F(SequenceTest, AnEaseActsOnTheWholeSequence) {
    Tweens::NewSequence().Append(Tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    // The sequence's ease bends its time: half of the second gives 0.5 * 0.5 = 0.25, and the
    // linear tween inside follows that.
    h.Frames(30);
    EXPECT_NEAR(X(), 0.25f, 1e-4);
    h.Frames(30);
    EXPECT_EQ(X(), 1.0f);
}

TEST_F(SequenceTest, LoopsReplayTheTimelineAndItsCallbacks) {
    int steps = 0;
    Sequence s = Tweens::NewSequence()
                     .AppendCallback(Mark("start"))
                     .Append(Tweens::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear))
                     .AppendCallback(Mark("end"))
                     .SetLoops(2)
                     .OnStepComplete([&] { ++steps; });
    h.Frames(29);
    EXPECT_NEAR(X(), 10.0f * 29 / 30, 1e-3);
    h.Frames(1);  // the first loop ends and the second starts again from the start value
    EXPECT_NEAR(X(), 0, 1e-3);
    EXPECT_EQ(steps, 1);
    h.Frames(15);
    EXPECT_NEAR(X(), 5, 1e-3);
    h.Frames(15);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_EQ(steps, 2);
    // A callback at time 0 runs in the first frame, not when the sequence is built. In frame 30
    // the old loop's "end" comes before the new loop's "start".
    EXPECT_EQ(events, (Events{{"start", 1}, {"end", 30}, {"start", 30}, {"end", 60}}));
    EXPECT_FALSE(s.IsActive());

    // Yoyo plays the timeline back.
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(t, 20, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // The move starts at 10, where the first sequence left x. It reaches 20 in frame 30, and 15
    // frames of the way back bring it to 15.
    h.Frames(45);
    EXPECT_NEAR(X(), 15, 1e-3);
    h.Frames(15);
    EXPECT_EQ(X(), 10.0f);
}

TEST_F(SequenceTest, NestedSequenceAndDelaysSitOnTheOuterTimeline) {
    // The inner sequence lasts 0.25 + 0.25 of delay + 0.25 = 0.75 s. After the outer interval of
    // 0.5 s it ends at 1.25 s, which is frame 75.
    Sequence inner = Tweens::NewSequence()
                         .Append(Tweens::LocalMoveX(t, 10, 0.25f))
                         .Append(Tweens::LocalMoveX(t, 0, 0.25f).SetDelay(0.25f))
                         .OnComplete(Mark("inner"));
    Tweens::NewSequence().AppendInterval(0.5f).Append(inner).AppendCallback(Mark("outer"));
    h.Frames(29);
    EXPECT_EQ(X(), 0.0f);
    // Frame 45 is 0.75 s, where the first move has just ended and the delay holds x at 10.
    h.Frames(16);
    EXPECT_EQ(X(), 10.0f);
    h.Frames(30);
    EXPECT_EQ(X(), 0.0f);
    // Both fall in the same frame, and the inner sequence completes before the outer callback that
    // follows it.
    EXPECT_EQ(events, (Events{{"inner", 75}, {"outer", 75}}));
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestAndKillWithoutRunsNothing) {
    SceneObject* other = SceneObject::Create("other");
    Sequence a = Tweens::NewSequence()
                     .Append(Tweens::LocalMoveX(t, 10, 1))
                     .AppendCallback(Mark("a-cb"))
                     .Append(Tweens::Scale(t, 3, 1))
                     .OnComplete(Mark("a-done"));
    Sequence b = Tweens::NewSequence()
                     .Append(Tweens::LocalMoveX(other->GetTransform(), 10, 1))
                     .AppendCallback(Mark("b-cb"))
                     .OnComplete(Mark("b-done"));
    h.Frames(6);
    // Kill(true) jumps to the end and runs the remaining callbacks at once, so they carry frame 6
    // although the sequence lasts two seconds.
    a.Kill(true);
    b.Kill();
    EXPECT_EQ(X(), 10.0f);
    EXPECT_EQ(t->LocalScale(), Vector3(3, 3, 3));
    // The ease is not set here, so the position is read after the kill and compared with itself
    // later, not with a computed number.
    float otherX = other->GetTransform()->LocalPosition().x;
    h.Frames(120);
    EXPECT_EQ(other->GetTransform()->LocalPosition().x, otherX);
    EXPECT_EQ(events, (Events{{"a-cb", 6}, {"a-done", 6}}));
}

TEST_F(SequenceTest, KillByTargetFindsSequencesAndADestroyedPartKillsItSilently) {
    SceneObject* star = SceneObject::Create("star");
    SceneObject* other = SceneObject::Create("other");
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::Scale(star->GetTransform(), 0, 0.5f))
                     .Join(Tweens::LocalMoveX(t, 5, 0.5f))
                     .AppendCallback(Mark("hide"))
                     .OnComplete(Mark("done"));
    Sequence s2 =
        Tweens::NewSequence().Append(Tweens::Scale(other->GetTransform(), 0, 0.5f)).OnComplete(Mark("2"));
    // A sequence is found through the target of any of its parts: one part moves star and the
    // other o, and both lookups give s.
    EXPECT_EQ(TweenManager::TweensOf(star), std::vector<Tween>{s});
    EXPECT_EQ(TweenManager::TweensOf(o), std::vector<Tween>{s});
    h.Frames(5);
    // The part that moves o still has its target, yet losing star ends the whole sequence, and
    // neither "hide" nor "done" runs.
    SceneObject::Destroy(star);
    EXPECT_EQ(TweenManager::Kill(other), 1);
    h.Frames(60);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(s2.IsActive());
    EXPECT_EQ(TweenManager::Count(), 0);
}

TEST_F(SequenceTest, MisuseIsReportedAndIgnored) {
    Tween running = Tweens::LocalMoveY(t, 1, 1);
    // One frame is enough for the tween to count as running, so the Append below refuses it: the
    // sequence stays empty and the tween plays on by itself.
    h.Frames(1);
    Sequence s = Tweens::NewSequence().Append(running);
    EXPECT_EQ(s.Duration(), 0.0f);
    EXPECT_TRUE(h.Logs().Contains("already running"));
    EXPECT_TRUE(running.IsPlaying());

    Tween part = Tweens::LocalMoveX(t, 1, 0.5f);
    Sequence s2 = Tweens::NewSequence().Append(part);
    part.Kill();  // a part is driven by its sequence
    EXPECT_TRUE(part.IsActive());
    h.Frames(1);
    // The frame above has started s2, so the duration stays at the 0.5 s of its first part.
    s2.Append(Tweens::Scale(t, 2, 1));  // started: no more changes
    EXPECT_EQ(s2.Duration(), 0.5f);
    EXPECT_TRUE(h.Logs().Contains("has started"));
    EXPECT_EQ(t->LocalScale(), Vector3(1, 1, 1));
}

}  // namespace
