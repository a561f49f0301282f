/*
 * Checks which hooks a component receives, in what order, and when in a frame. Tests build
 * SceneObjects, attach Probes that write tagged entries into one shared journal, advance frames
 * through the harness and compare what was written. A file-level pointer ties the probes to the
 * running fixture's log, and without it they record nothing. Take() hands over the entries so far
 * and empties the log, so a test calls it after set-up to drop the hooks that set-up caused and
 * then compares only what the step under test adds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;

// Records every hook it receives as "<tag>.<Hook>".
class Probe : public Component {
public:
    std::string tag = "p";
    int order = 0;
    int ExecutionOrder() const override { return order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override { Note("Update"); }
    void LateUpdate(float) override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }

private:
    // Does nothing while no fixture is attached, so hooks that fire outside a test body are
    // dropped instead of going through a null pointer.
    void Note(const char* hook) {
        if (journal) journal->push_back(tag + "." + hook);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    // Must run before the members are destroyed. The log is declared after the harness and so goes
    // first; a probe disabled by the harness's teardown would otherwise write into a destroyed
    // vector.
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    test::Harness h;
    std::vector<std::string> log;
};

// Returns a probe whose tag and order are already in place when its first hook is recorded.
// Switching the object off and on also sends OnDisable and OnEnable to probes already on it, so
// callers clear the log before they compare.
Probe* AddProbe(SceneObject* o, std::string tag, int order = 0) {
    // The fields are set before the hooks run only when the object is inactive; add, then configure.
    bool was = o->ActiveSelf();
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>();
    p->tag = std::move(tag);
    p->order = order;
    // Restores the earlier state instead of forcing true, so an object that was inactive stays so
    // and its probe has not woken yet.
    o->SetActive(was);
    return p;
}

}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableRunInsideActivationAndStartWaitsForTheNextFrame) {
    SceneObject* o = SceneObject::Create("o");
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty()) << "an inactive object wakes nothing";
    o->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    // Start belongs to the first frame after activation and comes before that frame's Update, not
    // inside SetActive.
    h.Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnDisable", "p.OnEnable"})) << "Awake and Start only once";
    // OnDisable is sent by this call. The frame that follows adds nothing, so the log holds that
    // single entry.
    p->SetEnabled(false);
    h.Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnDisable"})) << "a disabled component gets no Update";
}

TEST_F(LifecycleTest, StartWaitsUntilEnabledWhenDisabledBeforeItsFirstFrame) {
    SceneObject* o = SceneObject::Create("o");
    auto* p = o->AddComponent<Probe>();
    p->SetEnabled(false);
    h.Frames(2);
    // Drops Awake, OnEnable and OnDisable from the set-up. Start must still be pending, because
    // both frames passed while the component was disabled.
    Take();
    p->SetEnabled(true);
    h.Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, PassesRunByExecutionOrderThenDepthFirst) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* a1 = SceneObject::Create("a1", a);
    SceneObject* b = SceneObject::Create("b");
    AddProbe(b, "b", 0);
    AddProbe(a1, "a1", 0);
    AddProbe(a, "a", 0);
    // The probes are attached in an order that differs from the expected one, so the result cannot
    // come from the order of adding. -5 runs first, then the three of order 0 by tree position (a,
    // its child a1, then b), then 100.
    AddProbe(b, "late", 100);
    AddProbe(a1, "early", -5);
    Take();
    h.Frames(1);
    std::vector<std::string> starts;
    for (auto& s : Take())
        if (s.ends_with(".Start")) starts.push_back(s);
    EXPECT_EQ(starts,
              (std::vector<std::string>{"early.Start", "a.Start", "a1.Start", "b.Start", "late.Start"}));
}

TEST_F(LifecycleTest, ChildActivationFollowsTheParent) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    AddProbe(child, "c");
    Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable"}));
    // Switching the child off under an inactive parent sends no hook, since it was already
    // inactive in the hierarchy. It does clear the child's own flag, and that flag keeps it asleep
    // when the parent returns.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty()) << "a child inactive by itself stays asleep";
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadEmpty) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root);
    AddProbe(child, "c");
    // Ref is used here because a raw pointer cannot tell that its object is gone; after the
    // destruction these two must test false.
    Ref<SceneObject> rootRef = root;
    Ref<Probe> probeRef = child->GetComponent<Probe>();
    h.Frames(1);
    Take();
    SceneObject::Destroy(root);
    EXPECT_TRUE(rootRef) << "still there until the end of the frame";
    // The raw pointer may still be used here, since Destroy only marks the object until the frame
    // ends.
    EXPECT_EQ(root->FindChild("child"), child);
    h.Frames(1);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(probeRef);
    auto got = Take();
    // Guards the size() - 2 below, which would wrap around on a shorter log. Only the last two
    // entries are compared, because the child may still receive its normal hooks in its last
    // frame.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[got.size() - 2], "c.OnDisable");
    EXPECT_EQ(got.back(), "c.OnDestroy");
    EXPECT_EQ(SceneObject::Find("root"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentDuringUpdateIsSafe) {
    // One component destroys the other object immediately mid-pass; memory must outlive the pass.
    struct Killer : Component {
        Ref<SceneObject> victim;
        void Update(float) override {
            if (victim) SceneObject::DestroyImmediate(victim.Get());
        }
    };
    // Both objects have components of order 0 and a is created first, so the killer's Update comes
    // before b's probe in the same pass. The probe is then destroyed while the pass still has it
    // ahead.
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    AddProbe(b, "b");
    a->AddComponent<Killer>()->victim = b;
    // The later frames run the killer again with its Ref empty, so the check in Update skips the
    // second destruction.
    h.Frames(3);
    EXPECT_EQ(SceneObject::Find("b"), nullptr);
}

TEST_F(LifecycleTest, PauseIsBroadcastToActiveComponents) {
    SceneObject* o = SceneObject::Create("o");
    AddProbe(o, "p");
    SceneObject* off = SceneObject::Create("off");
    AddProbe(off, "off");
    off->SetActive(false);
    // Drops the set-up hooks, among them the OnDisable of the second object, so that only the
    // broadcast remains to compare.
    Take();
    h.Pause();
    h.Resume();
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.Pause", "p.Resume"}));
}

TEST_F(LifecycleTest, FindWorksByPathAndSiblingOrderIsKept) {
    SceneObject* root = SceneObject::Create("Canvas");
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject* b = SceneObject::Create("B", root);
    SceneObject* deep = SceneObject::Create("Deep", b);
    deep->SetActive(false);
    EXPECT_EQ(root->FindChild("B/Deep"), deep) << "inactive children are found by path";
    EXPECT_EQ(SceneObject::Find("Deep"), nullptr) << "the global find sees active objects only";
    EXPECT_EQ(a->SiblingIndex(), 0);
    a->SetAsLastSibling();
    EXPECT_EQ(root->Child(0), b);
    EXPECT_EQ(root->Child(1), a);
    // A null parent makes the object a root. It leaves the old parent's child list, and the global
    // find still reaches it by its plain name.
    b->SetParent(nullptr);
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(SceneObject::Find("B"), b);
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    struct Bad : Component {
        void Update(float) override { throw std::runtime_error("boom"); }
    };
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<Bad>();
    // The probe sits on the same object behind the throwing component, so its Update shows that
    // one failure ends neither the pass nor the object's other components.
    AddProbe(o, "p");
    h.Frames(1);
    EXPECT_TRUE(h.Logs().Contains("boom"));
    auto got = Take();
    EXPECT_NE(std::find(got.begin(), got.end(), "p.Update"), got.end());
}

TEST_F(LifecycleTest, AHookThrowingSomethingElseThanAnExceptionLeavesLaterFramesWhole) {
    AddProbe(SceneObject::Create("o"), "p");
    h.Frames(1);
    // An int is not a std::exception, so it is not logged like the failure above but passes out of
    // Broadcast to the caller, cutting the walk short.
    EXPECT_THROW(Lifecycle::Instance().Broadcast([](Component&) { throw 42; }), int);
    Take();
    // Added after the interrupted broadcast: its Update arrives only if the list of components to
    // run is still renewed when objects are added.
    AddProbe(SceneObject::Create("late"), "late");
    h.Frames(2);
    auto got = Take();
    EXPECT_NE(std::find(got.begin(), got.end(), "late.Update"), got.end()) << "the frame order is rebuilt";
}

TEST_F(LifecycleTest, WorldPositionsComposeThroughParents) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    parent->GetTransform()->SetLocalScale(2.0f);
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    SceneObject* child = SceneObject::Create("child", parent);
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    // The local point (1, 0, 0) is scaled by 2 to (2, 0, 0), turned by 90 degrees about z to (0,
    // 2, 0), then moved by the parent's (10, 0, 0) to (10, 2, 0).
    Vector3 w = child->GetTransform()->Position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    // Setting a world position has to undo the parent's transform. Here the local position becomes
    // (0, 5, 0): doubled it is (0, 10, 0), turned it is (-10, 0, 0), and the parent's offset
    // brings it to zero.
    child->GetTransform()->SetPosition({0, 0, 0});
    Vector3 back = child->GetTransform()->Position();
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // Keeping the world position across a reparent.
    child->SetParent(nullptr);
    EXPECT_NEAR(child->GetTransform()->LocalPosition().x, 0, 1e-4);
}
