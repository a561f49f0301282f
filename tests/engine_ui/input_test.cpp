/*
 * Feeds pointer and key input to the engine, runs frames and checks which objects answer and in
 * what order. A press, move or release enters through Input or the harness, the event system finds
 * what lies under the point in the UI or among the world colliders, and that object's handlers are
 * called. Recorder components write the calls into one log shared by the fixture, so a test can
 * compare the exact order across objects. Points are mostly given from the screen centre through
 * Screen, at one pixel a UI unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/World.h"
#include "tests/engine_ui/UiTestUtil.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;
using uitest::Screen;

namespace {

// Writes every pointer event it gets as "<object>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    // Has to be set before the first pointer event, because Add writes through it.
    // InputTest::Record points it at the fixture's log, which the recorder does not own.
    std::vector<std::string>* log = nullptr;
    bool cancelDrag = false;

    void Add(const char* what) { log->push_back(Name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData& e) override {
        Add("beginDrag");
        // Clearing pointerDrag inside this handler cancels the drag: no drag, drop or endDrag call
        // follows, though the release still sends up to the pressed object.
        if (cancelDrag) e.pointerDrag.Reset();
    }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("endDrag"); }
    void OnDrop(PointerEventData&) override { Add("drop"); }
};

// Refuses hits inside a screen rectangle: the tap-through hole of a blocker.
class HoleFilter : public Component, public ICanvasRaycastFilter {
public:
    // In screen pixels, the same space as the point given to IsRaycastLocationValid.
    Rect hole;
    // False refuses the hit on this object alone, so the raycast goes on to whatever lies beneath
    // it.
    bool IsRaycastLocationValid(Vector2 p, const IPointerCamera*) const override { return !hole.Contains(p); }
};

class InputTest : public ::testing::Test {
protected:
    // The event system and the input state are reached through static calls, so both are reset
    // here to keep one test's pointers out of the next. The harness is a member and already exists
    // at this point.
    void SetUp() override {
        EventSystem::Current()->Reset();
        Input::Reset();
    }

    // All recorders of a test share one log, which is what makes the order between two objects
    // visible.
    Recorder* Record(SceneObject* o) {
        auto* r = o->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    // Hits come sorted with the topmost first. An empty string stands for no hit, which the
    // off-screen case relies on.
    std::string TopAt(Vector2 p) {
        auto hits = EventSystem::Current()->RaycastUi(p);
        return hits.empty() ? "" : hits.front().gameObject->Name();
    }

    test::Harness h;
    std::vector<std::string> log;
};

TEST_F(InputTest, HitTestingOrderAndBlocking) {
    // Created first but sorted above the other canvas.
    SceneObject* top = MakeCanvas("Top", 5);
    MakeImage("Popup", top, {-200, 0}, {100, 100});

    SceneObject* c = MakeCanvas("Main", 0);
    MakeImage("Back", c, {0, 0}, {1080, 1920});
    MakeImage("Left", c, {-200, 0}, {300, 300});
    MakeImage("Overlap1", c, {200, 0}, {300, 300});
    MakeImage("Overlap2", c, {250, 0}, {300, 300});
    MakeImage("NoTarget", c, {0, 500}, {200, 200})->GetComponent<Image>()->SetRaycastTarget(false);
    MakeImage("Hidden", c, {-300, 500}, {200, 200})->SetActive(false);
    MakeImage("Disabled", c, {300, 500}, {200, 200})->GetComponent<Image>()->SetEnabled(false);
    SceneObject* group = MakeRect("Group", c, {0, -500}, {400, 400});
    // The flag reaches down to Blocked, which the raycast then skips. Restored escapes it through
    // a group of its own that ignores its parents.
    group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeImage("Blocked", group, {0, 0}, {400, 400});
    SceneObject* restored = MakeImage("Restored", group, {150, 0}, {100, 100});
    restored->AddComponent<CanvasGroup>()->ignoreParentGroups = true;

    struct Case {
        Vector2 point;
        std::string top;
        int count;
    };
    // The count covers everything hit at the point, not the top object alone. At x = 220 these are
    // Overlap1 (50 to 350), Overlap2 (100 to 400) and Back, so 3. At x = 150 in the group they are
    // Restored and Back, so 2, since Blocked still does not count.
    const Case cases[] = {
        {Screen(-200, 0), "Popup", 3},       // higher sorting order wins over hierarchy order
        {Screen(220, 0), "Overlap2", 3},     // later sibling on top
        {Screen(0, 500), "Back", 1},         // not a raycast target
        {Screen(-300, 500), "Back", 1},      // inactive
        {Screen(300, 500), "Back", 1},       // disabled component
        {Screen(-100, -500), "Back", 1},     // parent group does not block raycasts
        {Screen(150, -500), "Restored", 2},  // a group ignoring its parents blocks again
        {{-10, -10}, "", 0},                 // off screen
    };
    EventSystem* es = EventSystem::Current();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.top + " at " + std::to_string(k.point.x) + "," + std::to_string(k.point.y));
        EXPECT_EQ(TopAt(k.point), k.top);
        EXPECT_EQ(es->UiCountAt(k.point), k.count);
    }
}

TEST_F(InputTest, RaycastFilterMakesATapThroughHole) {
    SceneObject* c = MakeCanvas("Main");
    auto* button = MakeImage("Button", c, {-200, 0}, {300, 300})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    SceneObject* guide = MakeCanvas("Guide", 10);
    SceneObject* blocker = MakeImage("Blocker", guide, {0, 0}, {1080, 1920});
    Vector2 hole = Screen(-200, 0);
    // The hole is 100 pixels square around the button's centre, so it spans x -250 to -150 from
    // the screen centre while the button spans -350 to -50. The button thus has parts both inside
    // and outside the hole.
    blocker->AddComponent<HoleFilter>()->hole = {hole.x - 50, hole.y - 50, 100, 100};

    h.TapAt(hole.x, hole.y);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TopAt(hole), "Button");
    Vector2 outside = Screen(-320, 0);  // on the button, outside the hole
    h.TapAt(outside.x, outside.y);
    // Still 1: the blocker has no click handler, yet it keeps this tap from the button beneath it.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TopAt(outside), "Blocker");
}

TEST_F(InputTest, DragAndDropEventOrder) {
    SceneObject* c = MakeCanvas("Main");
    Record(MakeImage("Source", c, {-300, 0}, {200, 200}));
    Record(MakeImage("Target", c, {300, 0}, {200, 200}));
    Vector2 from = Screen(-300, 0), to = Screen(300, 0);
    // Four steps of 150 pixels visit x = -150, 0, 150 and 300. The first already leaves Source
    // (-400 to -200) and passes the drag threshold, so exit, beginDrag and the first drag come
    // together. Only the last step lies on Target (200 to 400), which is entered before that
    // step's drag is sent. On release, up goes to Source, then drop to Target, then endDrag to
    // Source.
    h.DragPoints(from.x, from.y, to.x, to.y, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"Source:enter", "Source:down", "Source:exit", "Source:beginDrag",
                                             "Source:drag", "Source:drag", "Source:drag", "Target:enter",
                                             "Source:drag", "Source:up", "Target:drop", "Source:endDrag",
                                             "Target:exit"}));
}

TEST_F(InputTest, DragThresholdAndClick) {
    SceneObject* c = MakeCanvas("Main");
    Record(MakeImage("Item", c, {0, 0}, {600, 600}));
    int threshold = EventSystem::Current()->PixelDragThreshold();
    // Integer division: 1920 / 50 is 38, not 38.4. The steps below of 37 and 38 pixels sit on
    // either side of the limit.
    EXPECT_EQ(threshold, 1920 / 50);
    Vector2 p = Screen(0, 0);

    // Each of these helpers pushes one event and runs one frame, so that press, move and release
    // are handled in separate frames.
    auto press = [&] {
        Input::PushPointerDown(0, p);
        h.Frames(1);
    };
    auto moveBy = [&](float dx) {
        Input::PushPointerMove(0, {p.x + dx, p.y});
        h.Frames(1);
    };
    // Takes the same offset as the last move, so that the release itself does not shift the
    // pointer.
    auto release = [&](float dx) {
        Input::PushPointerUp(0, {p.x + dx, p.y});
        h.Frames(1);
    };
    auto has = [&](const std::string& e) { return std::find(log.begin(), log.end(), e) != log.end(); };

    // Below the threshold: no drag, and the release clicks.
    press();
    moveBy(static_cast<float>(threshold - 1));
    EXPECT_FALSE(has("Item:beginDrag"));
    release(static_cast<float>(threshold - 1));
    EXPECT_TRUE(has("Item:click"));

    // At the threshold the drag begins; a drag back to the press point does not click.
    log.clear();
    press();
    // The limit itself counts as a drag, and beginDrag and the first drag arrive in the same
    // frame.
    moveBy(static_cast<float>(threshold));
    EXPECT_EQ(log, (std::vector<std::string>{"Item:enter", "Item:down", "Item:beginDrag", "Item:drag"}));
    // Distance is not measured afresh at the release: once begun, the drag goes on even at the
    // press point. Item is also what lies under the pointer then, so it receives its own drop
    // instead of a click.
    moveBy(0);
    release(0);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Item:enter", "Item:down", "Item:beginDrag", "Item:drag", "Item:drag",
                                        "Item:up", "Item:drop", "Item:endDrag", "Item:exit"}));

    // A game-set threshold.
    EventSystem::Current()->SetPixelDragThreshold(100);
    log.clear();
    press();
    // 99 pixels would have been a drag under the earlier limit of 38, so a click here proves that
    // the new value is in use.
    moveBy(99);
    release(99);
    EXPECT_TRUE(has("Item:click"));
    EXPECT_FALSE(has("Item:beginDrag"));
}

TEST_F(InputTest, ClearingTheDraggedObjectCancelsTheDrag) {
    SceneObject* c = MakeCanvas("Main");
    // The recorder clears pointerDrag in its beginDrag handler.
    Record(MakeImage("Source", c, {-300, 0}, {200, 200}))->cancelDrag = true;
    Record(MakeImage("Target", c, {300, 0}, {200, 200}));
    Vector2 from = Screen(-300, 0), to = Screen(300, 0);
    h.DragPoints(from.x, from.y, to.x, to.y, 4);
    // Compared with the full drag of the same path, the four drag calls, the drop and the endDrag
    // are gone. Enter and exit on Target remain, since they follow the pointer and not the drag.
    EXPECT_EQ(log, (std::vector<std::string>{"Source:enter", "Source:down", "Source:exit", "Source:beginDrag",
                                             "Target:enter", "Source:up", "Target:exit"}));
}

TEST_F(InputTest, PressAndReleaseOnDifferentObjectsDoNotClick) {
    SceneObject* c = MakeCanvas("Main");
    auto* a = MakeImage("A", c, {-300, 0}, {200, 200})->AddComponent<Button>();
    auto* b = MakeImage("B", c, {300, 0}, {200, 200})->AddComponent<Button>();
    int clicks = 0;
    a->onClick.AddListener([&] { ++clicks; });
    b->onClick.AddListener([&] { ++clicks; });
    Input::PushPointerDown(0, Screen(-300, 0));
    h.Frames(1);
    // The release lands on B, which was not pressed, and A was pressed but is no longer under the
    // pointer, so neither button clicks.
    Input::PushPointerUp(0, Screen(300, 0));
    h.Frames(1);
    EXPECT_EQ(clicks, 0);

    // Non-interactable, and non-interactable through a group.
    a->SetInteractable(false);
    h.Tap("Main/A");
    // A group on the button's own object counts too, not just one on a parent.
    b->Owner()->AddComponent<CanvasGroup>()->interactable = false;
    h.Tap("Main/B");
    EXPECT_EQ(clicks, 0);
    b->Owner()->GetComponent<CanvasGroup>()->interactable = true;
    h.Tap("Main/B");
    // The count moves from 0 to 1 with the group's flag alone, which shows that the two taps
    // before were refused and not kept for later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, TwoPointersAtOnce) {
    SceneObject* c = MakeCanvas("Main");
    auto* a = MakeImage("A", c, {-300, 0}, {200, 200})->AddComponent<Button>();
    auto* b = MakeImage("B", c, {300, 0}, {200, 200})->AddComponent<Button>();
    std::vector<std::string> clicks;
    a->onClick.AddListener([&] { clicks.push_back("A"); });
    b->onClick.AddListener([&] { clicks.push_back("B"); });
    // Both presses go in before the frame runs, so the two pointers are down together. Each id
    // keeps its own pressed object, and the clicks come out with pointer 0 first.
    Input::PushPointerDown(0, Screen(-300, 0));
    Input::PushPointerDown(1, Screen(300, 0));
    h.Frames(1);
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::PushPointerUp(0, Screen(-300, 0));
    Input::PushPointerUp(1, Screen(300, 0));
    h.Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
}

// Counts the frames in which Escape went down, as the game's lifecycle reads it.
class BackReader : public Component {
public:
    int downs = 0;
    // GetKeyDown is read once a frame, so a key reported as down over two frames would count
    // twice.
    void Update(float) override { downs += Input::GetKeyDown(KeyCode::Escape) ? 1 : 0; }
};

TEST_F(InputTest, BackKeyIsDownForOneFrame) {
    auto* reader = SceneObject::Create("Reader")->AddComponent<BackReader>();
    h.Frames(1);
    h.Back();
    // Three frames give a repeated down the chance to show up, and leave the key released by the
    // time GetKey is checked.
    h.Frames(3);
    EXPECT_EQ(reader->downs, 1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

// Adds a camera and a recording floor collider to the input fixture, for tests in which the
// pointer reaches the world.
class WorldInputTest : public InputTest {
protected:
    void SetUp() override {
        // The base version holds the resets, so it has to be called from here, before the scene is
        // built.
        InputTest::SetUp();
        SceneObject* camObject = SceneObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->GetTransform()->SetPosition({0, 0, -10});
        camObject->AddComponent<Camera>()->orthographicSize = 9.6f;  // 100 pixels a world unit
        floor = SceneObject::Create("Floor");
        // At 100 pixels a world unit the floor covers 200 by 100 pixels around the screen centre.
        floor->AddComponent<BoxCollider2D>()->size = {2, 1};
        Record(floor);
    }
    SceneObject* floor = nullptr;
};

TEST_F(WorldInputTest, CollidersGetTapsUnderTheUi) {
    SceneObject* c = MakeCanvas("Main");
    MakeImage("TouchArea", c, {0, 0}, {1080, 1920});  // no handlers: the tap reaches nothing in the UI
    h.Tap("Floor");
    EXPECT_EQ(log, (std::vector<std::string>{"Floor:enter", "Floor:down", "Floor:up", "Floor:click",
                                             "Floor:exit"}));
    // The UI image is hit at this point as well. The floor gets the tap because nothing in the UI
    // handles it, not because the UI raycast misses.
    EXPECT_EQ(EventSystem::Current()->UiCountAt(Screen(0, 0)), 1);
    EXPECT_EQ(EventSystem::Current()->RaycastWorld(Screen(0, 0)).size(), 1u);

    // Press on the floor, release beside it: no click.
    log.clear();
    Input::PushPointerDown(0, Screen(0, 0));
    h.Frames(1);
    // 400 pixels to the right is well past the floor's edge at 100.
    Input::PushPointerUp(0, Screen(400, 0));
    h.Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Floor:click"), 0);
}

TEST_F(WorldInputTest, CollidersGetEnterAndExitDuringAUiDrag) {
    SceneObject* c = MakeCanvas("Main");
    Record(MakeImage("Item", c, {-400, 0}, {100, 100}));
    Vector2 from = Screen(-400, 0), to = Screen(400, 0);
    // The drag begins on the first step, beyond the 38-pixel threshold, and ends at x = 400, past
    // the floor, so the floor gets no drop.
    h.DragPoints(from.x, from.y, to.x, to.y, 8);  // 100-pixel steps; the floor spans -100..100
    std::vector<std::string> order;
    // Keeps all of the floor's events, so a stray down, up or drop on it would fail the
    // comparison, but just the two ends of the item's drag.
    for (auto& e : log)
        if (e.rfind("Floor:", 0) == 0 || e == "Item:beginDrag" || e == "Item:endDrag") order.push_back(e);
    EXPECT_EQ(order,
              (std::vector<std::string>{"Item:beginDrag", "Floor:enter", "Floor:exit", "Item:endDrag"}));
}

}  // namespace
