#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 with "=" padding, through OpenSSL.
std::string Base64Encode(std::string_view bytes);
// None for a text that is empty, not a multiple of four long, or not Base64.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
