// The UI keeps lists over the scene tree between frames (root canvases, layout controllers, the canvas
// groups above a selectable). These tests change the tree in every way that matters and check that the
// next use sees the change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "tests/engine_ui/UiTestUtil.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

// Names in the order the canvas list holds them, so a comparison checks order as well as
// membership.
std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (Canvas* c : Canvas::RootCanvases()) names.push_back(c->Owner()->Name());
    return names;
}

TEST(UiTreeCache, RootCanvasesFollowTheTree) {
    test::Harness h;
    SceneObject* a = MakeCanvas("A");
    SceneObject* b = MakeCanvas("B");
    // Has no canvas yet, so it must stay off the list until a later step adds one.
    SceneObject* plain = SceneObject::CreateUI("Plain");
    // Reads the list before any change, so that the steps below test an already used list and not
    // its first build.
    ASSERT_EQ(RootNames(), (std::vector<std::string>{"A", "B"}));

    // One change to the tree, and the root canvases expected straight after it.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> roots;
    };
    // The steps build on one another, so their order matters. B comes back behind A after being
    // disabled or nested, and moves ahead only when its sibling order changes. Destroy takes A's
    // canvas off the list at once, and the end of the frame must not bring it back. Plain joins
    // last because it is the last sibling.
    const Step steps[] = {
        {"A deactivated", [&] { a->SetActive(false); }, {"B"}},
        {"A activated", [&] { a->SetActive(true); }, {"A", "B"}},
        {"B's canvas disabled", [&] { b->GetComponent<Canvas>()->SetEnabled(false); }, {"A"}},
        {"B's canvas enabled", [&] { b->GetComponent<Canvas>()->SetEnabled(true); }, {"A", "B"}},
        {"B nested under A", [&] { b->SetParent(a); }, {"A"}},
        {"B a root again", [&] { b->SetParent(nullptr); }, {"A", "B"}},
        {"B moved first", [&] { b->SetAsFirstSibling(); }, {"B", "A"}},
        {"a canvas added", [&] { plain->AddComponent<Canvas>(); }, {"B", "A", "Plain"}},
        {"A's canvas being destroyed",
         [&] { SceneObject::Destroy(a->GetComponent<Canvas>()); },
         {"B", "Plain"}},
        {"the frame ends", [&] { h.Step(); }, {"B", "Plain"}},
        {"B destroyed at once", [&] { SceneObject::DestroyImmediate(b); }, {"Plain"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        // Read right after the change, with no frame between: the list has to be correct at the
        // next use, not at the next frame.
        EXPECT_EQ(RootNames(), s.roots);
    }
}

// A vertical group over two 100×50 children in a 400×600 panel, placed from the top left.
class LayoutCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = MakeCanvas("Canvas");
        outside = SceneObject::CreateUI("Outside");  // no canvas: never laid out
    }
    // Plain pointers into the scene, which owns the objects. The group is null while the panel has
    // none.
    struct Panel {
        SceneObject* panel;
        VerticalLayoutGroup* group;
        SceneObject* first;
        SceneObject* second;
    };
    // Both children start at the panel's centre, (0, 0), so a panel that has not been laid out can
    // be told from one that has.
    Panel MakePanel(SceneObject* parent, bool withGroup = true) {
        Panel p{};
        p.panel = MakeRect("Panel", parent, {0, 0}, {400, 600});
        if (withGroup) p.group = AddGroup(p.panel);
        p.first = MakeRect("First", p.panel, {}, {100, 50});
        p.second = MakeRect("Second", p.panel, {}, {100, 50});
        return p;
    }
    // Without forced expansion or spacing the children stack from the top: in a panel 600 high,
    // 50-high rows have their centres at 275, 225 and 175.
    static VerticalLayoutGroup* AddGroup(SceneObject* o) {
        auto* g = o->AddComponent<VerticalLayoutGroup>();
        g->childForceExpandWidth = g->childForceExpandHeight = false;
        return g;
    }
    static Vector2 Centre(SceneObject* o) { return o->GetRectTransform()->LocalPosition().XY(); }
    // Adds the object's name to a failure, as one test checks several children with the same
    // expected x.
    static void ExpectAt(SceneObject* o, Vector2 expected) {
        EXPECT_NEAR(Centre(o).x, expected.x, 0.01f) << o->Name();
        EXPECT_NEAR(Centre(o).y, expected.y, 0.01f) << o->Name();
    }

    test::Harness h;
    SceneObject* canvas = nullptr;
    SceneObject* outside = nullptr;
};

