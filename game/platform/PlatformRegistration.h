#pragma once

namespace game {

// The platform's component classes under their type names: the agreement screen, the policy pages and
// the permission and certification dialogs.
void RegisterPlatformComponents();

}  // namespace game
