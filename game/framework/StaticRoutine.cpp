/*
 * Routes routines to one holder component on a scene object kept across scene loads. Starting a
 * routine creates that host when needed; stopping one does not, since without a host there is
 * nothing to stop.
 */
#include "game/framework/StaticRoutine.h"

#include "engine/scene/SceneObject.h"

namespace game {

RoutineHolder* StaticRoutine::Runner() {
    if (!_runner) {
        auto* host = engine::SceneObject::Create("StaticRoutine");
        _runner = host->AddComponent<RoutineHolder>();
        engine::SceneObject::DontDestroyOnLoad(host);
    }
    return _runner.Get();
}

engine::RoutineHandle StaticRoutine::StartRoutine(engine::Routine routine) {
    return Runner()->StartRoutine(std::move(routine));
}

void StaticRoutine::StopRoutine(const engine::RoutineHandle& handle) {
    if (_runner) _runner->StopRoutine(handle);
}

}  // namespace game
