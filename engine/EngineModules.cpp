#include "engine/EngineModules.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/world/World.h"

namespace engine {

void InstallModules() {
    // UI first: its layout pass must run before the renderer draws.
    InstallTweens();
    InstallUi();
    InstallWorld();
}

}  // namespace engine
