// Completing an endless tween and moving a sequence's timeline later.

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

class TweenEdgesTest : public ::testing::Test {
protected:
    TweenEdgesTest() {
        o = SceneObject::Create("o");
        t = o->GetTransform();
    }
    // Tweens live in the global manager, so what a test leaves running is removed here, before the
    // harness member is destroyed.
    ~TweenEdgesTest() override { TweenManager::Clear(); }

    float X() const { return t->LocalPosition().x; }

    test::Harness h;
    SceneObject* o = nullptr;
    Transform* t = nullptr;
};

// Runs all six pairs of loop type and auto-kill. An endless tween has no last loop to jump to, so
// Complete takes the end of the first one, which is 10 for Yoyo and Incremental too.
TEST_F(TweenEdgesTest, CompletingAnEndlessTweenStopsItAtTheEndOfItsFirstLoop) {
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental}) {
        for (bool autoKill : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(type)) + (autoKill ? " auto-kill" : " kept"));
            t->SetLocalPosition({0, 0, 0});
            int completes = 0;
            Tween tween = Tweens::LocalMoveX(t, 10, 1)
                              .SetEase(Ease::Linear)
                              .SetLoops(-1, type)
                              .SetAutoKill(autoKill)
                              .OnComplete([&] { ++completes; });
            // 30 frames are half of the one-second loop, so the linear move stands at 5.
            h.Frames(30);
            ASSERT_NEAR(X(), 5, 1e-3);
            tween.Complete();
            EXPECT_EQ(X(), 10);
            EXPECT_EQ(completes, 1);
            EXPECT_TRUE(tween.IsComplete());
            EXPECT_EQ(tween.CompletedLoops(), 1);
            // Auto-kill decides whether the handle stays active; IsComplete holds in both cases.
            EXPECT_EQ(tween.IsActive(), !autoKill);
            EXPECT_FALSE(tween.IsPlaying());
            // 30 + 40 = 70 frames pass the 60-frame loop, so a second loop would have moved x.
            h.Frames(40);
            EXPECT_EQ(X(), 10) << "a completed endless tween plays no further loop";
            EXPECT_EQ(completes, 1);
            tween.Complete();
            EXPECT_EQ(completes, 1) << "completing twice runs OnComplete once";
            // A kept tween is still active and has to be killed before the next round uses the
            // same transform.
            tween.Kill();
        }
    }
}

TEST_F(TweenEdgesTest, AnEndlessTweenCompletedBeforeItsFirstPassStartsFromItsStartValue) {
    t->SetLocalPosition({4, 0, 0});
    Tween tween = Tweens::LocalMoveX(t, 10, 1).SetLoops(-1, LoopType::Incremental).SetRelative();
    // No frame has run yet, so Complete itself has to pick up the start value: 4 + 10 = 14.
    tween.Complete();
    EXPECT_EQ(X(), 14) << "the relative end is taken from the value it starts from";
    EXPECT_FALSE(tween.IsActive());
}

using Events = std::vector<std::pair<std::string, int>>;

TEST_F(TweenEdgesTest, PrependIntervalMovesEveryTweenAndCallbackLater) {
    Events events;
    auto mark = [&](std::string name) {
        // The name is copied into the callback because the parameter is gone once mark returns;
        // events is held by reference and outlives the sequence.
        return [&events, name] { events.emplace_back(name, static_cast<int>(Time::FrameCount())); };
    };
    // The interval shifts the x move from 0 .. 0.5 to 0.5 .. 1 and "quarter" from 0.25 to 0.75.
    // Join then starts y together with the shifted x move, so y runs from 0.5 to 0.75.
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear))
                     .InsertCallback(0.25f, mark("quarter"))
                     .PrependInterval(0.5f)
                     .Join(Tweens::LocalMoveY(t, 4, 0.25f).SetEase(Ease::Linear).OnComplete(mark("y")))
                     .AppendCallback(mark("end"))
                     .OnComplete(mark("done"));
    EXPECT_EQ(s.Duration(), 1.0f);
    h.Frames(29);
    EXPECT_EQ(X(), 0) << "nothing moves during the prepended interval";
    EXPECT_EQ(t->LocalPosition().y, 0);
    h.Frames(16);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_EQ(t->LocalPosition().y, 4) << "a tween joined after the interval starts with the one before it";
    h.Frames(15);
    EXPECT_EQ(X(), 10);
    // At 60 frames a second 0.75 s is frame 45 and 1 s is frame 60. The numbers are absolute, so
    // no frame may run before the sequence is built.
    EXPECT_EQ(events, (Events{{"y", 45}, {"quarter", 45}, {"end", 60}, {"done", 60}}));
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
