/*
 * Converts a sprite's pixel rectangle, optionally shrunk by its border, into texture fractions;
 * both UV queries share one helper and differ only in the inset they pass.
 */
#include "engine/ui/SpriteUtility.h"

#include "engine/render/Sprite.h"

namespace engine::SpriteUtility {

namespace {
// The inset is left, bottom, right, top in pixels. With a texture 100 wide, a rectangle at x = 20
// and a left inset of 5, uMin is 0.25.
Vector4 Uv(const Sprite* s, Vector4 inset) {
    if (!s) return {};
    const Rect& r = s->rect;
    if (!s->texture || s->texture->Width() <= 0 || s->texture->Height() <= 0) {
        // Without a usable texture the sprite's own size is the divisor, or 1 where that is not
        // positive, to avoid dividing by zero.
        float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
        return {inset.x / w, inset.y / h, 1 - inset.z / w, 1 - inset.w / h};
    }
    float tw = static_cast<float>(s->texture->Width());
    float th = static_cast<float>(s->texture->Height());
    return {(r.x + inset.x) / tw, (r.y + inset.y) / th, (r.x + r.width - inset.z) / tw,
            (r.y + r.height - inset.w) / th};
}
}  // namespace

Vector4 OuterUV(const Sprite* sprite) {
    return Uv(sprite, {});
}
Vector4 InnerUV(const Sprite* sprite) {
    return Uv(sprite, sprite ? sprite->border : Vector4{});
}
Vector4 Padding(const Sprite*) {
    return {};
}

}  // namespace engine::SpriteUtility
