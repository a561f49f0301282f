#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim::android {

// The cipher of the app's withdraw requests, shared by the simulated Java cash controller (which seals)
// and the local game server (which opens): AES-256-GCM, a random 12-byte nonce, the text as
// base64(nonce || cipher text || 16-byte tag). The key is the configuration's "cash.cipherKey" (64
// hexadecimal digits); none is built in.
class CashCipher {
public:
    static constexpr const char* kKeySetting = "cash.cipherKey";

    // The configured key; none when it is missing or not 64 hexadecimal digits.
    static std::optional<std::vector<uint8_t>> ConfiguredKey();
    // None when the key is not 32 bytes or the cipher fails.
    static std::optional<std::string> Seal(std::string_view plain, const std::vector<uint8_t>& key);
    // None when the text is not base64, too short, or fails the tag check (wrong key, altered text).
    static std::optional<std::string> Open(std::string_view sealed, const std::vector<uint8_t>& key);
};

}  // namespace sim::android
