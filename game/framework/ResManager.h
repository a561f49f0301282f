#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"

namespace engine {
class Sprite;
class SpriteAtlas;
class Template;
}  // namespace engine

namespace game {

// A text resource that is not there.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The game's front to the resource store: sprite atlases loaded once and kept by path, templates and
// texts on demand, and the texts of the table "I18N" by id. Main thread only.
class ResManager {
public:
    static ResManager& Instance();

    // The atlas at `path`, kept after the first load; none when missing (a miss is asked again next
    // time, unless an asynchronous load cached it as none).
    std::shared_ptr<engine::SpriteAtlas> LoadSpriteAtlas(std::string_view path);
    // Loads in the background on the persistent host and calls back on the main thread (at once, before
    // returning, when the path is cached). A miss is cached as none.
    void LoadSpriteAtlasAsync(std::string_view path,
                              std::function<void(std::shared_ptr<engine::SpriteAtlas>)> callback);
    engine::Routine IEnumLoadResAsync(std::string path,
                                      std::function<void(std::shared_ptr<engine::SpriteAtlas>)> callback);
    // Never load.
    std::shared_ptr<engine::SpriteAtlas> GetAtlas(std::string_view pathKey) const;
    std::shared_ptr<engine::Sprite> GetSpriteFromAtlas(std::string_view pathKey,
                                                       std::string_view nameKey) const;
    void Unload(std::string_view pathKey);

    // None when there is no template at `path`.
    std::shared_ptr<engine::Template> LoadTemplate(std::string_view path) const;
    // Throws ResourceError when there is no text resource at `path`.
    std::string LoadText(std::string_view path) const;

    // Loads "I18N" into the static-data registry (throws StaticDataError).
    void LoadI18NTable();
    // The text `content_chs` of that id, or none (the registry logs the miss).
    std::optional<std::string> GetString(int textId) const;

private:
    ResManager() = default;

    std::map<std::string, std::shared_ptr<engine::SpriteAtlas>, std::less<>> resDic;
};

}  // namespace game
