/*
 * Keeps sprite atlases in resDic by path and passes template, text and table requests on to the
 * resource store and the static-data registry. The synchronous and asynchronous loads fill the
 * same map, so either one serves the other's later requests, and the atlas getters only read it.
 * An entry stays until Unload; one holding null records an asynchronous miss.
 */
#include "game/framework/ResManager.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/framework/GameFrameworkContext.h"
#include "game/framework/I18NSData.h"
#include "game/framework/StaticDataManager.h"

namespace game {

ResManager& ResManager::Instance() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static ResManager* instance = new ResManager();
    return *instance;
}

std::shared_ptr<engine::SpriteAtlas> ResManager::LoadSpriteAtlas(std::string_view path) {
    if (auto it = resDic.find(path); it != resDic.end()) return it->second;
    auto atlas = engine::Resources::Load<engine::SpriteAtlas>(path);
    if (atlas) resDic.emplace(std::string(path), atlas);
    return atlas;
}

void ResManager::LoadSpriteAtlasAsync(std::string_view path,
                                      std::function<void(std::shared_ptr<engine::SpriteAtlas>)> callback) {
    // A cached null counts as a hit here, so the callback can receive none without a new load.
    if (auto it = resDic.find(path); it != resDic.end()) {
        if (callback) callback(it->second);
        return;
    }
    // The routine can outlive the caller's string view, so it gets its own copy of the path.
    GameFrameworkContext::GetFrameworkContext()->StartRoutine(
        IEnumLoadResAsync(std::string(path), std::move(callback)));
}

engine::Routine ResManager::IEnumLoadResAsync(
    std::string path, std::function<void(std::shared_ptr<engine::SpriteAtlas>)> callback) {
    auto request = engine::Resources::LoadAsync<engine::SpriteAtlas>(path);
    co_await request;
    // An overlapping load that finished first keeps its entry.
    auto it = resDic.emplace(path, request->Asset()).first;
    // Passes on the map's entry, not this request's asset, so overlapping callers get the same
    // atlas.
    if (callback) callback(it->second);
}

std::shared_ptr<engine::SpriteAtlas> ResManager::GetAtlas(std::string_view pathKey) const {
    auto it = resDic.find(pathKey);
    return it == resDic.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Sprite> ResManager::GetSpriteFromAtlas(std::string_view pathKey,
                                                               std::string_view nameKey) const {
    auto atlas = GetAtlas(pathKey);
    return atlas ? atlas->GetSprite(nameKey) : nullptr;
}

void ResManager::Unload(std::string_view pathKey) {
    auto it = resDic.find(pathKey);
    if (it == resDic.end()) return;
    engine::Resources::Unload(pathKey);
    // A null entry is erased too, which lets the next load ask the store again.
    resDic.erase(it);
}

std::shared_ptr<engine::Template> ResManager::LoadTemplate(std::string_view path) const {
    return engine::Resources::Load<engine::Template>(path);
}

std::string ResManager::LoadText(std::string_view path) const {
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) throw ResourceError("text resource '" + std::string(path) + "' not found");
    return asset->text;
}

void ResManager::LoadI18NTable() {
    StaticDataManager::Instance().LoadCSV<I18NSData>("I18N");
}

std::optional<std::string> ResManager::GetString(int textId) const {
    auto row = StaticDataManager::Instance().getDictData<I18NSData>(textId);
    if (!row) return std::nullopt;
    return row->content_chs;
}

}  // namespace game
