/*
 * Builds sprites from loose textures or from JSON atlases. A path with '#' goes to an atlas, and
 * any other path loads a texture and wraps it whole. Loading an atlas only parses names and
 * per-entry settings; a sprite is built the first time GetSprite finds its name and is then kept
 * in the atlas. The lists of names, entries and built sprites run in parallel, so one index serves
 * all three.
 */
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/scene/Resources.h"

namespace engine {

// A null texture is allowed and leaves the default 100 by 100 rectangle, which makes a
// placeholder. The name and size are read from the texture before it is moved into the sprite.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    if (name.empty() && texture) name = texture->name;
    sprite->name = std::move(name);
    if (texture)
        sprite->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    // The shorter overload sets the whole-texture rectangle first; the lines below replace it with
    // the caller's.
    auto sprite = Create(std::move(texture));
    sprite->rect = rect;
    sprite->pivot = pivot;
    // WorldSize divides by this value, so zero or a negative number falls back to 100.
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return sprite;
}

Vector4 Sprite::OuterUV() const {
    // An empty texture would divide by zero below, so it gets the same full range as a
    // placeholder.
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->Width());
    float h = static_cast<float>(texture->Height());
    // For example, rect {32, 16, 64, 32} in a 128 by 64 texture gives {0.25, 0.25, 0.75, 0.75}.
    return {rect.x / w, rect.y / h, (rect.x + rect.width) / w, (rect.y + rect.height) / h};
}

std::shared_ptr<Sprite> Sprite::LoadAsset(std::string_view path) {
    // The path splits at the first '#': the left part is the atlas path, the rest is the sprite
    // name.
    if (auto hash = path.find('#'); hash != std::string_view::npos) {
        auto atlas = Resources::Load<SpriteAtlas>(path.substr(0, hash));
        return atlas ? atlas->GetSprite(path.substr(hash + 1)) : nullptr;
    }
    auto texture = Resources::Load<Texture>(path);
    if (!texture) return nullptr;
    // The sprite is named after the last path part: "ui/icons/coin" becomes "coin".
    auto slash = path.rfind('/');
    return Create(texture, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
}

namespace {

// Throws on a wrong shape; `what` names the field in the message. LoadAsset catches it and rejects
// the whole atlas.
Vector2 ReadVector2(const nlohmann::json& j, const char* what) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw std::runtime_error(std::string(what) + " must be [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace

std::string SpriteAtlas::Name() const {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One bad entry discards the whole atlas: each check throws to the single catch below, which logs
// the file and the reason.
std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadAsset(std::string_view path) {
    auto file = Resources::Resolve(path, {".json"});
    if (!file) return nullptr;
    auto text = File::ReadText(*file);
    if (!text) return nullptr;
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->path = std::string(path);
    try {
        auto root = nlohmann::json::parse(*text);
        float ppu = 100.0f;
        // Points into `root`, either at the root itself or at its "sprites" value, so `root` must
        // outlive the loop.
        const nlohmann::json* list = &root;
        if (root.is_object()) {
            if (auto it = root.find("pixelsPerUnit"); it != root.end()) ppu = it->get<float>();
            auto it = root.find("sprites");
            if (it == root.end()) throw std::runtime_error("no \"sprites\" list");
            list = &*it;
        }
        if (!list->is_array()) throw std::runtime_error("expected a list of sprite names");
        for (const auto& item : *list) {
            Entry entry;
            // The file-wide value is the default, and an entry's own "pixelsPerUnit" replaces it
            // further down.
            entry.pixelsPerUnit = ppu;
            std::string name;
            if (item.is_string()) {
                name = item.get<std::string>();
            } else if (item.is_object() && item.contains("name") && item["name"].is_string()) {
                name = item["name"].get<std::string>();
                if (item.contains("size")) entry.size = ReadVector2(item["size"], "size");
                if (item.contains("pivot")) entry.pivot = ReadVector2(item["pivot"], "pivot");
                if (item.contains("pixelsPerUnit")) entry.pixelsPerUnit = item["pixelsPerUnit"].get<float>();
                if (item.contains("color")) {
                    // A colour that is not a string becomes nullopt, so it ends in the same error
                    // as a malformed hex string.
                    entry.color = item["color"].is_string() ? Color::FromHex(item["color"].get<std::string>())
                                                            : std::nullopt;
                    if (!entry.color) throw std::runtime_error("color must be \"#rrggbb\" or \"#rrggbbaa\"");
                }
                if (item.contains("label")) {
                    if (!item["label"].is_string()) throw std::runtime_error("label must be a text");
                    entry.label = item["label"].get<std::string>();
                }
                if (item.contains("border")) {
                    const auto& b = item["border"];
                    if (!b.is_array() || b.size() != 4)
                        throw std::runtime_error("border must be [l, b, r, t]");
                    entry.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(),
                                    b[3].get<float>()};
                }
            } else {
                throw std::runtime_error("an entry must be a name or an object with a \"name\"");
            }
            if (name.empty()) throw std::runtime_error("empty sprite name");
            // Also catches a bad file-wide value, since entries start from it.
            if (entry.pixelsPerUnit <= 0) throw std::runtime_error("pixelsPerUnit must be positive");
            // The name and its entry are added together, after the checks, to keep the two lists
            // at the same index.
            atlas->names.push_back(std::move(name));
            atlas->entries_.push_back(entry);
        }
    } catch (const std::exception& e) {
        Log::Error("sprite atlas " + file->string() + ": " + e.what());
        return nullptr;
    }
    // A null slot means the sprite has not been built yet.
    atlas->sprites_.resize(atlas->names.size());
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i) {
        // With duplicate names the first one listed wins.
        if (names[i] != name) continue;
        // `names` is public and may have grown since loading, so the cache is resized here and a
        // name without an entry gets default settings.
        if (sprites_.size() < names.size()) sprites_.resize(names.size());
        if (sprites_[i]) return sprites_[i];
        Entry entry = i < entries_.size() ? entries_[i] : Entry{};
        auto sprite = std::make_shared<Sprite>();
        sprite->name = names[i];
        sprite->atlas = path;
        sprite->pivot = entry.pivot;
        sprite->border = entry.border;
        sprite->pixelsPerUnit = entry.pixelsPerUnit;
        sprite->placeholderColor = entry.color;
        sprite->placeholderLabel = entry.label;
        // A found picture decides the rectangle, and the entry's size is then ignored. Without
        // either, the default 100 by 100 stays.
        if (auto texture = Resources::Load<Texture>("Sprites/" + Name() + "/" + names[i])) {
            sprite->texture = texture;
            sprite->rect = {0, 0, static_cast<float>(texture->Width()),
                            static_cast<float>(texture->Height())};
        } else if (entry.size) {
            sprite->rect = {0, 0, entry.size->x, entry.size->y};
        }
        // Placeholders are cached too, so later calls return the same shared object without
        // looking for the picture again.
        sprites_[i] = sprite;
        return sprite;
    }
    return nullptr;
}

}  // namespace engine
