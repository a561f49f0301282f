// What callers rely on when things happen in the middle of a frame: routines started from a hook, objects
// moved under inactive parents, routines stopped by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/net/Url.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// Notes the frame number at its start and after each of its two waits, so a caller can tell how
// many frames each wait took. The vector must outlive the routine, which holds only a pointer to
// it.
Routine OneFrameLater(std::vector<int64_t>* frames) {
    frames->push_back(Time::FrameCount());
    co_await NextFrame();
    frames->push_back(Time::FrameCount());
    co_await Wait(0);
    frames->push_back(Time::FrameCount());
}

// Never ends by itself, so a counter that stands still shows that the routine was stopped from
// outside. It counts once before its first wait.
Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

// Starts a routine from its first Update, as a tap handler or a per-frame check does.
class StartsInUpdate : public Component {
public:
    std::vector<int64_t> frames;
    void Update(float) override {
        // The flag limits this to one routine; without it each Update would start another and mix
        // its frame numbers into the same vector.
        if (!started_) StartRoutine(OneFrameLater(&frames));
        started_ = true;
    }

private:
    bool started_ = false;
};

class Watch : public Component {
public:
    std::vector<std::string>* out = nullptr;
    void OnEnable() override {
        // The pointer is set after AddComponent has returned, so the enable caused by adding the
        // component to an active object finds null and goes unrecorded.
        if (out) out->push_back(Owner()->Name() + ":enable");
    }
    void OnDisable() override {
        if (out) out->push_back(Owner()->Name() + ":disable");
    }
};

class Host : public Component {};

class MidFrameTest : public ::testing::Test {
protected:
    std::vector<std::string> out;  // outlives the harness's teardown, which disables what is left
    test::Harness h;
};

}  // namespace

TEST_F(MidFrameTest, ARoutineStartedInUpdateResumesInTheNextFramesAndNotLaterInTheSame) {
    auto* c = SceneObject::Create("starter")->AddComponent<StartsInUpdate>();
    h.Frames(4);
    // Stops the test before the indexing below if the routine did not get through both waits. Four
    // frames leave one to spare.
    ASSERT_EQ(c->frames.size(), 3u);
    EXPECT_EQ(c->frames[1], c->frames[0] + 1) << "NextFrame from Update";
    EXPECT_EQ(c->frames[2], c->frames[0] + 2) << "Wait(0) means the next frame";
}

TEST_F(MidFrameTest, MovingAnActiveObjectUnderAnInactiveParentDisablesItAndEndsItsRoutines) {
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    SceneObject* mover = SceneObject::Create("mover");
    mover->AddComponent<Watch>()->out = &out;
    int ticks = 0;
    // The first tick happens inside StartRoutine and the two frames add one each, so the count
    // stands at 3 before the move.
    mover->AddComponent<Host>()->StartRoutine(Forever(&ticks));
    h.Frames(2);
    int before = ticks;

    // The mover's own active flag is untouched; only its new parent makes it inactive. That is
    // enough to send OnDisable and to end the routine.
    mover->SetParent(hidden);
    EXPECT_FALSE(mover->ActiveInHierarchy());
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), "mover:disable");
    h.Frames(3);
    EXPECT_EQ(ticks, before) << "its routine ended with the deactivation";

    mover->SetParent(nullptr);
    EXPECT_TRUE(mover->ActiveInHierarchy());
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), "mover:enable");
    h.Frames(3);
    EXPECT_EQ(ticks, before) << "a routine does not come back with the object";
}

TEST_F(MidFrameTest, StoppingANamedRoutineLeavesSameNamedRoutinesOfOtherComponents) {
    int a = 0, b = 0, c = 0;
    SceneObject* obj = SceneObject::Create("two");
    auto* first = obj->AddComponent<Host>();
    auto* second = obj->AddComponent<Host>();
    auto* elsewhere = SceneObject::Create("other")->AddComponent<Host>();
    first->StartRoutine(Forever(&a), "tick");
    second->StartRoutine(Forever(&b), "tick");
    elsewhere->StartRoutine(Forever(&c), "tick");
    // Two components on one object and one on another use the same name, so the stop has to match
    // the component as well as the name.
    first->StopRoutine("tick");
    h.Frames(3);
    // The stopped routine keeps the tick it made when started. The others add one in each of three
    // frames: 1 + 3 = 4.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, 4);
}

TEST(UrlDecodeTest, EscapesOfEitherCaseAndMalformedOnesKeptAsWritten) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"a%2fb", "a/b"}, {"a%2Fb", "a/b"}, {"%e4%b8%ad", "中"}, {"%E4%B8%AD", "中"}, {"100%", "100%"},
        {"%2", "%2"},     {"%zz", "%zz"},   {"a+b", "a b"},      {"%41%42", "AB"},    {"x%2f", "x/"},
    };
    // The inputs cover hex digits in both cases, a character spread over three escaped bytes, an
    // escape at the very end, and escapes that are cut short or not hex, which stay as they are.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Url::Decode(c.in, true), c.out);
    }
    // The second argument decides whether a plus sign stands for a space; with false it is kept.
    EXPECT_EQ(Url::Decode("a+b", false), "a+b");
}
