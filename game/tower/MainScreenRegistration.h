#pragma once

namespace game {

// Registers the component classes of the main screen, its bars, dots, build dialogs, exit tip, switches
// and debug panel (and the reward-dialog widgets they place) under their type names. Idempotent.
void RegisterMainScreenComponents();

}  // namespace game
