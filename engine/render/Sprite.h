#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

// A named picture: a rectangle of a texture, or (without texture) a placeholder that the renderer draws
// as a coloured panel with its name.
class Sprite {
public:
    std::string name;
    std::string atlas;                    // atlas resource path, empty for loose sprites
    std::shared_ptr<Texture> texture;     // none: placeholder
    Rect rect{0, 0, 100, 100};            // pixel rectangle in the texture
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border{};                     // nine-slice margins: left, bottom, right, top
    float pixelsPerUnit = 100.0f;

    // "atlas/Buildings#floor_1": a sprite of an atlas; any other path: a loose sprite from
    // assets/<path>.png. None when the atlas or the name is unknown.
    static std::shared_ptr<Sprite> LoadAsset(std::string_view path);
    // A sprite over a whole texture with a centre pivot.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {});
};

// A list of sprite names at a resource path ("atlas/Buildings" is assets/atlas/Buildings.json).
class SpriteAtlas {
public:
    std::string path;
    std::vector<std::string> names;

    static std::shared_ptr<SpriteAtlas> LoadAsset(std::string_view path);
    // None for a name the atlas does not list.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    int SpriteCount() const { return static_cast<int>(names.size()); }

private:
    mutable std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
