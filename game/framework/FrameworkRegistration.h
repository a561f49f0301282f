#pragma once

namespace game {

// Registers the framework's component classes under their type names. Idempotent.
void RegisterFrameworkComponents();

}  // namespace game
