#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

class SceneObject;

// The centre of an object on the screen, in screen pixels: a UI rectangle through its canvas, a world
// target's bounds or the object's position through the world camera. None when neither applies.
std::optional<Vector2> ScreenCentre(SceneObject* object);

// "Root/child/grandchild" across the loaded scenes, inactive objects too; none when absent.
SceneObject* FindByPath(std::string_view path);

}  // namespace engine
