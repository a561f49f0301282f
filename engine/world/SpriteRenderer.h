#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/ui/Material.h"

namespace engine {

// Draws a sprite in the world: its pixel size over pixels per unit, around its pivot, through the
// object's transform. Drawn by cameras in sorting order: sorting layer, then order in layer, then
// farther (higher z) first, then hierarchy order.
class SpriteRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    // The material as set (shared with every renderer that uses the same asset); none: "Sprites/Default".
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: a copy of the shared one made on first use, so that setting a
    // property ("_Progress") changes this renderer only.
    Material& GetMaterial();

    // Corners of the drawn quad in world space: bottom-left, top-left, top-right, bottom-right (before
    // flips; a flip swaps which texture corner lands where, not the quad). False without a sprite.
    bool GetWorldCorners(Vector3 out[4]) const;
    // Axis-aligned world bounds of the quad (empty at the position without a sprite).
    Rect Bounds() const;
    // One number for layer and order: higher draws later.
    int SortingKey() const;

    // Sorting layers from back to front; "Default" is always known. Unknown names sort as "Default".
    static void SetSortingLayers(std::vector<std::string> namesBackToFront);
    static int SortingLayerIndex(std::string_view name);

    void Describe(FieldVisitor& v) override;

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
