#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/world/Animator.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/World.h"
#include "tests/support/Harness.h"

namespace {

// Records the clip events it receives; "show_end" may jump to another state.
class EventProbe : public engine::Component, public engine::AnimationEventReceiver {
public:
    bool OnAnimationEvent(const engine::AnimationEvent& e) override {
        seen.push_back(e.state + ":" + e.functionName);
        if (e.functionName == "show_end" && !jumpTo.empty()) GetComponent<engine::Animator>()->Play(jumpTo);
        return e.functionName != "unhandled";
    }
    std::vector<std::string> seen;
    std::string jumpTo;
};

engine::SceneObject* MakeWorker() {
    // A worker station's animator: show plays once and calls show_end at its end; sleep loops; the
    // trigger "begin" and the bool "recall" lead elsewhere.
    auto tmpl = engine::Template::FromJson("test/Worker", nlohmann::json::parse(R"({
        "name": "FloorWorker01",
        "components": [{"type": "Animator", "defaultState": "idle",
            "bools": {"recall": false}, "ints": {"type": 0}, "triggers": ["begin"],
            "states": [
                {"name": "idle", "duration": 1, "loop": true, "events": [{"time": 0, "function": "tick"}]},
                {"name": "on_station_worker_show 0", "duration": 0.5,
                 "events": [{"time": 0.25, "function": "half"}, {"time": 0.5, "function": "show_end"}]},
                {"name": "on_station_worker_recall", "duration": 0.5, "events": [{"time": 0.5, "function": "show_end"}]},
                {"name": "pop", "duration": 0.2}],
            "transitions": [
                {"from": "Any", "to": "pop", "conditions": [{"parameter": "begin"}]},
                {"from": "pop", "to": "idle", "hasExitTime": true, "exitTime": 1},
                {"from": "idle", "to": "on_station_worker_recall", "conditions": [{"parameter": "recall", "mode": "If"}]}]
        }]})"));
    engine::SceneObject* o = tmpl->Instantiate();
    o->AddComponent<EventProbe>();
    return o;
}

TEST(AnimatorTest, ClipEventsCallTheObjectsReceiversAtTheirTime) {
    test::Harness h;
    engine::SceneObject* o = MakeWorker();
    auto* anim = o->GetComponent<engine::Animator>();
    auto* probe = o->GetComponent<EventProbe>();
    EXPECT_TRUE(anim->IsInState("idle"));

    anim->Play("on_station_worker_show 0");
    h.Step(0.2);
    EXPECT_TRUE(probe->seen.empty());
    h.Step(0.1);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"on_station_worker_show 0:half"}));
    h.Step(0.5);
    ASSERT_FALSE(probe->seen.empty());
    EXPECT_EQ(probe->seen.back(), "on_station_worker_show 0:show_end");
    EXPECT_EQ(probe->seen.size(), 2u);  // a state that does not loop fires its events once
    EXPECT_FLOAT_EQ(anim->GetCurrentState().normalizedTime, 1.0f);

    // Speed: three times as fast; a disabled animator stands still.
    probe->seen.clear();
    anim->speed = 3;
    anim->Play("on_station_worker_show 0");
    anim->SetEnabled(false);
    h.Step(1.0);
    EXPECT_TRUE(probe->seen.empty());
    anim->SetEnabled(true);
    h.Frames(10);  // 10/60 s × 3 = 0.5 s
    EXPECT_EQ(probe->seen.size(), 2u);

    // A handler may change the state; the events of the old state stop there.
    probe->seen.clear();
    anim->speed = 1;
    probe->jumpTo = "idle";
    anim->Play("on_station_worker_show 0", 0.9f);
    h.Step(0.1);
    EXPECT_TRUE(anim->IsInState("idle"));
    h.Frames(1);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"on_station_worker_show 0:show_end", "idle:tick"}));

    // A looping state fires again on every pass.
    probe->seen.clear();
    anim->Advance(2.0f);
    EXPECT_EQ(probe->seen.size(), 2u);
}

