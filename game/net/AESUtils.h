#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

class AESUtils {
public:
    // Text is encrypted by the native cash controller (`CashController::Encrypt`); no key is held here.
    // The SHA-256 digest of the text's UTF-8 bytes. Unsalted: not for passwords or tokens.
    static std::array<uint8_t, 32> GetSHA256Password(std::string_view text);
    // n characters drawn from "abcdefghijklmnopqrstuvwxyz0123456789" by a clock-seeded generator (not for
    // secrets); "" for n <= 0.
    static std::string GetRandomString(int n);
};

}  // namespace game
