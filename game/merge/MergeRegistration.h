#pragma once

namespace game {

// The merge board's component classes under their type names: the board and its slots and items, the
// drag handlers, the spawn and sell buttons, the shop and the buff and upgrade dialogs.
void RegisterMergeComponents();

}  // namespace game
