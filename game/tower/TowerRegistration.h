#pragma once

namespace game {

// The tower's component classes under their type names: the start-up scenes' entry, the game manager and
// lifecycle, the tower scene (floors, stations, touch area, bubbles, floor level-up dialogs) and the main
// screen with its bars, build dialogs, exit tip, switches and debug panel.
void RegisterTowerComponents();

}  // namespace game
