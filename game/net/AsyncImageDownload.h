#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/ImageDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace game {

class FrameAnimation;

// Puts pictures from web addresses into UI images: the placeholder at once, then the picture from the
// file cache (<data>/ImageCache/<hash of the address>) or downloaded over https and cached, as a sprite,
// or for an address ending in "gif" as a frame animation redrawn every 0.05 s. Only a 2xx answer that
// decodes is cached and shown; only the latest request for an image is shown; a new picture stops the
// image's running animation, and an animation ends when its image is destroyed. A persistent component
// on "AsyncImageDownload", made on first use.
class AsyncImageDownload : public engine::Component {
public:
    static AsyncImageDownload& Instance();
    static AsyncImageDownload& GetInstance() { return Instance(); }

    // Nothing for an absent address or image. `callback` runs once the picture is shown; never on a
    // failure (the placeholder stays).
    void SetAsyncImage(const std::optional<std::string>& url, engine::Image* image,
                       std::function<void()> callback);
    // Stops the frame animation running on the image, if any.
    void StopPlayAnimation(engine::Image* image);

    // The cache folder, ending in "/".
    std::string path() const;
    // The cache file name of an address: a stable 32-bit hash (FNV-1a) in signed decimal.
    static std::string CacheName(std::string_view url);
    // The address, in lower case, ends with "gif".
    static bool IsGif(std::string_view url);
    bool IsPlayingAnimation(engine::Image* image) const;

    void Describe(engine::FieldVisitor& v) override;

    std::shared_ptr<engine::Sprite> placeholder;

private:
    struct Playing {
        engine::Ref<engine::Image> image;
        engine::RoutineHandle routine;
        uint64_t serial = 0;
    };

    void Init();
    engine::Routine LoadImage(std::string url, engine::Ref<engine::Image> image,
                              std::function<void()> callback, uint64_t ticket);
    void FillImageSprite(engine::Image* image, const std::shared_ptr<engine::Texture>& texture,
                         const std::function<void()>& callback);
    void FillImageFrameAnimation(engine::Image* image, const std::vector<engine::GifFrame>& frames,
                                 const std::function<void()>& callback);
    engine::Routine PlayAnimation(std::shared_ptr<FrameAnimation> animation, engine::Ref<engine::Image> image,
                                  uint64_t serial);
    bool IsLatest(engine::Image* image, uint64_t ticket) const;

    std::map<const engine::Image*, Playing> animationRoutineMap;
    std::map<const engine::Image*, uint64_t> latestRequest_;
    uint64_t nextTicket_ = 0;

    static inline engine::Ref<AsyncImageDownload> _instance;
};

}  // namespace game
