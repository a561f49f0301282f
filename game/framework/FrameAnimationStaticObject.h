#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace game {

// A picture attached to an animation at an offset. Kept for the file format; nothing fills it.
struct FrameAnimationStaticObject {
    std::shared_ptr<engine::Sprite> attachmentSprite;
    float offsetX = 0;
    float offsetY = 0;
    int order = 0;
    bool attachment = false;
};

}  // namespace game
