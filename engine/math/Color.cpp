/*
 * Converts colours between float channels in 0..1 and hex text, one byte per channel.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha stays 1 for a six-digit text, since the loop then fills only three channels.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    auto byte = [](float v) {
        // Clamping first keeps each channel to two digits: 1.7 gives ff, and 0.5 becomes 127.5,
        // rounded to 128 (80).
        return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255));
    };
    // Nine characters and the terminating zero.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

}  // namespace engine