// A group that did not take part in a frame's layout (no group yet, disabled, inactive, outside every
// canvas) is laid out by the frame after it joins.
TEST_F(LayoutCacheTest, AGroupJoiningTheTreeIsLaidOutNextFrame) {
    // What keeps the group out of the first frame's layout, and what lets it in afterwards.
    struct Case {
        const char* what;
        bool withGroup;
        std::function<void(Panel&)> hold;
        std::function<void(Panel&)> release;
    };
    // The panel moves pass false to SetParent, which keeps its local placement, so the same
    // centres are expected under either parent. The first case has no group to hold back, and its
    // release fills in the missing pointer.
    const Case cases[] = {
        {"group added later", false, [](Panel&) {}, [](Panel& p) { p.group = AddGroup(p.panel); }},
        {"group enabled later", true, [](Panel& p) { p.group->SetEnabled(false); },
         [](Panel& p) { p.group->SetEnabled(true); }},
        {"panel activated later", true, [](Panel& p) { p.panel->SetActive(false); },
         [](Panel& p) { p.panel->SetActive(true); }},
        {"panel moved under the canvas", true, [&](Panel& p) { p.panel->SetParent(outside, false); },
         [&](Panel& p) { p.panel->SetParent(canvas, false); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Panel p = MakePanel(canvas, k.withGroup);
        // Comes before the first frame, so the group has not been laid out even once when that
        // frame runs.
        k.hold(p);
        h.Step();
        ExpectAt(p.second, {0, 0});  // not laid out yet
        k.release(p);
        // Nothing asks for a rebuild. The frame itself has to notice that the group has joined.
        h.Step();
        ExpectAt(p.first, {-150, 275});
        ExpectAt(p.second, {-150, 225});
        // Removes the panel so that the next case starts with a canvas that holds no other group.
        SceneObject::DestroyImmediate(p.panel);
    }
}

TEST_F(LayoutCacheTest, ChildrenJoiningOrLeavingAGroupAreLaidOutNextFrame) {
    Panel p = MakePanel(canvas);
    h.Step();
    ExpectAt(p.second, {-150, 225});

    // The inactive child gives up its row, and Second moves up from 225 to 275.
    p.first->SetActive(false);
    h.Step();
    ExpectAt(p.second, {-150, 275});

    p.first->SetActive(true);
    // Two changes in one frame, a child returning and a new one put first, so all three rows have
    // to be worked out again.
    SceneObject* third = MakeRect("Third", p.panel, {}, {100, 50});
    third->SetAsFirstSibling();
    h.Step();
    ExpectAt(third, {-150, 275});
    ExpectAt(p.first, {-150, 225});
    ExpectAt(p.second, {-150, 175});

    // A nested group under a child is laid out too, after its parent placed it.
    Panel inner = MakePanel(p.second);
    h.Step();
    // The expected centre is local to the inner panel, so it is the same as for an outer one,
    // wherever the outer group has put Second.
    ExpectAt(inner.second, {-150, 225});
}

// Whether a button takes input follows its canvas groups, whether the change is to the tree (a group
// added, moved, disabled) or only to a group's flags.
TEST(UiTreeCache, SelectableFollowsItsCanvasGroups) {
    test::Harness h;
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* grand = MakeRect("Grand", canvas, {}, {500, 500});
    SceneObject* parent = MakeRect("Parent", grand, {}, {400, 400});
    SceneObject* button = uitest::MakeImage("Button", parent, {}, {100, 100});
    auto* selectable = button->AddComponent<Button>();
    // Filled in by the steps that add the groups. The later steps capture these variables by
    // reference and so depend on the earlier ones having run.
    CanvasGroup* grandGroup = nullptr;
    CanvasGroup* parentGroup = nullptr;

    // One change, and whether the button should take input after it.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool interactable;
    };
    // Each step starts from the state the one before left. A disabled group does not count even
    // with its flag at false. While the grandparent blocks, the parent's ignoreParentGroups
    // decides whether that reaches the button. After the move back the grandparent blocks again,
    // and destroying its group leaves the parent's, which allows input.
    const Step steps[] = {
        {"no groups", [] {}, true},
        {"blocking group added to the grandparent",
         [&] {
             grandGroup = grand->AddComponent<CanvasGroup>();
             grandGroup->interactable = false;
         },
         false},
        {"grandparent group allows", [&] { grandGroup->interactable = true; }, true},
        {"blocking group added to the parent",
         [&] {
             parentGroup = parent->AddComponent<CanvasGroup>();
             parentGroup->interactable = false;
         },
         false},
        {"parent group disabled", [&] { parentGroup->SetEnabled(false); }, true},
        {"parent group enabled and allowing, grandparent blocking",
         [&] {
             parentGroup->SetEnabled(true);
             parentGroup->interactable = true;
             grandGroup->interactable = false;
         },
         false},
        {"parent group ignores its parents", [&] { parentGroup->ignoreParentGroups = true; }, true},
        {"parent group listens again", [&] { parentGroup->ignoreParentGroups = false; }, false},
        {"button moved out of the groups", [&] { button->SetParent(canvas, false); }, true},
        {"button moved back", [&] { button->SetParent(parent, false); }, false},
        {"grandparent group destroyed", [&] { SceneObject::DestroyImmediate(grandGroup); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        // Asked before the frame runs, so the answer must not depend on a per-frame update.
        EXPECT_EQ(selectable->IsInteractable(), s.interactable);
        // Looks at the groups alone. It agrees with the line above because the button's own flag
        // is not changed in this test.
        EXPECT_EQ(CanvasGroup::AllowsInteraction(button), s.interactable);
        h.Step();
        // The selection state is checked after a frame, unlike the two answers above. It must be
        // Disabled exactly when input is refused, and must leave that state again once input is
        // allowed.
        EXPECT_EQ(selectable->CurrentSelectionState() == SelectionState::Disabled, !s.interactable);
    }
}

}  // namespace
