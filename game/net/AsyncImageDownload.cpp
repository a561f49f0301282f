/*
 * Loads pictures into UI images from a disk cache or the network, showing a placeholder meanwhile.
 * SetAsyncImage gives each request a ticket and starts LoadImage, which fetches, decodes, stores a
 * remote picture and then fills the image only if its ticket is still the latest. Still pictures
 * become a sprite; GIFs start a looping routine recorded per image. Tickets and animation serials
 * come from one counter, so a number is not shared between them. The caller's callback runs only
 * after a picture has been put in place, not on failure.
 */
#include "game/net/AsyncImageDownload.h"

#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Field.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "game/framework/FrameAnimation.h"

namespace game {

namespace {

// Used both as the time the animation advances and as the wait between steps, so the two keep pace
// at about 20 steps a second.
constexpr float kFrameStep = 0.05f;

// Accepts https for any host and plain http only for a loopback host; an address that does not
// parse is refused.
bool IsSecureAddress(const std::string& url) {
    auto parts = engine::Url::Parse(url);
    if (!parts) return false;
    return parts->scheme == "https" || (parts->scheme == "http" && engine::Url::IsLoopbackHost(parts->host));
}

}  // namespace

AsyncImageDownload& AsyncImageDownload::Instance() {
    if (!_instance) {
        auto* host = engine::SceneObject::Create("AsyncImageDownload");
        _instance = host->AddComponent<AsyncImageDownload>();
        engine::SceneObject::DontDestroyOnLoad(host);
        _instance->Init();
    }
    return *_instance;
}

void AsyncImageDownload::Describe(engine::FieldVisitor& v) {
    v("placeholder", placeholder);
}

// A placeholder that is already set is kept. The error_code overload keeps a failed directory
// creation from throwing; later cache writes then fail with a warning and pictures still load.
void AsyncImageDownload::Init() {
    std::error_code ec;
    std::filesystem::create_directories(path(), ec);
    if (!placeholder) placeholder = engine::Sprite::LoadAsset("placeholder");
}

// The trailing slash matters because callers append the file name directly.
std::string AsyncImageDownload::path() const {
    return (engine::Paths::PersistentData() / "ImageCache").string() + "/";
}

// The same address gives the same name in every run, which is what lets the cache be found again;
// changing either constant would orphan the files already stored. Unsigned arithmetic wraps at 32
// bits, and the signed cast can give a minus sign: a hash of 4294967295 becomes "-1".
std::string AsyncImageDownload::CacheName(std::string_view url) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 16777619u;
    }
    return std::to_string(static_cast<int32_t>(hash));
}

