/*
 * Drives the tween factories, easing curves and TweenManager through simulated frames of 1/60 s
 * and checks values, callbacks and handle state at chosen moments. A typical test makes a tween,
 * steps a counted number of frames, then compares the target with a value worked out from
 * duration, delay, ease and loops. Tweens do nothing until the first pass after they are made, so
 * frame counts start there. Manager, time scale and random generator are static state, which the
 * tests clear, restore or seed as they need.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// A bare value for Tweens::To to drive. Being a component, it can also serve as the tween's
// target, which ties the tween to an object for lookup, pausing and killing.
class Gauge : public Component {
public:
    float value = 0;
};

class TweenTest : public ::testing::Test {
protected:
    // Callbacks in these tests capture locals by reference, and those locals are gone once the
    // test body returns. Clearing here drops tweens that are still running before another test
    // steps frames.
    ~TweenTest() override { TweenManager::Clear(); }

    // Frames of 1/60 s.
    void Frames(int n) { h.Frames(n); }

    test::Harness h;
};

// Walks the enum by number, so it counts on the values being contiguous from 0 and on Flash being
// the last; a curve added after Flash would not be covered.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(Ease::Flash); ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(EaseValue(e, 0), 0.0f);
        // Progress outside 0 to 1 is clamped: -1 reads as the start and, below, 2 reads as the
        // end.
        EXPECT_EQ(EaseValue(e, -1), 0.0f);
        if (e == Ease::Flash) {
            EXPECT_EQ(EaseValue(e, 1), 0.0f);     // default: there and back
            EXPECT_EQ(EaseValue(e, 1, 3), 1.0f);  // odd leg count ends at the end
        } else {
            EXPECT_EQ(EaseValue(e, 1), 1.0f);
            EXPECT_EQ(EaseValue(e, 2), 1.0f);
        }
        // Names must map back to the same curve, because templates refer to eases by name.
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
    EXPECT_EQ(EaseFromName("Nope"), std::nullopt);
}

TEST(EaseTest, MidpointsFollowTheirCurves) {
    // Expected values come from the curve formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75,
    // InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625. Flash makes two legs by default, so 0.25 is
    // halfway through the first and gives 0.5.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutCirc, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::Flash, 0.25f, 0.5f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5);
    }
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);      // backs off first
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);  // overshoots
    // Tests that set no ease rely on this default for their expected numbers.
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

// Every factory reaches exactly its end value after its duration, changing only what it names.
TEST_F(TweenTest, FactoriesEndExactlyOnTheirValuesAfterTheirDuration) {
    // `make` starts a tween of 0.5 s on a fresh object and `check` compares the final state. The
    // name is more than a label: the loop below uses its prefix to choose the kind of object.
    struct Case {
        const char* name;
        std::function<Tween(SceneObject*)> make;
        std::function<void(SceneObject*)> check;
    };
    // These helpers are captured by reference in the table, so they must stay declared before it
    // and live as long as it does. The objects have no parent, which makes world and local
    // positions agree.
    auto pos = [](SceneObject* o) { return o->GetTransform()->Position(); };
    auto local = [](SceneObject* o) { return o->GetTransform()->LocalPosition(); };
    auto scale = [](SceneObject* o) { return o->GetTransform()->LocalScale(); };
    std::vector<Case> cases = {
        {"Move",
         [](SceneObject* o) {
             return Tweens::Move(o->GetTransform(), {3.3f, -1.7f, 2}, 0.5f);
         },
         [&](SceneObject* o) { EXPECT_EQ(pos(o), Vector3(3.3f, -1.7f, 2)); }},
        {"MoveX", [](SceneObject* o) { return Tweens::MoveX(o->GetTransform(), 7.1f, 0.5f); },
         [&](SceneObject* o) { EXPECT_EQ(pos(o), Vector3(7.1f, 20, 0)); }},
        {"MoveY", [](SceneObject* o) { return Tweens::MoveY(o->GetTransform(), -0.3f, 0.5f); },
         [&](SceneObject* o) { EXPECT_EQ(pos(o), Vector3(10, -0.3f, 0)); }},
        {"LocalMove",
         [](SceneObject* o) {
             return Tweens::LocalMove(o->GetTransform(), {0.1f, 0.7f, 0}, 0.5f);
         },
         [&](SceneObject* o) { EXPECT_EQ(local(o), Vector3(0.1f, 0.7f, 0)); }},
        {"LocalMoveX", [](SceneObject* o) { return Tweens::LocalMoveX(o->GetTransform(), 4, 0.5f); },
         [&](SceneObject* o) { EXPECT_EQ(local(o), Vector3(4, 20, 0)); }},
        {"LocalMoveY", [](SceneObject* o) { return Tweens::LocalMoveY(o->GetTransform(), 0.9f, 0.5f); },
         [&](SceneObject* o) { EXPECT_EQ(local(o), Vector3(10, 0.9f, 0)); }},
        {"Scale", [](SceneObject* o) { return Tweens::Scale(o->GetTransform(), 1.3f, 0.5f); },
         [&](SceneObject* o) { EXPECT_EQ(scale(o), Vector3(1.3f, 1.3f, 1.3f)); }},
        {"ScaleY", [](SceneObject* o) { return Tweens::ScaleY(o->GetTransform(), 0.1f, 0.5f); },
         [&](SceneObject* o) { EXPECT_EQ(scale(o), Vector3(1, 0.1f, 1)); }},
        {"LocalRotate",
         [](SceneObject* o) {
             return Tweens::LocalRotate(o->GetTransform(), {0, 90, -5}, 0.5f);
         },
         [&](SceneObject* o) { EXPECT_EQ(o->GetTransform()->LocalEulerAngles(), Vector3(0, 90, -5)); }},
        {"AnchorPos",
         [](SceneObject* o) {
             return Tweens::AnchorPos(o->GetRectTransform(), {120.5f, -33}, 0.5f);
         },
         [&](SceneObject* o) { EXPECT_EQ(o->GetRectTransform()->anchoredPosition, Vector2(120.5f, -33)); }},
        {"AnchorPosY", [](SceneObject* o) { return Tweens::AnchorPosY(o->GetRectTransform(), 220, 0.5f); },
         [&](SceneObject* o) { EXPECT_EQ(o->GetRectTransform()->anchoredPosition, Vector2(10, 220)); }},
        {"To Color",
         [](SceneObject* o) {
             // The gauge is added when the tween is made, and the getter and setter keep a raw
             // pointer to it. That holds because the object is destroyed only after the checks of
             // its iteration.
             auto* g = o->AddComponent<Gauge>();
             return Tweens::To(
                 [g] {
                     return Color{1, 1, 1, g->value};
                 },
                 [g](Color c) { g->value = c.a; }, Color{1, 1, 1, 0.35f}, 0.5f, g);
         },
         [](SceneObject* o) { EXPECT_EQ(o->GetComponent<Gauge>()->value, 0.35f); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case whose name starts with "Anchor" gets a UI object and a start of (10, 20) in
        // anchoredPosition. Others start at (10, 20, 0) in local position. The non-zero start
        // shows that an axis a factory does not name is left alone: MoveX to 7.1 must end at (7.1,
        // 20, 0).
        bool ui = std::string(c.name).starts_with("Anchor");
        SceneObject* o = ui ? SceneObject::CreateUI(c.name) : SceneObject::Create(c.name);
        if (ui)
            o->GetRectTransform()->anchoredPosition = {10, 20};
        else
            o->GetTransform()->SetLocalPosition({10, 20, 0});
        int completed = 0;
        Tween t = c.make(o).OnComplete([&] { ++completed; });
        // One frame short of the end: 29 frames are about 0.483 s of 0.5 s, so the tween must
        // still be playing. The 30th frame has to finish it, landing on the exact value since the
        // checks use equality.
        Frames(29);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(t.IsPlaying());
        Frames(1);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(t.IsActive());  // auto-killed
        c.check(o);
        // Further frames must neither write to the target again nor repeat the callback.
        Frames(3);
        c.check(o);
        EXPECT_EQ(completed, 1);
        SceneObject::DestroyImmediate(o);
    }
    EXPECT_EQ(TweenManager::Count(), 0);
}

TEST_F(TweenTest, StartsAtTheNextPassWithTheDefaultEaseAndTakesItsStartValueThen) {
    SceneObject* o = SceneObject::Create("o");
    Tween t = Tweens::LocalMoveX(o->GetTransform(), 100, 1.0f);
    o->GetTransform()->SetLocalPosition({20, 0, 0});  // before the first pass: this is the start
    // The tween is counted as soon as it is made, even though no pass has touched it yet.
    EXPECT_EQ(TweenManager::Count(), 1);
    Frames(30);
    // OutQuad at half time: three quarters of the way.
    EXPECT_NEAR(o->GetTransform()->LocalPosition().x, 20 + 80 * 0.75f, 1e-3);
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-5);
}

// A component that makes a tween of duration 0 in Update and looks in LateUpdate of the same frame.
class InstantScaler : public Component {
public:
    // Zero doubles as "not looked yet", which works because the scale read here is 1 or 2.
    float seenInLate = 0;
    bool made = false;
    void Update(float) override {
        // Without this guard a new tween would be made on each frame.
        if (made) return;
        made = true;
        Tweens::Scale(GetTransform(), 2, 0);
    }
    void LateUpdate(float) override {
        // Keeps the first reading only, so a tween applied a frame late would leave 1 here instead
        // of 2.
        if (made && seenInLate == 0) seenInLate = GetTransform()->LocalScale().x;
    }
};

TEST_F(TweenTest, ZeroDurationAppliesItsEndInTheNextPassTheSameFrameWhenMadeInUpdate) {
    SceneObject* a = SceneObject::Create("a");
    auto* scaler = a->AddComponent<InstantScaler>();
    SceneObject* b = SceneObject::Create("b");
    int completed = 0;
    // Made outside a frame, unlike the scaler's tween, which is made during Update. A single frame
    // must finish both.
    Tweens::LocalMove(b->GetTransform(), {5, 6, 0}, 0).OnComplete([&] { ++completed; });
    EXPECT_EQ(b->GetTransform()->LocalPosition(), Vector3(0, 0, 0));  // not before the pass
    Frames(1);
    EXPECT_EQ(b->GetTransform()->LocalPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(completed, 1);
    // Seeing 2 in LateUpdate fixes the order within a frame: Update, then the tween pass, then
    // LateUpdate.
    EXPECT_EQ(scaler->seenInLate, 2.0f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementalWithAStepCallbackPerLoop) {
    // One loop takes 30 frames. After 40, one loop is done and the second is a third of the way
    // through: Restart is back at 1/3, Yoyo runs down from 1 to 2/3, and Incremental builds on the
    // first loop to reach 4/3.
    struct Case {
        LoopType type;
        float third;  // a third into the second loop
        float atEnd;
    } cases[] = {{LoopType::Restart, 1 / 3.0f, 1},
                 {LoopType::Yoyo, 2 / 3.0f, 0},
                 {LoopType::Incremental, 4 / 3.0f, 2}};
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* g = SceneObject::Create("g")->AddComponent<Gauge>();
        int steps = 0, completes = 0;
        Tween t = Tweens::To([g] { return g->value; }, [g](float v) { g->value = v; }, 1, 0.5f, g)
                      .SetEase(Ease::Linear)
                      .SetLoops(2, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
        h.Frames(40);
        EXPECT_NEAR(g->value, c.third, 1e-4);
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(t.CompletedLoops(), 1);
        // Frame 60 ends the second loop. The last loop also counts as a step, so there are two
        // step callbacks but one completion.
        h.Frames(20);
        EXPECT_EQ(g->value, c.atEnd);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingAndASteppingCallbackCanKillIt) {
    auto* g = SceneObject::Create("g")->AddComponent<Gauge>();
    int steps = 0;
    Tween t = Tweens::To([g] { return g->value; }, [g](float v) { g->value = v; }, 1, 0.25f, g)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo);
    // The callback holds its own copy of the handle and kills the tween from inside that tween's
    // pass, so the manager has to cope with a tween dying while it is being updated.
    t.OnStepComplete([&steps, t]() mutable {
        if (++steps == 5) t.Kill();
    });
    // Passing true asks for the length with loops included, which is infinite for a loop count of
    // -1.
    EXPECT_EQ(t.Duration(true), INFINITY);
    Frames(60);  // four legs
    EXPECT_EQ(steps, 4);
    EXPECT_NEAR(g->value, 0.0f, 1e-4);  // back at the start after an even number of legs
    // Legs are 15 frames long, so the fifth ends on frame 75 of these 80. Being killed there must
    // leave the value at exactly 1, the end of an odd leg, and the later frames must not move it.
    Frames(20);
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(g->value, 1.0f);
    Frames(20);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(g->value, 1.0f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenAfterIt) {
    SceneObject* o = SceneObject::Create("o");
    int updates = 0;
    Tween t =
        Tweens::LocalMoveX(o->GetTransform(), 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnUpdate([&] {
            ++updates;
        });
    Frames(15);
    // Moves the object in the middle of the delay. The tween has to start from 4, not from the 0
    // that was there when it was made.
    o->GetTransform()->SetLocalPosition({4, 0, 0});
    // 29 frames in total, just under the 0.5 s delay: no update callback may have run, and the
    // position must be untouched.
    Frames(14);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(o->GetTransform()->LocalPosition().x, 4.0f);
    // 45 frames are 0.75 s, halfway through the tween: 4 + (10 - 4) * 0.5 = 7.
    Frames(16);  // 0.25 s past the delay
    EXPECT_NEAR(o->GetTransform()->LocalPosition().x, 7.0f, 1e-3);
    // Frame 60 is delay plus duration, 1 s, so the tween is finished and killed.
    Frames(15);
    EXPECT_EQ(o->GetTransform()->LocalPosition().x, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeAddsToTheStartValue) {
    SceneObject* o = SceneObject::Create("o");
    o->GetTransform()->SetLocalPosition({0, 100, 0});
    // With SetRelative the given value is an offset: 100 + 50 = 150. For the scale, which starts
    // at 1 on each axis, (0.5, -0.5, 0) gives (1.5, 0.5, 1).
    Tweens::LocalMoveY(o->GetTransform(), 50, 0.5f).SetRelative();
    Tweens::Scale(o->GetTransform(), Vector3{0.5f, -0.5f, 0}, 0.5f).SetRelative();
    Frames(30);
    EXPECT_EQ(o->GetTransform()->LocalPosition().y, 150.0f);
    EXPECT_EQ(o->GetTransform()->LocalScale(), Vector3(1.5f, 0.5f, 1));
}

TEST_F(TweenTest, KillWithoutCompleteStopsWhereItIsAndWithCompleteJumpsToTheEnd) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    int aDone = 0, bDone = 0;
    Tween ta = Tweens::LocalMoveX(a->GetTransform(), 10, 1).OnComplete([&] { ++aDone; });
    // Three loops, so that completing by force has to skip the remaining loops as well as the rest
    // of the current one.
    Tween tb = Tweens::LocalMoveX(b->GetTransform(), 10, 1).SetLoops(3).OnComplete([&] { ++bDone; });
    Frames(30);
    float aAt = a->GetTransform()->LocalPosition().x;
    ta.Kill();
    // Completion happens inside the call: the end value, the loop count of 3 and the single
    // callback are all checked before another frame runs.
    tb.Kill(true);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(b->GetTransform()->LocalPosition().x, 10.0f);
    EXPECT_EQ(tb.CompletedLoops(), 3);
    // Long enough for `ta` to have reached its end had it lived, so an unchanged position shows
    // that it really stopped.
    Frames(60);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(a->GetTransform()->LocalPosition().x, aAt);
    EXPECT_EQ(bDone, 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(TweenManager::Count(), 0);
    ta.Restart();  // a killed tween stays killed
    Frames(5);
    EXPECT_EQ(a->GetTransform()->LocalPosition().x, aAt);

    // Killed before its first pass, holding a handle to itself: let go of all the same (the leak check
    // of the sanitizer build sees it otherwise).
    Tween early = Tweens::Scale(a->GetTransform(), 2, 1);
    early.OnComplete([early] {});
    early.Kill();
    // The killed tween must be dropped without applying anything, so the scale stays at 1.
    Frames(1);
    EXPECT_EQ(a->GetTransform()->LocalScale(), Vector3(1, 1, 1));
}

// A lookup by object covers tweens aimed at the object itself and at its components, here the
// Transform and the Gauge, but not those on its children. A lookup by component finds that
// component's own tweens.
TEST_F(TweenTest, KillingAnObjectsTweensCoversItsComponentsOnly) {
    SceneObject* o = SceneObject::Create("o");
    SceneObject* child = SceneObject::Create("child", o);
    SceneObject* other = SceneObject::Create("other");
    auto* g = o->AddComponent<Gauge>();
    int completed = 0;
    Tweens::Scale(o->GetTransform(), 2, 1).OnComplete([&] { ++completed; });
    Tweens::To([g] { return g->value; }, [g](float v) { g->value = v; }, 1, 1, g).OnComplete([&] {
        ++completed;
    });
    Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1, o).SetId("own");
    Tween onChild = Tweens::Scale(child->GetTransform(), 2, 1);
    Tween onOther = Tweens::Scale(other->GetTransform(), 2, 1);
    EXPECT_EQ(TweenManager::TweensOf(o).size(), 3u);
    EXPECT_EQ(TweenManager::TweensOf(g).size(), 1u);
    ASSERT_EQ(TweenManager::TweensOf(o, "own").size(), 1u);
    EXPECT_EQ(TweenManager::TweensOf(o, "own")[0].Target(), o);
    Frames(10);
    // Returns how many tweens it killed. No completion is asked for, so `completed` must stay 0.
    EXPECT_EQ(TweenManager::Kill(o), 3);
    // 70 frames in total take the two surviving tweens past their 1 s. Their handles must still
    // report completion afterwards.
    Frames(60);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(TweenManager::TweensOf(o).empty());
    EXPECT_TRUE(onChild.IsComplete());
    EXPECT_TRUE(onOther.IsComplete());
}

TEST_F(TweenTest, PausePlayByTargetAndRestartAKeptTween) {
    SceneObject* o = SceneObject::Create("o");
    // Turning auto-kill off keeps the finished tween in the manager, which is what makes the
    // Restart below possible.
    Tween t = Tweens::LocalMoveX(o->GetTransform(), 10, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    Frames(15);
    // Paused through the object but resumed below through its Transform; both must reach the same
    // tween.
    EXPECT_EQ(TweenManager::Pause(o), 1);
    EXPECT_FALSE(t.IsPlaying());
    float at = o->GetTransform()->LocalPosition().x;
    Frames(30);
    EXPECT_EQ(o->GetTransform()->LocalPosition().x, at);
    TweenManager::Play(o->GetTransform());
    // 15 frames before the pause and 15 after make up the 0.5 s, so paused frames must not count
    // as elapsed time.
    Frames(15);
    EXPECT_EQ(o->GetTransform()->LocalPosition().x, 10.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // kept
    EXPECT_EQ(TweenManager::Count(), 1);
    // Restart puts the start value back at once, without waiting for a pass.
    t.Restart();
    EXPECT_EQ(o->GetTransform()->LocalPosition().x, 0.0f);
    Frames(30);
    EXPECT_EQ(o->GetTransform()->LocalPosition().x, 10.0f);
}

TEST_F(TweenTest, DestroyedTargetIsKilledSilently) {
    SceneObject* o = SceneObject::Create("o");
    int calls = 0;
    Tween t = Tweens::Scale(o->GetTransform(), 2, 0.5f)
                  .OnUpdate([&] { ++calls; })
                  .OnComplete([&] { ++calls; })
                  .SetDelay(0.2f);
    // Still inside the 0.2 s delay, which lasts 12 frames, so neither callback can have run before
    // the object is destroyed.
    Frames(2);
    SceneObject::Destroy(o);
    // Delay and duration together need 42 frames. A tween that outlived its target would have
    // called back by now.
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(TweenManager::Count(), 0);
}

TEST_F(TweenTest, TimeScalesAndUnscaledTime) {
    auto* g = SceneObject::Create("g")->AddComponent<Gauge>();
    // The value lives in a local float reached by pointer; `g` serves only as the target.
    auto make = [g](float* v) {
        return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1, 1, g).SetEase(Ease::Linear);
    };
    float scaled = 0, unscaled = 0, fast = 0;
    make(&scaled);
    make(&unscaled).SetUpdate(true);
    make(&fast).SetTimeScale(2);
    // After 30 frames at half speed the scaled tween has seen 0.25 s. SetUpdate(true) ignores the
    // global scale and has seen 0.5 s. The tween's own scale of 2 multiplies with the global one:
    // 0.5 * 0.5 * 2 = 0.5.
    Time::SetTimeScale(0.5f);
    Frames(30);
    EXPECT_NEAR(scaled, 0.25f, 1e-4);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4);
    EXPECT_NEAR(fast, 0.5f, 1e-4);
    Time::SetTimeScale(0);
    // At scale 0 the scaled tween stands still while the unscaled one reaches its end on frame 60.
    Frames(30);
    EXPECT_NEAR(scaled, 0.25f, 1e-4);
    EXPECT_EQ(unscaled, 1.0f);
    // The time scale is static, so it is put back rather than left at 0.
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, RotateModes) {
    // Fast takes the shorter way by shifting the start a full turn and keeping the end as given:
    // 350 counts as -10, so halfway to 10 is 0, and 0 counts as 360, so halfway to 270 is 315. The
    // final angle is compared exactly and is not wrapped, hence 360 stays 360.
    struct Case {
        RotateMode mode;
        float from, to;
        float half;  // z halfway, linear
        float end;
    } cases[] = {
        {RotateMode::Fast, 350, 10, 0, 10},             // through 0, not back round
        {RotateMode::Fast, 0, 270, 315, 270},           // the short way: from 360 down to 270
        {RotateMode::FastBeyond360, 0, 360, 180, 360},  // a full turn
        {RotateMode::LocalAxisAdd, 30, 90, 75, 120},    // adds
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.to);
        SceneObject* o = SceneObject::Create("o");
        o->GetTransform()->SetLocalEulerAngles({0, 0, c.from});
        Tweens::LocalRotate(o->GetTransform(), {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
        Frames(30);
        EXPECT_NEAR(o->GetTransform()->LocalEulerAngles().z, c.half, 1e-2);
        Frames(30);
        EXPECT_EQ(o->GetTransform()->LocalEulerAngles().z, c.end);
        SceneObject::DestroyImmediate(o);
    }
}

TEST_F(TweenTest, IncrementalEndlessRotationAddsAFullTurnEachLoop) {
    SceneObject* o = SceneObject::Create("hand");
    Tweens::LocalRotate(o->GetTransform(), {0, 0, -360}, 1, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .SetTimeScale(4);
    Frames(45);  // three loops at four times the speed
    // 45 frames at speed 4 are 3 s, three loops of -360. The angle keeps adding up to -1080
    // instead of wrapping to 0.
    EXPECT_NEAR(o->GetTransform()->LocalEulerAngles().z, -1080, 0.1);
}

TEST_F(TweenTest, ShakesAreBoundedEndOnTheStartAndRepeatWithTheSeed) {
    // Seeds first, then records the position after each of the 30 frames that fill the 0.5 s. The
    // last entry is therefore the finished state.
    auto run = [this](uint64_t seed) {
        Random::Seed(seed);
        SceneObject* o = SceneObject::Create("o");
        o->GetTransform()->SetLocalPosition({5, 5, 1});
        Tweens::ShakePosition(o->GetTransform(), 0.5f, Vector3{2, 1, 0}, 10, 90);
        std::vector<Vector3> path;
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            path.push_back(o->GetTransform()->LocalPosition());
        }
        SceneObject::DestroyImmediate(o);
        return path;
    };
    auto a = run(7);
    bool moved = false;
    // The strength bounds each axis separately: up to 2 in x, up to 1 in y, and 0 in z, which must
    // not move at all. `moved` guards against a shake that passes by standing still.
    for (auto& p : a) {
        EXPECT_LE(std::abs(p.x - 5), 2.0f + 1e-4);
        EXPECT_LE(std::abs(p.y - 5), 1.0f + 1e-4);
        EXPECT_EQ(p.z, 1.0f);
        moved |= p.x != 5;
    }
    EXPECT_TRUE(moved);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.back(), Vector3(5, 5, 1));
    // The same seed must give the same path to the last bit; a different seed must not.
    EXPECT_EQ(run(7), a);
    EXPECT_NE(run(8), a);

    SceneObject* s = SceneObject::Create("s");
    Tweens::ShakeScale(s->GetTransform(), 0.11f, 0.2f, 2, 0);
    // Two frames are about 0.033 s of 0.11 s, so the shake is under way. The ten frames after that
    // run well past its end, where the scale must be exactly 1 again.
    Frames(2);
    Vector3 mid = s->GetTransform()->LocalScale();
    EXPECT_NE(mid.x, 1.0f);
    EXPECT_EQ(mid.x, mid.y);  // a single strength shakes the scale uniformly
    Frames(10);
    EXPECT_EQ(s->GetTransform()->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, CallbacksMayChainNewTweensOnTheSameTarget) {
    SceneObject* o = SceneObject::Create("o");
    Transform* t = o->GetTransform();
    bool done = false;
    Tweens::Scale(t, 0.8f, 0.05f).SetEase(Ease::InCubic).OnComplete([t, &done] {
        // Kill runs from inside the completion callback of a tween on this same target, and the
        // captures are read again right after it. The callback therefore has to stay alive until
        // it returns.
        TweenManager::Kill(t);
        Tweens::Scale(t, 1.3f, 0.1f).SetEase(Ease::OutCubic).OnComplete([&done] { done = true; });
    });
    // 0.05 s is three frames. The chained tween already exists at this point but must not have
    // moved the scale off 0.8 yet.
    Frames(3);
    EXPECT_EQ(t->LocalScale().x, 0.8f);
    // The second tween needs six frames for its 0.1 s; the seventh is spare.
    Frames(7);
    EXPECT_TRUE(done);
    EXPECT_EQ(t->LocalScale().x, 1.3f);
}

TEST_F(TweenTest, BadInputGivesAnEmptyHandleAndAnError) {
    Tween t = Tweens::Move(nullptr, {1, 1, 1}, 1);
    EXPECT_FALSE(t);
    // The chain calls and Kill on an empty handle must do nothing, so callers can chain without
    // checking the factory's result first.
    t.SetEase(Ease::Linear).SetLoops(2).OnComplete([] {});
    t.Kill(true);
    // A missing getter is refused in the same way as a missing target.
    EXPECT_FALSE(Tweens::To(
        std::function<float()>{}, [](float) {}, 1, 1));
    EXPECT_TRUE(h.Logs().Contains("Tweens::Move: no target"));
    EXPECT_EQ(TweenManager::Count(), 0);
}

}  // namespace
