#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// A picture that cannot be decoded: broken, truncated, of an unknown format or over the size limits.
struct ImageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Caps on decoded sizes, so a hostile or corrupt file cannot make the decoder allocate without bound.
struct ImageLimits {
    int64_t maxPixels = 4096 * 4096;              // width × height of one picture or GIF canvas
    int maxFrames = 500;                          // frames of one GIF
    int64_t maxTotalPixels = 64ll * 1024 * 1024;  // all GIF frames together
};

enum class ImageFormat { Unknown, Png, Jpeg, Gif };

// One frame of an animated GIF, composed onto the full canvas.
struct GifFrame {
    std::shared_ptr<Texture> texture;
    float delay = 0.1f;         // seconds the frame stays (0 and 0.01 s read as 0.1 s, as browsers do)
    int delayCentiseconds = 0;  // as written in the file
};

struct GifAnimation {
    int width = 0;
    int height = 0;
    std::vector<GifFrame> frames;
    // From the NETSCAPE2.0 extension: 0 = endless, n = repeat n times; none = no extension (plays once).
    std::optional<int> loopCount;
};

// Decodes PNG, JPEG and GIF bytes into RGBA textures. Every failure is an ImageError with a message
// naming the format and the fault; nothing is ever partly returned. Safe on any thread.
class ImageDecoder {
public:
    static ImageFormat DetectFormat(std::string_view bytes);
    // Any of the three formats (a GIF gives its first frame).
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    static std::shared_ptr<Texture> DecodePng(std::string_view bytes);
    static std::shared_ptr<Texture> DecodeJpeg(std::string_view bytes);
    static GifAnimation DecodeGif(std::string_view bytes);

    static ImageLimits Limits();
    static void SetLimits(const ImageLimits& limits);

    // Throws ImageError when width × height is zero or over the pixel cap.
    static void CheckSize(std::string_view format, int64_t width, int64_t height);
};

// PNG encoding (screenshots).
class PngWriter {
public:
    // RGBA8 rows top to bottom; throws ImageError on failure.
    static std::string Encode(int width, int height, const uint8_t* rgba);
    static std::string Encode(const Texture& texture) {
        return Encode(texture.Width(), texture.Height(), texture.Pixels().data());
    }
    // Writes atomically; throws std::runtime_error naming the path.
    static void WriteFile(const std::string& path, int width, int height, const uint8_t* rgba);
};

}  // namespace engine
