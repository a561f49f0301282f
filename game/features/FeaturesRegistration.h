#pragma once

namespace game {

// Registers the side features' component classes under their type names. Idempotent.
void RegisterFeaturesComponents();

}  // namespace game
