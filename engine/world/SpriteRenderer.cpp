/*
 * Turns a sprite, its pivot and the object's transform into a world quad, and a layer name and
 * order into one sorting number. The layer list is shared by all renderers and searched by name
 * for each key, so replacing it also changes the keys of existing renderers. The material stays
 * shared until GetMaterial copies it; SetSharedMaterial ends that ownership, and the next
 * GetMaterial copies again.
 */
#include "engine/world/SpriteRenderer.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

void SpriteRenderer::SetSortingLayers(std::vector<std::string> names) {
    // Keeps "Default" in the list, so that the fallback in SortingLayerIndex finds an entry:
    // {"Back", "Front"} becomes {"Default", "Back", "Front"}.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}

int SpriteRenderer::SortingLayerIndex(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int>(it - layers.begin());
}

int SpriteRenderer::SortingKey() const {
    // The clamped order has 65536 possible values, so layers cannot overlap: layer 0 at order
    // 32767 gives 32767, layer 1 at order -32768 gives 32768.
    return SortingLayerIndex(sortingLayerName) * 65536 + std::clamp(sortingOrder, -32768, 32767);
}

void SpriteRenderer::Describe(FieldVisitor& v) {
    v("sprite", sprite);
    v("color", color);
    v("flipX", flipX);
    v("flipY", flipY);
    v("sortingOrder", sortingOrder);
    v("sortingLayerName", sortingLayerName);
    v("material", material_);
}

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& SpriteRenderer::GetMaterial() {
    if (!ownsMaterial_ || !material_) {
        if (material_) {
            material_ = std::make_shared<Material>(*material_);
        } else {
            material_ = Material::Create("Sprites/Default");
            if (!material_)
                material_ = std::make_shared<Material>(std::make_shared<Shader>("Sprites/Default"));
        }
        ownsMaterial_ = true;
    }
    return *material_;
}

bool SpriteRenderer::GetWorldCorners(Vector3 out[4]) const {
    if (!sprite) return false;
    Vector2 size = sprite->WorldSize();
    // The pivot is a fraction of the size: a 2 by 1 sprite with pivot (0.5, 0.5) spans x from -1
    // to 1 and y from -0.5 to 0.5.
    float x0 = -sprite->pivot.x * size.x, y0 = -sprite->pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    const Transform* t = GetTransform();
    out[0] = t->TransformPoint({x0, y0, 0});
    out[1] = t->TransformPoint({x0, y1, 0});
    out[2] = t->TransformPoint({x1, y1, 0});
    out[3] = t->TransformPoint({x1, y0, 0});
    return true;
}

Rect SpriteRenderer::Bounds() const {
    Vector3 c[4];
    if (!GetWorldCorners(c)) {
        Vector3 p = GetTransform()->Position();
        return {p.x, p.y, 0, 0};
    }
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    // Under rotation any corner can be the extreme one, so all four are compared.
    for (const auto& p : c) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
