#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// RGBA8 pixels, rows top to bottom.
class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba)
        : width_(width), height_(height), pixels_(std::move(rgba)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // RGBA of one pixel, (0, 0) top left.
    std::array<uint8_t, 4> Pixel(int x, int y) const {
        const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    std::string name;

    // A picture under the resource root: assets/<path>.png, .jpg or .jpeg. None when missing; a file that
    // does not decode is logged and gives none.
    static std::shared_ptr<Texture> LoadAsset(std::string_view path);
    // Decodes a PNG, JPEG or GIF file (first frame); throws ImageError, or std::runtime_error when the
    // file cannot be read.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& path);

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
