#pragma once

#include "engine/input/EventSystem.h"

namespace engine {

// Hits the raycast-target widgets of every root canvas, top-most first: overlay canvases above camera
// canvases, then by sorting order, then later in the hierarchy above earlier.
class UiRaycaster : public IRaycaster {
public:
    void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) override;
};

}  // namespace engine
