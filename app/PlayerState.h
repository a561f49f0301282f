#pragma once

#include <string>
#include <vector>

namespace app {

// The player's state feature by feature, one line each, as the game's own managers hold it: empty outside
// the game scene.
std::vector<std::string> PlayerStateLines();

}  // namespace app
