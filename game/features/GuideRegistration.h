#pragma once

namespace game {

// Registers the guide's component classes. Idempotent.
void RegisterGuide();

}  // namespace game
