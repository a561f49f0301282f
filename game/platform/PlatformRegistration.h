#pragma once

namespace game {

// Installs the platform services' hooks into the framework (the dialog manager's native-ad test). The
// platform services have no component classes of their own. Idempotent.
void RegisterPlatformComponents();

}  // namespace game
