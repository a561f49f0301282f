#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// RGBA8 pixels, rows top to bottom.
class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba) : width_(width), height_(height), pixels_(std::move(rgba)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    std::string name;

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
