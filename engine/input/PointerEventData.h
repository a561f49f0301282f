#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Component;
class IPointerCamera;

// One hit of a raycast: the object under the pointer and where it was hit.
struct RaycastResult {
    enum class Source { None, Ui, World };

    Ref<SceneObject> gameObject;
    Ref<Component> module;  // the hit component: the UI graphic or the world target
    Ref<Component> camera;  // the camera component of the hit (none for an overlay canvas)
    Source source = Source::None;
    Vector2 screenPosition{};
    Vector3 worldPosition{};
    int sortingOrder = 0;
    int depth = 0;  // draw order within the sorting order, higher on top

    bool IsValid() const { return source != Source::None && gameObject; }
    // The camera as the conversions need it (nullptr for an overlay canvas).
    const IPointerCamera* EventCamera() const;
};

// The state of one pointer (mouse or finger) as the handlers see it. The UI and the world each have
// their own record per pointer.
class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position{};       // current screen position
    Vector2 delta{};          // movement since the previous event
    Vector2 pressPosition{};  // screen position of the press

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Ref<SceneObject> pointerEnter;     // the top object under the pointer
    Ref<SceneObject> pointerPress;     // the object that took the press (gets the release)
    Ref<SceneObject> rawPointerPress;  // the object hit by the press
    Ref<SceneObject> pointerClick;     // the object that would take a click
    // The object that gets the drag events. Clearing it (in a begin-drag handler, or later) cancels the
    // drag: no more drag, drop or end-drag events for this press.
    Ref<SceneObject> pointerDrag;
    std::vector<Ref<SceneObject>> hovered;  // objects the pointer is inside, innermost first

    bool eligibleForClick = false;
    bool dragging = false;
    bool pressed = false;
    int clickCount = 0;
    double clickTime = 0;     // unscaled time of the last click
    int64_t pressFrame = -1;  // frame count of the press (-1: never pressed)
    double pressTime = 0;     // unscaled time of the press

    bool used = false;
    void Use() { used = true; }

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsDragging() const { return dragging && static_cast<bool>(pointerDrag); }
    const IPointerCamera* PressEventCamera() const { return pointerPressRaycast.EventCamera(); }
    const IPointerCamera* EnterEventCamera() const { return pointerCurrentRaycast.EventCamera(); }
};

}  // namespace engine
