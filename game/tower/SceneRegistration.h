#pragma once

namespace game {

// Registers the component classes of the tower scene (floors, stations, touch area, ambience, bubbles,
// the floor level-up dialogs and the floor's cloud red packet) under their type names. Idempotent.
void RegisterTowerSceneComponents();

}  // namespace game
