#include "game/tower/StartupRegistration.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/framework/ResManager.h"
#include "game/merge/MergeNeighbours.h"
#include "game/platform/Agreement.h"
#include "game/platform/GdprManager.h"
#include "game/platform/PermissionDeniedDialog.h"
#include "game/platform/PlatformNeighbours.h"
#include "game/platform/PolicyWebView.h"
#include "game/tower/Entry.h"
#include "game/tower/GameLifeCycle.h"
#include "game/tower/GameManager.h"
#include "game/tower/GlobalConstants.h"

namespace game {

void RegisterStartupComponents() {
    engine::ComponentRegistry::Register<Entry>("Entry");
    engine::ComponentRegistry::Register<Agreement>("Agreement");
    engine::ComponentRegistry::Register<PolicyWebView>("PolicyWebView");
    engine::ComponentRegistry::Register<GameManager>("GameManager");
    engine::ComponentRegistry::Register<GameLifeCycle>("GameLifeCycle");
    engine::ComponentRegistry::Register<PermissionDeniedDialog>("PermissionDeniedDialog");

    PlatformNeighbours::IsGdprAccepted = [] { return GdprManager::isGdprAccepted(); };
    MergeNeighbours::GetWorkerIcon = [](const std::string& icon) -> std::shared_ptr<engine::Sprite> {
        if (GameManager* manager = GameManager::Instance()) return manager->GetWorkerIcon(icon);
        auto atlas = ResManager::Instance().LoadSpriteAtlas(GlobalConstants::RES_KEY_MERGE);
        return atlas ? atlas->GetSprite("worker" + icon) : nullptr;
    };
}

}  // namespace game
