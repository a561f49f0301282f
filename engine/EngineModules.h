#pragma once

namespace engine {

// Installs every engine module (tweens, UI and input, world and media): their component classes and
// their frame hooks. Idempotent.
void InstallModules();

}  // namespace engine
