#pragma once

#include <string_view>

namespace game {

// Booleans in the integer stored settings: 1 is true, 0 is false.
class SettingsExt {
public:
    // True only when the stored integer is exactly 1; a key never stored gives defaultValue.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
};

}  // namespace game
