#include "engine/EngineModules.h"

#include "engine/tween/Tweens.h"

namespace engine {

void InstallModules() { InstallTweens(); }

}  // namespace engine
