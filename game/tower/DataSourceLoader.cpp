/*
 * Fills the single shared loader on first use, after which callers read the atlas fields straight
 * from the object that Instance() returns.
 */
#include "game/tower/DataSourceLoader.h"

#include "engine/render/Sprite.h"
#include "game/common/GlobalConstants.h"
#include "game/framework/ResManager.h"

namespace game {

DataSourceLoader& DataSourceLoader::Instance() {
    if (!_instance) {
        _instance.reset(new DataSourceLoader());
        _instance->PreLoadSourceAtlas();
    }
    return *_instance;
}

void DataSourceLoader::DestroyInstance() {
    _instance.reset();
}

void DataSourceLoader::PreLoadSourceAtlas() {
    // Keeps repeat calls cheap: Instance() has already run this on creation, so the explicit call
    // in Entry returns here once the worker atlas is held.
    if (atlasWorker) return;
    ResManager& res = ResManager::Instance();
    atlasWorker = res.LoadSpriteAtlas(GlobalConstants::RES_KEY_MERGE);
    atlasBuilding = res.LoadSpriteAtlas(GlobalConstants::RES_KEY_BUILDING);
    altasBuildingLevel = res.LoadSpriteAtlas(GlobalConstants::RES_KEY_BUILDING_LEVEL);
    res.LoadI18NTable();
}

}  // namespace game
