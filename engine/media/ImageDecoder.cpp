/*
 * Recognises a picture by its leading bytes, hands it to the decoder of that format, and keeps the
 * size limits that decoding obeys. The limits are one process-wide value behind a mutex, read and
 * replaced as a whole. The PNG and JPEG decoders call CheckSize before they build a texture.
 */
#include "engine/media/ImageDecoder.h"

#include <mutex>

namespace engine {

namespace {
std::mutex limitsMutex;
ImageLimits limits;
}  // namespace

ImageFormat ImageDecoder::DetectFormat(std::string_view b) {
    if (b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return ImageFormat::Png;
    // The length test comes first, so b[0] to b[2] are read only when they exist.
    if (b.size() >= 3 && static_cast<uint8_t>(b[0]) == 0xFF && static_cast<uint8_t>(b[1]) == 0xD8 &&
        static_cast<uint8_t>(b[2]) == 0xFF)
        return ImageFormat::Jpeg;
    if (b.size() >= 6 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) return ImageFormat::Gif;
    return ImageFormat::Unknown;
}

std::shared_ptr<Texture> ImageDecoder::Decode(std::string_view bytes) {
    switch (DetectFormat(bytes)) {
        case ImageFormat::Png:
            return DecodePng(bytes);
        case ImageFormat::Jpeg:
            return DecodeJpeg(bytes);
        case ImageFormat::Gif: {
            GifAnimation gif = DecodeGif(bytes);
            return gif.frames.front().texture;
        }
        case ImageFormat::Unknown:
            break;
    }
    throw ImageError(bytes.empty() ? "image: no data" : "image: not a PNG, JPEG or GIF picture");
}

ImageLimits ImageDecoder::Limits() {
    std::lock_guard lock(limitsMutex);
    return limits;
}

void ImageDecoder::SetLimits(const ImageLimits& l) {
    std::lock_guard lock(limitsMutex);
    limits = l;
}

void ImageDecoder::CheckSize(std::string_view format, int64_t width, int64_t height) {
    std::string f(format);
    if (width <= 0 || height <= 0)
        throw ImageError(f + ": empty picture (" + std::to_string(width) + "x" + std::to_string(height) +
                         ")");
    int64_t cap = Limits().maxPixels;
    // Each side is tested alone first, so the product cannot overflow: with the default cap of
    // 16777216 (2^24) it is at most 2^48.
    if (width > cap || height > cap || width * height > cap)
        throw ImageError(f + ": picture of " + std::to_string(width) + "x" + std::to_string(height) +
                         " pixels is over the limit of " + std::to_string(cap) + " pixels");
}

}  // namespace engine
