#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/ImageDecoder.h"
#include "engine/render/Sprite.h"
#include "game/framework/FrameAnimationFrame.h"
#include "game/framework/FrameAnimationStaticObject.h"
#include "game/framework/FrameAnimationTweenModifier.h"

namespace engine {
class SpriteRenderer;
class Image;
class Transform;
}  // namespace engine

namespace game {

// A frame-animation text that is not a valid animation (bad XML, a missing attribute, a number or a
// slide type that does not parse).
struct FrameAnimationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A looping flip-book, optionally sliding its object back and forth with the sprite mirrored at every
// turn. It owns no clock: its user calls Update with the frame time and then Play (or PlayOnUI) each
// frame. One animation may drive several renderers; it is always shared (made by the Create functions).
class FrameAnimation : public std::enable_shared_from_this<FrameAnimation> {
    struct Token {};

public:
    explicit FrameAnimation(Token) {}

    std::string name;
    std::string alias;
    std::vector<FrameAnimationFrame> frames;
    std::vector<FrameAnimationTweenModifier> tweenModifiers;
    std::vector<FrameAnimationStaticObject> static_objects;  // always empty
    bool tweenModsPlayed = false;
    bool flipX = false;  // a mirror along x is pending for the next Play
    bool flipY = false;
    int currentFrameIndex = 0;
    float currentFrameDuration = 0;

    // From the XML text of "frame_animation_data/…": the XML declaration, then the animation element
    // with "name" and "alias" and its "frame" (sprite, duration) and "tween" (type, targetValue, duration)
    // children; sprites come from `atlas` (a name it lacks, or no atlas, gives a frame without sprite).
    // Throws FrameAnimationError for a text that is not a valid animation.
    static std::shared_ptr<FrameAnimation> CreateFromXML(std::string_view xml,
                                                         const std::shared_ptr<engine::SpriteAtlas>& atlas);
    // One frame per GIF frame (centre pivot), named "gif".
    static std::shared_ptr<FrameAnimation> CreateFromGifFrames(
        const std::vector<engine::GifFrame>& gifFrames);

    // Back to frame 0 with no time spent; the next Play starts the slides again.
    void Reset();
    // Advances at most one frame.
    void Update(float dt);
    // Starts the slides on the renderer's node the first time after a reset, shows the current frame
    // and applies pending mirrors.
    void Play(engine::SpriteRenderer* renderer);
    void PlayOnUI(engine::Image* image);

    // The current frame's sprite (none without frames or for a frame without sprite).
    std::shared_ptr<engine::Sprite> CurrentSprite() const;

private:
    void PlayTweenModifiers(engine::Transform* node);
};

}  // namespace game
