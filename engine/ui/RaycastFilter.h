#pragma once

#include "engine/math/Vector.h"

namespace engine {

class IPointerCamera;

// A component that may refuse UI hits on part of its object's rectangle: a hit at a point it refuses
// misses this object and its children (a tap-through hole in a full-screen blocker). CanvasGroup, Mask
// and RectMask2D are filters too.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const IPointerCamera* eventCamera) const = 0;
};

}  // namespace engine
