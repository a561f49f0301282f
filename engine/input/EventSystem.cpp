/*
 * Runs once per frame in the engine's input phase: the hook takes the queued events, applies them
 * to Input and hands them to Process, which keeps a UI and a world record per pointer id. A press
 * raycasts, updates the hover and stores in the record which objects took the press, click and
 * drag; the release works from those stored objects. The UI record is served first, so UI handlers
 * have already run when the world is raycast. Pressed pointers without an event get their hover
 * refreshed at the end.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/NativeScreen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// The camera is held as a plain Component, so the interface is reached by a cast across; a null
// camera or a component without the interface gives nullptr.
const IPointerCamera* RaycastResult::EventCamera() const {
    return dynamic_cast<const IPointerCamera*>(camera.Get());
}

namespace {

constexpr double kDoubleClickSeconds = 0.3;

std::unique_ptr<EventSystem>& Instance() {
    static std::unique_ptr<EventSystem> instance;
    return instance;
}

template <class F>
void WalkActive(SceneObject* o, F& fn) {
    // An inactive object ends the walk for its whole subtree; fn sees a parent before its
    // children.
    if (!o->ActiveInHierarchy()) return;
    fn(o);
    for (int i = 0; i < o->ChildCount(); ++i) WalkActive(o->Child(i), fn);
}

// Every object of the loaded scenes, depth first in hierarchy order; inactive subtrees are skipped.
template <class F>
void ForEachActive(F&& fn) {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (int i = 0; i < scene->RootCount(); ++i) WalkActive(scene->Root(i), fn);
}

// The camera tagged "MainCamera", else the one on an object named "Main Camera" (as Camera::Main).
Component* DefaultWorldCamera() {
    Component* tagged = nullptr;
    Component* named = nullptr;
    ForEachActive([&](SceneObject* o) {
        // The walk has no early stop, so once a tagged camera is found the remaining objects fall
        // through here.
        if (tagged) return;
        for (auto& c : o->Components()) {
            if (!dynamic_cast<IPointerCamera*>(c.get()) || !c->IsActiveAndEnabled()) continue;
            if (o->CompareTag("MainCamera")) {
                tagged = c.get();
                return;
            }
            // The first match by name is kept, but the search goes on, since a tagged camera
            // further down still wins.
            if (!named && o->Name() == "Main Camera") named = c.get();
        }
    });
    return tagged ? tagged : named;
}

// Nearest object on both parent chains, the two starting objects included: for a button and the
// panel holding it, this is the panel. A null argument or two separate trees give nullptr.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = x->Parent())
        for (SceneObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

void EventSystem::Install() {
    if (Instance()) return;
    Instance() = std::make_unique<EventSystem>();
    Engine::AddHook(Engine::Phase::Input, [] {
        static int64_t lastFrame = -1;
        EventSystem* es = Instance().get();
        int64_t frame = Time::FrameCount();
        // A frame number that has not grown, say 1 after 500, marks the restart.
        if (frame <= lastFrame) {
            // The engine was restarted (a new test): forget the old pointers and keys.
            es->Reset();
            // Input::Reset also empties the queue, so the events waiting for this first frame are
            // taken out before it and pushed back, in order, after it.
            auto queued = Input::TakeQueued();
            Input::Reset();
            for (auto& e : queued) Input::Push(std::move(e));
        }
        lastFrame = frame;
        Input::BeginFrame();
        // The queue is emptied before the loop starts, so an event pushed by a handler in here
        // waits for the next frame.
        for (const InputEvent& e : Input::TakeQueued()) {
            if (NativeScreen::Take(e)) continue;  // a platform screen in front has the input
            // Input changes first, so a handler called from Process that polls Input finds this
            // event already counted.
            Input::Apply(e);
            es->Process(e);
        }
        es->UpdateStationaryPointers();
    });
}

EventSystem* EventSystem::Current() {
    return Instance().get();
}

// A threshold set by the game wins. Otherwise a screen 1080 pixels high gives 1080 / 50 = 21,
// worked out anew at each call.
int EventSystem::PixelDragThreshold() const {
    if (dragThreshold_) return *dragThreshold_;
    return Engine::ScreenHeight() / 50;
}

// Negative values become 0, and with 0 the first move after a press begins the drag.
void EventSystem::SetPixelDragThreshold(int pixels) {
    dragThreshold_ = std::max(0, pixels);
}

// Hits are appended; entries already in results stay in front of them.
void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    for (IRaycaster* r : raycasters_) r->Raycast(eventData.position, results);
}

// Hits are joined in the order the raycasters were added, so a hit from an earlier raycaster ranks
// above any from a later one. TopUi relies on this when it takes the front.
std::vector<RaycastResult> EventSystem::RaycastUi(Vector2 screenPosition) const {
    std::vector<RaycastResult> out;
    for (IRaycaster* r : raycasters_) r->Raycast(screenPosition, out);
    return out;
}

std::vector<RaycastResult> EventSystem::RaycastWorld(Vector2 screenPosition) const {
    std::vector<RaycastResult> out;
    Component* camComponent = WorldCameraComponent();
    auto* cam = dynamic_cast<const IPointerCamera*>(camComponent);
    if (!cam) return out;
    // Targets are tested in the plane: just x and y of the converted point are used, and a hit's z
    // comes from its object.
    Vector3 world = cam->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    Vector2 p{world.x, world.y};
    struct Hit {
        RaycastResult r;
        float z;
    };
    std::vector<Hit> hits;
    int index = 0;
    ForEachActive([&](SceneObject* o) {
        for (auto& c : o->Components()) {
            auto* target = dynamic_cast<IWorldPointerTarget*>(c.get());
            if (!target || !c->IsActiveAndEnabled()) continue;
            // Counted before the hit test, so depth follows hierarchy order among the enabled
            // targets, whether they are hit or not.
            ++index;
            if (!target->ContainsWorldPoint(p)) continue;
            Hit h;
            h.r.gameObject = o;
            h.r.module = c.get();
            h.r.camera = camComponent;
            h.r.source = RaycastResult::Source::World;
            h.r.screenPosition = screenPosition;
            h.r.worldPosition = {p.x, p.y, o->GetTransform()->Position().z};
            h.r.sortingOrder = target->PointerSortingOrder();
            h.r.depth = index;
            h.z = h.r.worldPosition.z;
            hits.push_back(std::move(h));
        }
    });
    // Higher sorting order comes first, then smaller z, then the later one in the hierarchy. With
    // equal orders, a target at z -1 beats one at z 0 even if it comes earlier in the hierarchy.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.r.sortingOrder != b.r.sortingOrder) return a.r.sortingOrder > b.r.sortingOrder;
        if (a.z != b.z) return a.z < b.z;
        return a.r.depth > b.r.depth;
    });
    for (auto& h : hits) out.push_back(std::move(h.r));
    return out;
}

int EventSystem::UiCountAt(Vector2 screenPosition) const {
    return static_cast<int>(RaycastUi(screenPosition).size());
}

// Uses the last position recorded for the pointer, which stays known after its release.
int EventSystem::UiCountUnderPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return 0;
    return UiCountAt(it->second.ui.position);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return UiCountUnderPointer(pointerId) > 0;
}

// Builds a press stamped with the current frame and time and puts it to the guards. With no UI hit
// the object is null, no guard is asked and the answer is true.
bool EventSystem::AcceptsPressAt(Vector2 screenPosition) const {
    RaycastResult top = TopUi(screenPosition);
    PointerEventData press;
    press.pressFrame = Time::FrameCount();
    press.pressTime = Time::UnscaledTime();
    return !PressGuarded(top.gameObject.Get(), press);
}

bool EventSystem::PressGuarded(const SceneObject* object, const PointerEventData& press) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        // Inactive objects are skipped, not treated as the end of the chain, so active parents
        // above them are still asked.
        if (!o->ActiveInHierarchy()) continue;
        for (auto& c : o->Components()) {
            auto* guard = dynamic_cast<const IPressGuard*>(c.get());
            if (guard && c->IsActiveAndEnabled() && !guard->AcceptsPress(press)) return true;
        }
    }
    return false;
}

// The pointer leads into a map node, so it stays valid when other pointers are added but not after
// Reset.
PointerEventData* EventSystem::PointerData(int pointerId) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.ui;
}

PointerEventData* EventSystem::WorldPointerData(int pointerId) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.world;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    SceneObject* old = selected_.Get();
    if (old == object) return;
    // Stored before OnDeselect runs: the handler sees the new focus, and if it selects something
    // itself, that choice is not overwritten.
    selected_ = object;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
}

// Adding the same raycaster twice has no effect; otherwise its hits would be listed and counted
// twice.
void EventSystem::AddRaycaster(IRaycaster* raycaster) {
    if (std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end())
        raycasters_.push_back(raycaster);
}

// The list holds plain pointers and owns nothing, so a raycaster must be removed before it is
// destroyed.
void EventSystem::RemoveRaycaster(IRaycaster* raycaster) {
    std::erase(raycasters_, raycaster);
}

void EventSystem::SetWorldCameraProvider(std::function<Component*()> provider) {
    worldCamera_ = std::move(provider);
}

// Runs for each world raycast; without a provider that means a walk over the loaded scenes. A
// provider's component that is no IPointerCamera counts as no camera.
Component* EventSystem::WorldCameraComponent() const {
    Component* c = worldCamera_ ? worldCamera_() : DefaultWorldCamera();
    return dynamic_cast<IPointerCamera*>(c) ? c : nullptr;
}

// Raycasters and the camera provider stay in place. The focus is dropped without a call to
// OnDeselect.
void EventSystem::Reset() {
    pointers_.clear();
    selected_.Reset();
    dragThreshold_.reset();
}

RaycastResult EventSystem::TopUi(Vector2 position) const {
    auto hits = RaycastUi(position);
    return hits.empty() ? RaycastResult{} : hits.front();
}

RaycastResult EventSystem::TopWorld(Vector2 position) const {
    auto hits = RaycastWorld(position);
    return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::Process(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerUp:
        case InputEvent::Kind::PointerCancel: {
            PointerState& st = pointers_[e.pointerId];
            st.ui.pointerId = st.world.pointerId = e.pointerId;
            // Tells UpdateStationaryPointers that this pointer has had its raycasts this frame.
            st.lastEventFrame = Time::FrameCount();
            if (e.kind == InputEvent::Kind::PointerDown) {
                if (st.down) PointerUp(st, st.ui.position, true);  // a lost release: cancel the old press
                PointerDown(st, e.position);
            } else if (e.kind == InputEvent::Kind::PointerMove) {
                PointerMove(st, e.position);
            } else if (e.kind == InputEvent::Kind::PointerUp) {
                PointerUp(st, e.position, false);
            } else {
                // A cancel ends the press at the last known position; the one in the event is not
                // used.
                PointerUp(st, st.ui.position, true);
            }
            break;
        }
        default:
            break;  // keys and text are read from Input by whoever needs them
    }
}

void EventSystem::PointerDown(PointerState& st, Vector2 position) {
    // Both records are stamped before any handler runs, because the press guards judge a press by
    // pressFrame and pressTime.
    for (PointerEventData* d : {&st.ui, &st.world}) {
        d->delta = {};
        d->position = position;
        d->pressPosition = position;
        d->pressFrame = Time::FrameCount();
        d->pressTime = Time::UnscaledTime();
    }
    st.down = true;

    RaycastResult ui = TopUi(position);
    st.ui.pointerCurrentRaycast = ui;
    EnterExit(st.ui, ui.gameObject.Get());
    // A press elsewhere takes the focus away.
    if (SceneObject* sel = selected_.Get()) {
        // Done before Press, so a focus that a down handler sets there is kept. A press on empty
        // space has no hit and drops the focus too.
        SceneObject* hit = ui.gameObject.Get();
        if (!hit || !hit->IsChildOf(sel)) SetSelectedGameObject(nullptr);
    }
    Press(st.ui, ui);

    RaycastResult world = TopWorld(position);
    st.world.pointerCurrentRaycast = world;
    EnterExit(st.world, world.gameObject.Get());
    Press(st.world, world);
}

void EventSystem::Press(PointerEventData& d, const RaycastResult& hit) {
    SceneObject* target = hit.gameObject.Get();
    // A guarded object keeps the hit (nothing under it gets the press) but takes no part in it.
    if (PressGuarded(target, d)) target = nullptr;
    d.pressed = true;
    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    d.pointerPressRaycast = hit;

    // Down handlers run before the fields below are filled in, so what they write to those fields
    // is overwritten.
    SceneObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Without a down handler the click handler's object counts as pressed, so it still gets the
    // release.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(target);
    double now = Time::UnscaledTime();
    if (pressed && d.pointerPress.Get() == pressed && now - d.clickTime < kDoubleClickSeconds) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.pointerPress = pressed;
    d.rawPointerPress = target;
    d.pointerClick = GetEventHandler<IPointerClickHandler>(target);
    d.pointerDrag = GetEventHandler<IDragHandler>(target);
}

void EventSystem::PointerMove(PointerState& st, Vector2 position) {
    for (PointerEventData* d : {&st.ui, &st.world}) {
        d->delta = position - d->position;
        d->position = position;
    }
    // Without a press just position and delta are kept; no raycast is made and no enter is sent.
    if (!st.down) return;

    RaycastResult ui = TopUi(position);
    st.ui.pointerCurrentRaycast = ui;
    EnterExit(st.ui, ui.gameObject.Get());
    Drag(st.ui);

    RaycastResult world = TopWorld(position);
    st.world.pointerCurrentRaycast = world;
    // The world record never goes through Drag, so moving far does not cost it the click.
    EnterExit(st.world, world.gameObject.Get());
}

void EventSystem::Drag(PointerEventData& d) {
    if (!d.pressed || !d.pointerDrag) return;
    if (!d.dragging) {
        float threshold = static_cast<float>(PixelDragThreshold());
        // With a threshold of 21, a distance of 20.9 is still no drag and 21 begins one.
        if (Vector2::Distance(d.pressPosition, d.position) < threshold) return;
        d.dragging = true;
        Execute<IBeginDragHandler>(d.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // A begin-drag handler that cleared pointerDrag cancelled the drag; the press may still click.
        if (!d.pointerDrag) return;
        d.eligibleForClick = false;
    }
    // The move that begins the drag gets its first OnDrag as well. pointerDrag is read again, so a
    // begin-drag handler can hand the drag to another object.
    Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::PointerUp(PointerState& st, Vector2 position, bool canceled) {
    if (!st.down) {
        for (PointerEventData* d : {&st.ui, &st.world}) {
            d->delta = position - d->position;
            d->position = position;
        }
        return;
    }
    // Catches up on drag and hover when the release is at a new position. It must come before down
    // is cleared, since PointerMove stops early for a pointer that is not down.
    if (!canceled && position != st.ui.position) PointerMove(st, position);
    st.down = false;

    // A canceled press gets an empty hit, so release and end-drag are sent but no click or drop.
    RaycastResult ui = canceled ? RaycastResult{} : TopUi(position);
    st.ui.pointerCurrentRaycast = ui;
    const bool clickedUi = Release(st.ui, ui, canceled, true, true);
    EnterExit(st.ui, nullptr);

    RaycastResult world = canceled ? RaycastResult{} : TopWorld(position);
    st.world.pointerCurrentRaycast = world;
    Release(st.world, world, canceled, false, !clickedUi);
    EnterExit(st.world, nullptr);
}

bool EventSystem::Release(PointerEventData& d, const RaycastResult& hit, bool canceled, bool ui,
                          bool mayClick) {
    SceneObject* target = hit.gameObject.Get();
    if (SceneObject* pressed = d.pointerPress.Get())
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });

    // What has appeared over the pointer since the press gets neither its click nor its drop.
    const bool reaches = !canceled && !PressGuarded(target, d);
    bool clicked = false;
    // Looked up after the release handlers ran, so a click handler they disabled is passed over.
    SceneObject* clickHandler = GetEventHandler<IPointerClickHandler>(target);
    // Without the test for an empty pointerClick, a press and a release that both found no click
    // handler would match as null and count as a click.
    if (reaches && mayClick && d.eligibleForClick && d.pointerClick && d.pointerClick.Get() == clickHandler) {
        d.clickTime = Time::UnscaledTime();
        clicked = true;
        Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (ui && reaches && d.dragging && d.pointerDrag)
        ExecuteHierarchy<IDropHandler>(target, [&](IDropHandler& h) { h.OnDrop(d); });
    // Does not depend on reaches: a dragged object gets its end-drag also after a cancel or over a
    // guarded object.
    if (ui && d.dragging && d.pointerDrag)
        Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });

    // Cleared after the calls, so the handlers above still see the state of the press.
    d.pressed = false;
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerClick.Reset();
    d.pointerDrag.Reset();
    return clicked;
}

// Objects can move, open or close under a pointer that is held still, so its hits are taken again.
// No drag is sent here.
void EventSystem::UpdateStationaryPointers() {
    int64_t frame = Time::FrameCount();
    for (auto& [id, st] : pointers_) {
        if (!st.down || st.lastEventFrame == frame) continue;
        st.ui.delta = st.world.delta = {};
        RaycastResult ui = TopUi(st.ui.position);
        st.ui.pointerCurrentRaycast = ui;
        EnterExit(st.ui, ui.gameObject.Get());
        RaycastResult world = TopWorld(st.world.position);
        st.world.pointerCurrentRaycast = world;
        EnterExit(st.world, world.gameObject.Get());
    }
}

void EventSystem::EnterExit(PointerEventData& d, SceneObject* newEnter) {
    auto sendExit = [&](SceneObject* o) {
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    };
    auto sendEnter = [&](SceneObject* o) {
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    };
    SceneObject* old = d.pointerEnter.Get();
    if (!newEnter || !old) {
        // Taken as a copy and cleared first, so a handler that changes d.hovered does not disturb
        // this loop. With old gone but newEnter set, the parents still in the list get their exit
        // here before the new chain is entered.
        auto hovered = d.hovered;
        d.hovered.clear();
        for (auto& h : hovered)
            if (h) sendExit(h.Get());
        if (!newEnter) {
            d.pointerEnter.Reset();
            return;
        }
    }
    if (old == newEnter) return;
    // Objects that contain both old and new hear nothing: from button A to button B in one panel,
    // A gets exit, B gets enter and the panel neither.
    SceneObject* common = CommonRoot(old, newEnter);
    if (old) {
        for (SceneObject* t = old; t && t != common; t = t->Parent()) {
            std::erase_if(d.hovered, [t](const Ref<SceneObject>& r) { return !r || r.Get() == t; });
            sendExit(t);
        }
    }
    d.pointerEnter = newEnter;
    for (SceneObject* t = newEnter; t && t != common; t = t->Parent()) {
        d.hovered.emplace_back(t);
        sendEnter(t);
    }
}

}  // namespace engine