// Looks only at the last three characters, ignoring case: "a.GIF" counts, "a.gif?x=1" ends in
// "x=1" and is decoded as a still picture.
bool AsyncImageDownload::IsGif(std::string_view url) {
    if (url.size() < 3) return false;
    std::string tail(url.substr(url.size() - 3));
    for (auto& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == "gif";
}

// The map is keyed by raw address, which a new image may reuse after the old one is gone;
// comparing the stored reference rules out such a stale entry.
bool AsyncImageDownload::IsPlayingAnimation(engine::Image* image) const {
    auto it = animationRoutineMap.find(image);
    return it != animationRoutineMap.end() && it->second.image.Get() == image;
}

bool AsyncImageDownload::IsLatest(engine::Image* image, uint64_t ticket) const {
    auto it = latestRequest_.find(image);
    return it != latestRequest_.end() && it->second == ticket;
}

void AsyncImageDownload::SetAsyncImage(const std::optional<std::string>& url, engine::Image* image,
                                       std::function<void()> callback) {
    // Without an address or image nothing changes: the current picture stays and the callback is
    // not run.
    if (!url || !image) return;
    // A GIF still running would draw over the placeholder at its next step.
    StopPlayAnimation(image);
    image->SetSprite(placeholder);
    uint64_t ticket = ++nextTicket_;
    // Recorded before the routine starts, so its checks find the ticket. If requests 7 and 8
    // target one image and 7 finishes last, it finds 8 here and leaves the image alone.
    latestRequest_[image] = ticket;
    StartRoutine(LoadImage(*url, engine::Ref<engine::Image>(image), std::move(callback), ticket));
}

// The address and callback are taken by value because the routine outlives the call that started
// it; the image is held by a reference that can be tested after each wait.
engine::Routine AsyncImageDownload::LoadImage(std::string url, engine::Ref<engine::Image> image,
                                              std::function<void()> callback, uint64_t ticket) {
    const std::string cachePath = path() + CacheName(url);
    const bool isRemote = !engine::File::Exists(cachePath);
    const bool isGif = IsGif(url);
    const std::string requestUrl = isRemote ? url : "file:///" + cachePath;
    engine::Log::Info(engine::Format::Compose("LoadImage, requestUrl={0}, isRemote={1}, isGif={2}",
                                              requestUrl, isRemote, isGif));
    // Drops the entry only while it is still this request's own, so a failing older request cannot
    // cancel a newer one.
    auto forget = [this, image, ticket] {
        if (auto* img = image.Get(); img && IsLatest(img, ticket)) latestRequest_.erase(img);
    };
    if (isRemote && !IsSecureAddress(url)) {
        engine::Log::Warning("AsyncImageDownload: pictures are fetched over https only, not " + url);
        forget();
        co_return;
    }

    auto request = engine::WebRequest::Get(requestUrl);
    co_await request->Send();
    long code = request->ResponseCode();
    // The status range applies to remote fetches only, since a file read has no HTTP status to
    // judge.
    if (request->Result() != engine::WebRequestResult::Success || (isRemote && (code < 200 || code > 299))) {
        engine::Log::Warning("AsyncImageDownload: " + requestUrl + " failed (" +
                             (request->Error().empty() ? "HTTP " + std::to_string(code) : request->Error()) +
                             ")");
        forget();
        co_return;
    }

    std::shared_ptr<engine::Texture> texture;
    engine::GifAnimation gif;
    try {
        // Decoding comes before the cache write, so a body that fails to decode is not stored and
        // met again on the next load.
        if (isGif) {
            gif = engine::ImageDecoder::DecodeGif(request->Text());
        } else {
            texture = engine::ImageDecoder::Decode(request->Text());
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("AsyncImageDownload: " + requestUrl + " does not decode: " + e.what());
        forget();
        co_return;
    }
    if (isRemote) {
        // A failed write costs only the cached copy; the picture in memory is still shown.
        try {
            engine::File::WriteAtomic(cachePath, request->Text());
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("AsyncImageDownload: ") + e.what());
        }
    }

    auto* img = image.Get();
    if (!img || !IsLatest(img, ticket)) co_return;  // gone, or a later picture was asked for
    // Erased before filling because the callback may ask for another picture on the same image;
    // erasing afterwards would remove that new ticket.
    latestRequest_.erase(img);
    if (isGif) {
        FillImageFrameAnimation(img, gif.frames, callback);
    } else {
        FillImageSprite(img, texture, callback);
    }
}

void AsyncImageDownload::FillImageSprite(engine::Image* image,
                                         const std::shared_ptr<engine::Texture>& texture,
                                         const std::function<void()>& callback) {
    if (!image || !texture) return;
    // The rectangle covers the whole texture: 512 by 256 pixels gives {0, 0, 512, 256}.
    auto sprite = engine::Sprite::Create(
        texture,
        engine::Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
        engine::Vector2{0, 0});
    image->SetSprite(sprite);
    image->Owner()->SetActive(true);
    if (callback) callback();
}

void AsyncImageDownload::FillImageFrameAnimation(engine::Image* image,
                                                 const std::vector<engine::GifFrame>& frames,
                                                 const std::function<void()>& callback) {
    if (!image || frames.empty()) return;
    auto animation = FrameAnimation::CreateFromGifFrames(frames);
    animation->Reset();
    // Keeps one loop per image, since two would draw over each other.
    StopPlayAnimation(image);
    uint64_t serial = ++nextTicket_;
    auto handle = StartRoutine(PlayAnimation(animation, engine::Ref<engine::Image>(image), serial));
    animationRoutineMap[image] = Playing{engine::Ref<engine::Image>(image), handle, serial};
    image->Owner()->SetActive(true);
    if (callback) callback();
}

// Shows the current frame before advancing, so the first one is seen for a full step. After the
// image is gone, its old address serves only as a map key, and the serial check spares an entry
// that a newer animation has made under the same address.
engine::Routine AsyncImageDownload::PlayAnimation(std::shared_ptr<FrameAnimation> animation,
                                                  engine::Ref<engine::Image> image, uint64_t serial) {
    const engine::Image* key = image.Get();
    if (!animation || !key) co_return;
    while (auto* img = image.Get()) {
        animation->PlayOnUI(img);
        animation->Update(kFrameStep);
        co_await engine::Wait(kFrameStep);
    }
    // The image is gone: the animation ends with it.
    if (auto it = animationRoutineMap.find(key);
        it != animationRoutineMap.end() && it->second.serial == serial)
        animationRoutineMap.erase(it);
}

// The routine is stopped before the erase because its handle lives in the entry. The image keeps
// the last frame drawn until something sets another sprite.
void AsyncImageDownload::StopPlayAnimation(engine::Image* image) {
    if (!image) return;
    auto it = animationRoutineMap.find(image);
    if (it == animationRoutineMap.end()) return;
    if (it->second.routine) StopRoutine(it->second.routine);
    animationRoutineMap.erase(it);
}

}  // namespace game
