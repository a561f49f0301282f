#pragma once

namespace game {

// The framework's component classes under their type names: the dialog window and its widgets, effects
// and self-animations, the sound manager and the routine and context hosts.
void RegisterFrameworkComponents();

}  // namespace game
