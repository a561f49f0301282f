#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The stars that fly to the progress bar's level: each is put at `origin` plus a random integer offset
// (x in [xMin, xMax), y in [yMin, yMax)) and made transparent; after 0.2 s star i fades in over 0.25 s
// after i × 0.1 s, moves locally to ((progress − 0.5) × the area's width, 0) over 0.8 s and fades out
// over 0.25 s, then hides. `progress` is 0 to 1.
void FlyProgressStars(const std::vector<engine::Ref<engine::Image>>& stars, engine::RectTransform* area,
                      engine::Vector2 origin, int xMin, int xMax, int yMin, int yMax, float progress);

}  // namespace game
