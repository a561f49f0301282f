#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::Restwire::Utils {

// Text helpers of the route model (apart from the game's own StringUtils). None stands for an absent text.
class StringUtils {
public:
    // True for none and for a text whose every character is white space (so also for empty text).
    static bool IsNullOrWhiteSpace(const std::optional<std::string_view>& text);
    // The texts joined by the separator: a none separator counts as empty, a none element adds nothing but
    // keeps its separators, an empty list gives empty text; a none list is an argument error naming
    // "values".
    static std::string Join(const std::optional<std::string_view>& separator,
                            const std::optional<std::vector<std::optional<std::string>>>& values);
    // Both ends' white space removed.
    static std::string Trim(std::string_view text);
    static bool IsWhiteSpace(char32_t c);
};

}  // namespace game::Restwire::Utils
