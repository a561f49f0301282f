/*
 * Creates the shared host object on demand and returns its context component.
 */
#include "game/framework/GameFrameworkContext.h"

#include "engine/scene/SceneObject.h"

namespace game {

GameFrameworkContext* GameFrameworkContext::GetFrameworkContext() {
    if (!goFrameworkContext) {
        auto* host = engine::SceneObject::Create();
        goFrameworkContext = host;
        engine::SceneObject::DontDestroyOnLoad(host);
        host->AddComponent<GameFrameworkContext>();
    }
    // Also covers a living host that has lost its component: a new one is added.
    return goFrameworkContext->GetOrAddComponent<GameFrameworkContext>();
}

}  // namespace game
