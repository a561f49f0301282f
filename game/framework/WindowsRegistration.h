#pragma once

namespace game {

// Registers the framework's window, widget, effect and animation component classes under their type
// names. Idempotent.
void RegisterFrameworkWindowComponents();

}  // namespace game
