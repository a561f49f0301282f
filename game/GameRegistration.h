#pragma once

namespace game {

// Registers every component class of the game under its type name, so that templates and scenes can
// name them. Idempotent.
void RegisterComponents();

}  // namespace game