TEST(AnimatorTest, TriggersBoolsAndExitTimesMoveBetweenStates) {
    test::Harness h;
    engine::SceneObject* o = MakeWorker();
    auto* anim = o->GetComponent<engine::Animator>();

    anim->SetTrigger("begin");
    h.Frames(1);
    EXPECT_TRUE(anim->IsInState("pop"));
    h.Step(0.25);  // pop lasts 0.2 s, then leaves by its exit time
    EXPECT_TRUE(anim->IsInState("idle"));
    h.Frames(5);
    EXPECT_TRUE(anim->IsInState("idle"));  // the trigger was used up

    anim->SetBool("recall", true);
    EXPECT_TRUE(anim->GetBool("recall"));
    h.Frames(1);
    EXPECT_TRUE(anim->IsInState("on_station_worker_recall"));

    // Unknown names are logged and change nothing.
    anim->SetTrigger("nope");
    anim->Play("no such state");
    EXPECT_TRUE(anim->IsInState("on_station_worker_recall"));
    EXPECT_TRUE(h.Logs().Contains("no Trigger parameter 'nope'"));
    EXPECT_TRUE(h.Logs().Contains("no state 'no such state'"));
    EXPECT_EQ(anim->ClipNames().front(), "idle");
}

TEST(SkeletonAnimationTest, CompleteFiresAtTheEndOfEachPassAndQueuedEntriesFollow) {
    test::Harness h;
    auto tmpl = engine::Template::FromJson("test/Smoke", nlohmann::json::parse(R"({
        "name": "WorkerShowSmoke",
        "components": [{"type": "SkeletonAnimation",
            "animations": [{"name": "animation", "duration": 0.5}, {"name": "idle", "duration": 0.25}]}]})"));
    auto* skel = tmpl->Instantiate()->GetComponent<engine::SkeletonAnimation>();
    std::vector<std::string> events;
    skel->Complete.AddListener([&](engine::TrackEntry& e) { events.push_back("complete " + e.animation); });
    skel->End.AddListener([&](engine::TrackEntry& e) { events.push_back("end " + e.animation); });

    auto entry = skel->SetAnimation(0, "animation", false);
    ASSERT_TRUE(entry);
    int own = 0;
    entry->Complete.AddListener([&](engine::TrackEntry&) { ++own; });
    h.Step(0.4);
    EXPECT_TRUE(events.empty());
    h.Step(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"complete animation"}));
    EXPECT_EQ(own, 1);
    h.Step(1.0);
    EXPECT_EQ(own, 1);  // once only without loop; the entry stays on its last frame
    EXPECT_EQ(skel->GetCurrent(0), entry);

    // Looping: complete on every pass; a queued entry takes over after the current pass.
    events.clear();
    skel->SetAnimation(0, "idle", true);
    skel->AddAnimation(0, "animation", false, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"end animation"}));
    h.Step(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"end animation", "complete idle", "end idle"}));
    EXPECT_EQ(skel->GetCurrent(0)->animation, "animation");

    // Time scale, and an unknown animation.
    events.clear();
    skel->timeScale = 2;
    skel->SetAnimation(0, "animation", false);
    h.Step(0.3);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "complete animation");
    EXPECT_EQ(skel->SetAnimation(0, "nothing", true), nullptr);
    EXPECT_TRUE(h.Logs().Contains("no animation 'nothing'"));
}

TEST(ParticleSystemTest, PlayStopAndClearFollowTheEmitterTiming) {
    test::Harness h;
    auto tmpl = engine::Template::FromJson("test/Coins", nlohmann::json::parse(R"({
        "name": "Coin", "components": [{"type": "ParticleSystem", "duration": 1, "loop": false,
            "playOnAwake": false, "startLifetime": 0.5, "rateOverTime": 20, "maxParticles": 50}],
        "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})"));
    engine::SceneObject* o = tmpl->Instantiate();
    auto* ps = o->GetComponent<engine::ParticleSystem>();
    auto* child = o->FindChild("Sparks")->GetComponent<engine::ParticleSystem>();
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    h.Step(0.5);
    EXPECT_GT(ps->ParticleCount(), 0);
    h.Step(1.2);  // emission ended after 1 s, the last particles died 0.5 s later
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsStopped());

    ps->Play();
    h.Step(0.3);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_GT(ps->ParticleCount(), 0);  // still dying
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsStopped());
}

}  // namespace
