#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace app {

// Where a script's named target is on the screen: "#slot:N" (a board slot), "#floor" (the floor under
// construction), "#newfloor" (the next site's build button, while no dialog is open), "#bubble:card" /
// "#bubble:redpacket" (the tower's shown bubble of that kind), or a scene path through the guide's targets. A
// tower floor is tapped where nothing lies over it. None while the target is not shown.
std::optional<engine::Vector2> ScriptTarget(const std::string& target);

}  // namespace app
