#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

class AESUtils {
public:
    // The native cash controller's cipher, handed down by the cash feature at registration.
    static inline std::function<std::string(const std::string& text)> cipher;

    // The text encrypted by the native cash controller (scheme "aes"); empty when the controller is
    // missing or gives none. No key is held here.
    static std::string Encrypt(const std::string& text);
    // The SHA-256 digest of the text's UTF-8 bytes. Unsalted: not for passwords or tokens.
    static std::array<uint8_t, 32> GetSHA256Password(std::string_view text);
    // n characters drawn from "abcdefghijklmnopqrstuvwxyz0123456789" by a clock-seeded generator (not for
    // secrets); "" for n <= 0.
    static std::string GetRandomString(int n);
};

}  // namespace game
