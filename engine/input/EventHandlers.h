#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Pointer handler interfaces. A component implements the ones it wants; the event system sends each
// event to the nearest object, from the hit object up through its parents, that has an active and
// enabled component implementing it, and there to every such component.
//
// Order for one press: press; begin-drag once the pointer has moved past the drag threshold, then drag
// on every move; on release: release (to the object that took the press), click (when press and
// release found the same click handler and no drag ran), drop (on the object under the pointer), then
// end-drag (on the dragged object). Enter and exit follow the pointer. A press guard (IPressGuard) on
// the way up from the hit object can turn a press away.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// The object that takes the drag is found at the press: the nearest one with a drag handler.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

// A component that turns away presses made before it was ready (a window that has just opened): a press
// made on it or under it before AcceptsPress says yes reaches no handler there, though the hit still
// stops there, and a release there clicks and drops nothing for such a press.
class IPressGuard {
public:
    virtual ~IPressGuard() = default;
    // True when a press made at eventData.pressFrame / pressTime (Time::FrameCount, Time::UnscaledTime)
    // may act on this object and its children.
    virtual bool AcceptsPress(const PointerEventData& eventData) const = 0;
};

// Called on the focused object (see EventSystem::SetSelectedGameObject) when another press takes the
// focus away.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
