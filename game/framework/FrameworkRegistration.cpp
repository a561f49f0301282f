#include "game/framework/FrameworkRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/GameFrameworkContext.h"
#include "game/framework/RoutineHolder.h"
#include "game/framework/SoundManager.h"

namespace game {

void RegisterFrameworkComponents() {
    engine::ComponentRegistry::Register<RoutineHolder>("RoutineHolder");
    engine::ComponentRegistry::Register<GameFrameworkContext>("GameFrameworkContext");
    engine::ComponentRegistry::Register<SoundManager>("SoundManager");
}

}  // namespace game
