#pragma once

namespace game {

// Registers the component classes of the board's input, its buttons and its dialogs (the drag and drop
// handlers, the spawn and sell buttons, the shop, the free upgrade, the coin-shortage and the buff
// dialogs, the double-income button and its coin rain) under their type names. Idempotent.
void RegisterMergeViewsComponents();

}  // namespace game
