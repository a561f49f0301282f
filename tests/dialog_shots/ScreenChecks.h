#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {
class SceneObject;
}

namespace shots {

// What a player sees of a window or screen, as the engine lays it out: each finding names the object
// by its path under `root`.
struct Findings {
    std::vector<std::string> offScreen;   // an active text or button not wholly on the 1080×1920 screen
    std::vector<std::string> overflow;    // a text whose measured lines do not fit its box
    std::vector<std::string> deadButton;  // an active, interactable button that nothing answers
    std::vector<std::string> covered;     // a text whose letters a picture drawn after it hides in part:
                                          // "text path under picture path (\"text\")"
    std::vector<std::string> badBreak;    // a wrapped line that begins with closing punctuation ("。")
};

// Texts and buttons clipped away by a mask (a scrolled-off row) are not looked at; the part a mask
// leaves visible must be on the screen.
Findings Inspect(engine::SceneObject* root);

// The path of `object` below `root` ("Panel/BtnClose"); the object's name when it is not below it.
std::string PathBelow(const engine::SceneObject* root, const engine::SceneObject* object);

// The object's rectangle on the screen (through its canvas), or none when it is no UI object.
std::optional<engine::Rect> ScreenRectOf(engine::SceneObject* object);

// Buttons by path whose click nothing answers, each with the reason it cannot be built here.
using Exceptions = std::map<std::string, std::string>;
const Exceptions& DeadButtonExceptions();
// Texts under a picture by "screen:text path under picture path", each with the reason it is meant so.
const Exceptions& CoveredExceptions();

// Writes the screen to $TOWER_SHOTS/<name>.png when TOWER_SHOTS is set (offscreen window); false when
// it is set and the picture cannot be written.
bool Shot(const std::string& name);

}  // namespace shots
