#pragma once

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/Input.h"
#include "engine/input/PointerCamera.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A source of UI hits; the UI module registers one (engine/ui/UiRaycaster.h).
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    // Appends the hits at a screen point, top-most first.
    virtual void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) = 0;
};

// Turns pointer and key events into handler calls (engine/input/EventHandlers.h). It runs in the input
// phase of each frame.
//
// Two channels, each with its own record per pointer:
// - UI: the top-most UI element under the pointer takes press, release, click, drag, drop, enter and exit.
// - World: the top-most world target (collider) under the pointer, through the main camera, takes
//   press, release, click, enter and exit. This channel does not look at the UI: world targets get
//   their events also under UI elements and while a UI drag runs; a handler that must ignore taps over
//   the UI asks UiCountAt / RaycastAll.
// A pointer's release also sends exit to everything it was inside (pointers behave as touches). One
// release clicks once: when it clicked a UI element, the world gets the release but no click.
// A press guard (IPressGuard) on the hit object or above it turns away presses made too early.
class EventSystem {
public:
    // Adds the input hook; idempotent. InstallUi calls it.
    static void Install();
    // The event system, or nullptr before Install.
    static EventSystem* Current();

    // Distance in pixels the pointer must move from the press before a drag begins. Default: the
    // screen height / 50 (integer division), following the current screen.
    int PixelDragThreshold() const;
    void SetPixelDragThreshold(int pixels);

    // UI hits at the pointer's position, top-most first (world targets are not included).
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastUi(Vector2 screenPosition) const;
    // World targets at a screen point through the main camera, top-most first.
    std::vector<RaycastResult> RaycastWorld(Vector2 screenPosition) const;
    // The number of UI elements under a screen point / under a pointer (0 for an unknown pointer).
    int UiCountAt(Vector2 screenPosition) const;
    int UiCountUnderPointer(int pointerId = 0) const;
    // True when the pointer is down or known and a UI element is under it.
    bool IsPointerOverGameObject(int pointerId = 0) const;
    // True when a press made now at a screen point would reach the top UI element there (no press
    // guard turns it away). True where no UI element is.
    bool AcceptsPressAt(Vector2 screenPosition) const;

    // The UI record of a pointer; none for a pointer never seen.
    PointerEventData* PointerData(int pointerId);
    PointerEventData* WorldPointerData(int pointerId);

    // The focused object (an input field being edited). Setting another one sends OnDeselect to the
    // old one.
    SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(SceneObject* object);

    void AddRaycaster(IRaycaster* raycaster);
    void RemoveRaycaster(IRaycaster* raycaster);
    // The camera of the world channel. Default: the first active, enabled IPointerCamera component on an
    // object tagged "MainCamera", else on an object named "Main Camera"; no world hits without one. The
    // provider returns a component that implements IPointerCamera, or nullptr.
    void SetWorldCameraProvider(std::function<Component*()> provider);
    Component* WorldCameraComponent() const;

    // One event (the input hook calls this for each queued event, after Input::Apply).
    void Process(const InputEvent& event);
    // Refreshes enter and exit of pressed pointers that had no event this frame.
    void UpdateStationaryPointers();
    // Forgets every pointer, the focus and a threshold set by the game (at every engine restart).
    void Reset();

    // Handler dispatch.
    template <class H>
    static bool HasHandler(const SceneObject* object);
    // The object itself or its nearest ancestor with an active, enabled H.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* object);
    // Calls `call(H&)` on every active, enabled H of the object; false when it has none. A handler that
    // throws is logged and the others still run.
    template <class H, class F>
    static bool Execute(SceneObject* object, F&& call);
    // Execute on GetEventHandler(object); returns the object that handled it, or nullptr.
    template <class H, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* object, F&& call);
    // True when a press guard on the object or one of its ancestors turns that press away.
    static bool PressGuarded(const SceneObject* object, const PointerEventData& press);

private:
    struct PointerState {
        PointerEventData ui;
        PointerEventData world;
        bool down = false;
        int64_t lastEventFrame = -1;
    };

    void PointerDown(PointerState& st, Vector2 position);
    void PointerMove(PointerState& st, Vector2 position);
    void PointerUp(PointerState& st, Vector2 position, bool canceled);
    RaycastResult TopUi(Vector2 position) const;
    RaycastResult TopWorld(Vector2 position) const;
    void Press(PointerEventData& data, const RaycastResult& hit);
    // True when it clicked. `mayClick` false: release and end of drag only.
    bool Release(PointerEventData& data, const RaycastResult& hit, bool canceled, bool ui, bool mayClick);
    void Drag(PointerEventData& data);
    static void EnterExit(PointerEventData& data, SceneObject* newEnter);

    std::map<int, PointerState> pointers_;
    std::vector<IRaycaster*> raycasters_;
    std::function<Component*()> worldCamera_;
    std::optional<int> dragThreshold_;
    Ref<SceneObject> selected_;
};

// Template definitions.

template <class H>
bool EventSystem::HasHandler(const SceneObject* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    for (auto& c : object->Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroying()) return true;
    return false;
}

template <class H>
SceneObject* EventSystem::GetEventHandler(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->Parent())
        if (HasHandler<H>(o)) return o;
    return nullptr;
}

template <class H, class F>
bool EventSystem::Execute(SceneObject* object, F&& call) {
    if (!object || !object->ActiveInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : object->Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroying())
            targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            Log::Error("event handler on '" + object->Name() + "' failed: " + e.what());
        }
    }
    return !targets.empty();
}

template <class H, class F>
SceneObject* EventSystem::ExecuteHierarchy(SceneObject* object, F&& call) {
    SceneObject* handler = GetEventHandler<H>(object);
    if (handler) Execute<H>(handler, std::forward<F>(call));
    return handler;
}

}  // namespace engine
