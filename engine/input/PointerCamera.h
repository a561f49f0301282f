#pragma once

#include "engine/math/Vector.h"

namespace engine {

// What the input and UI systems need of a camera. The world's Camera implements it.
// Screen points are in pixels with the origin at the bottom-left corner and y up; a screen point's z
// is the distance in front of the camera.
class IPointerCamera {
public:
    virtual ~IPointerCamera() = default;
    virtual Vector3 ScreenToWorldPoint(Vector3 screenPoint) const = 0;
    virtual Vector3 WorldToScreenPoint(Vector3 worldPoint) const = 0;
};

// A 2D shape in world space that pointer events can hit: the world's colliders implement it.
// Pointer events reach the components of the target's object (and its parents) through the handler
// interfaces of engine/input/EventHandlers.h: press, release, click (press and release on the same
// target), enter and exit.
class IWorldPointerTarget {
public:
    virtual ~IWorldPointerTarget() = default;
    // True when the world point (x, y) lies inside the shape.
    virtual bool ContainsWorldPoint(Vector2 worldPoint) const = 0;
    // Bounds of the shape in world units (the harness taps their centre).
    virtual Rect WorldBounds() const = 0;
    // Among overlapping targets the highest order is on top; on equal orders the one nearer the
    // camera (lower world z), then the later in the hierarchy.
    virtual int PointerSortingOrder() const { return 0; }
};

}  // namespace engine
