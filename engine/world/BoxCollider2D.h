#pragma once

#include "engine/input/PointerCamera.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace engine {

// A box in the plane of its object, for pointer hits on world objects. Taps reach the components of its
// object (and its parents) through the pointer handler interfaces of engine/input: a click is a press
// and a release on the same collider. Only enabled colliders on active objects are hit.
class BoxCollider2D : public Component, public IWorldPointerTarget {
public:
    Vector2 size{1, 1};  // local units
    Vector2 offset{};    // centre in local units
    bool isTrigger = false;

    bool ContainsWorldPoint(Vector2 worldPoint) const override;
    Rect WorldBounds() const override;
    // The sprite renderer's sorting (layer, then order) on the same object, else 0.
    int PointerSortingOrder() const override;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;

    void Describe(FieldVisitor& v) override;
};

}  // namespace engine
