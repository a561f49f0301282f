#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

// Where the guide's pointers go: screen rectangles of UI widgets, world objects and board slots, and the
// placing of the guide's own rectangles over them.
class GuideTargets {
public:
    // The object's rectangle on the screen: a UI widget through its canvas, a world object through the
    // main camera (its collider's bounds, else a point). None without a way to see it.
    static std::optional<engine::Rect> ScreenRectOf(engine::SceneObject* object);
    // One entry of a step's follow list: a scene path, "#slot:N" or "#floor".
    static std::optional<engine::Rect> ScreenRectOf(const std::string& entry);
    // The rectangle around every entry that can be seen; none when none can.
    static std::optional<engine::Rect> ScreenRectOf(const std::vector<std::string>& entries);

    // Lays `rect` over the screen rectangle, keeping its pivot: anchors at its parent's centre, size
    // in the rect's own units.
    static void PlaceOver(engine::RectTransform* rect, engine::Rect screen);

    // Screen point and world point of the canvas that holds `inCanvasOf` (overlay: the same numbers).
    static engine::Vector3 ScreenToWorld(engine::SceneObject* inCanvasOf, engine::Vector2 screen);
    static engine::Vector2 WorldToScreen(engine::SceneObject* inCanvasOf, engine::Vector3 world);
};

}  // namespace game
