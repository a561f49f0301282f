#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace game {

// One picture of a flip-book and the seconds it stays.
struct FrameAnimationFrame {
    std::shared_ptr<engine::Sprite> frameSprite;  // none: the frame shows nothing
    float duration = 0;
};

}  // namespace game
