#pragma once

#include <memory>

namespace engine {
class SpriteAtlas;
}

namespace game {

// Loads, once per process, the sprite atlases every screen needs (workers, buildings, building levels)
// and the text table "I18N". Main thread.
class DataSourceLoader {
public:
    // The loader; the first call creates it and runs PreLoadSourceAtlas.
    static DataSourceLoader& Instance();
    // Drops the loader, so the next Instance() loads again (a restart in tests).
    static void DestroyInstance();

    // Nothing when the worker atlas is already loaded; else the three atlases in order, then the text
    // table (a missing text table throws StaticDataError). A missing atlas stays none and is asked again
    // at the next call.
    void PreLoadSourceAtlas();

    std::shared_ptr<engine::SpriteAtlas> atlasWorker;         // "atlas/MergeItems"
    std::shared_ptr<engine::SpriteAtlas> atlasBuilding;       // "atlas/Buildings"
    std::shared_ptr<engine::SpriteAtlas> altasBuildingLevel;  // "atlas/BuildingsLevel"
    std::shared_ptr<engine::SpriteAtlas> atlasAvatar;         // never set

private:
    DataSourceLoader() = default;

    static inline std::unique_ptr<DataSourceLoader> _instance;
};

}  // namespace game
