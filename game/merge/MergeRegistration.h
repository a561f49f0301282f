#pragma once

namespace game {

// Registers the merge board's component classes under their type names and tells the platform services
// where the discovered level is. Idempotent.
void RegisterMergeComponents();

}  // namespace game
