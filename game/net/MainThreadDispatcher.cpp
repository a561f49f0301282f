/*
 * Starts routines on one lazily made component whose scene object survives scene loads, so a
 * routine does not end just because the scene that started it is unloaded.
 */
#include "game/net/MainThreadDispatcher.h"

#include "engine/scene/SceneObject.h"

namespace game::Rx {

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (!instance_) {
        auto* host = engine::SceneObject::Create("MainThreadDispatcher");
        engine::SceneObject::DontDestroyOnLoad(host);
        instance_ = host->AddComponent<MainThreadDispatcher>();
    }
    return *instance_;
}

engine::RoutineHandle MainThreadDispatcher::StartCoroutine(engine::Routine routine) {
    return Instance().StartRoutine(std::move(routine));
}

}  // namespace game::Rx
