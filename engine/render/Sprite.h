#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

// A named picture: a rectangle of a texture, or (without texture) a placeholder that the renderer draws
// as a coloured panel with its name (plain colour for backgrounds, bands, frames and button faces, whose
// names say so: "rank_bg_other", "upgrade_frame_1").
class Sprite {
public:
    std::string name;
    std::string atlas;                 // atlas resource path, empty for loose sprites
    std::shared_ptr<Texture> texture;  // none: placeholder
    Rect rect{0, 0, 100, 100};         // pixel rectangle in the texture, origin at its bottom left
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border{};  // nine-slice margins: left, bottom, right, top
    float pixelsPerUnit = 100.0f;
    std::optional<Color> placeholderColor;  // the panel of a placeholder; none: a hue from its name
    std::string placeholderLabel;           // written on a placeholder; empty: its name, unless coloured

    // "atlas/Buildings#floor_1": a sprite of an atlas; any other path: a loose sprite from
    // assets/<path>.png (or .jpg). None when the atlas, the name or the file is unknown.
    static std::shared_ptr<Sprite> LoadAsset(std::string_view path);
    // A sprite over a whole texture with a centre pivot.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {});
    // The same over a given pixel rectangle and pivot.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f);

    bool IsPlaceholder() const { return !texture; }
    // Size in world units (pixels over pixels per unit).
    Vector2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // The rectangle in texture coordinates 0..1 (x min, y min, x max, y max; y up); (0,0,1,1) for a
    // placeholder.
    Vector4 OuterUV() const;
};

// A list of sprite names at a resource path ("atlas/Buildings" is assets/atlas/Buildings.json): a JSON
// array of names, or {"pixelsPerUnit": n, "sprites": [...]}. An entry may also be an object
// {"name", "size": [w, h], "pivot": [x, y], "border": [l, b, r, t], "pixelsPerUnit", "color": "#rrggbb",
// "label"} that sizes, colours and labels its placeholder. A sprite whose PNG exists at assets/Sprites/<atlas
// name>/<sprite name>.png is drawn from it (the atlas name is the last part of its path), else it is a
// placeholder.
class SpriteAtlas {
public:
    std::string path;
    std::vector<std::string> names;

    // None when the file is missing; a malformed file is logged as an error and gives none.
    static std::shared_ptr<SpriteAtlas> LoadAsset(std::string_view path);
    // None for a name the atlas does not list.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    int SpriteCount() const { return static_cast<int>(names.size()); }
    std::string Name() const;

private:
    struct Entry {
        std::optional<Vector2> size;
        Vector2 pivot{0.5f, 0.5f};
        Vector4 border{};
        float pixelsPerUnit = 100.0f;
        std::optional<Color> color;
        std::string label;
    };
    std::vector<Entry> entries_;
    mutable std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
