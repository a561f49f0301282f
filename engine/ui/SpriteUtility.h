#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Sprite;

// Texture coordinates and margins of a sprite as the UI meshes use them. UVs are fractions of the
// texture with v = 0 at the texture's bottom row (the sprite rectangle is measured from the bottom-left
// corner); a sprite without texture spans (0, 0) to (1, 1).
namespace SpriteUtility {
// (uMin, vMin, uMax, vMax) of the sprite's rectangle; all 0 without a sprite.
Vector4 OuterUV(const Sprite* sprite);
// The same inside the nine-slice border.
Vector4 InnerUV(const Sprite* sprite);
// Transparent margins trimmed by a packer (left, bottom, right, top): none here, always 0.
Vector4 Padding(const Sprite* sprite);
}  // namespace SpriteUtility

}  // namespace engine
