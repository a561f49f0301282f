#pragma once

namespace game {

// Registers the component classes of the start-up road (entry, agreement screen, policy page, game
// manager, game lifecycle, permission dialog) and sets the hooks it answers for other subsystems (the
// consent, the worker icons). Idempotent.
void RegisterStartupComponents();

}  // namespace game
