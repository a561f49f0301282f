#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace test {
class Harness;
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

// The buttons under `root` a player can tap, in hierarchy order: active, enabled, interactable and not
// wholly hidden by a mask.
std::vector<engine::Button*> TappableButtons(engine::SceneObject* root);

// What a player can see of the game at one moment, by path below `root`: every active object with its
// texts, pictures, switches, whether it takes taps and where a drawn one lies; the toast; the pages the
// simulated Android side was asked to open (its calls, the usage records aside).
using Seen = std::map<std::string, std::string>;
Seen SeenState(engine::SceneObject* root);

// The paths under `root` whose look tapping the button changes (its press, then half a second): a window
// opens or closes, a toast, a text, picture or switch changes, a drawn object moves (a strip, a row
// unfolding), or the Android side opens a page; empty when the tap changes nothing a player sees (a usage
// event alone is not seen). What changes untouched in a second before the tap or after
// it (a countdown, a spinning light) is left out.
std::vector<std::string> WhatATapChanges(test::Harness& harness, engine::Button& button,
                                         engine::SceneObject* root);

// Buttons by path whose click nothing answers, each with the reason it cannot be built here.
using Exceptions = std::map<std::string, std::string>;
const Exceptions& DeadButtonExceptions();
// Buttons by "screen:path" whose tap, on the dialog as the dialogs test opens it, changes nothing a player
// sees, each with the reason.
const Exceptions& InertTapExceptions();
// Buttons by "screen:path" that act only once another button (by path) has been tapped, each with the
// button tapped first.
const Exceptions& TapsThatActAfter();
// Texts under a picture by "screen:text path under picture path", each with the reason it is meant so.
const Exceptions& CoveredExceptions();

// Writes the screen to $TOWER_SHOTS/<name>.png when TOWER_SHOTS is set (offscreen window); false when
// it is set and the picture cannot be written.
bool Shot(const std::string& name);

}  // namespace shots
