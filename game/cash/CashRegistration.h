#pragma once

namespace game {

// The cash feature's component classes under their type names: the withdraw pages and dialogs, the exit
// cash tip, and the profit cat's pages, dialogs and entries.
void RegisterCashComponents();

}  // namespace game
