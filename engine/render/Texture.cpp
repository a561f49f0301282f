/*
 * Reads picture files into textures: FromFile throws on failure, and LoadAsset turns those
 * exceptions into a logged warning and a null result.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/media/ImageDecoder.h"
#include "engine/scene/Resources.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& path) {
    auto bytes = File::ReadText(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    try {
        auto texture = ImageDecoder::Decode(*bytes);
        texture->name = path.stem().string();
        return texture;
    } catch (const ImageError& e) {
        // The decoder sees only bytes, so the path is added here; the type stays ImageError for
        // callers that catch it.
        throw ImageError(path.string() + ": " + e.what());
    }
}

std::shared_ptr<Texture> Texture::LoadAsset(std::string_view path) {
    auto file = Resources::Resolve(path, {".png", ".jpg", ".jpeg"});
    // A missing file gives null without a log line.
    if (!file) return nullptr;
    try {
        return FromFile(*file);
    } catch (const std::exception& e) {
        Log::Warning(std::string("texture: ") + e.what());
        return nullptr;
    }
}

}  // namespace engine
