#pragma once

namespace game {

// Registers every component class of the game under its type name, so that templates and scenes can
// name them, and hands down to the base folders what they ask of the features. Idempotent.
void RegisterComponents();

}  // namespace game
