/*
 * Hashes text with OpenSSL's SHA-256 into a fixed 32-byte array, throwing on failure, and draws
 * random strings from a 36-character alphabet.
 */
#include "game/net/AESUtils.h"

#include <openssl/evp.h>
#include <chrono>
#include <random>
#include <stdexcept>

namespace game {

std::array<uint8_t, 32> AESUtils::GetSHA256Password(std::string_view text) {
    std::array<uint8_t, 32> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 || size != 32)
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

std::string AESUtils::GetRandomString(int n) {
    static const char* chars = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    // Returning here keeps a negative n from becoming a huge size in the reserve call below.
    if (n <= 0) return out;
    std::mt19937 random(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Both bounds are included: 0 to 25 are the letters, 26 to 35 the digits.
    std::uniform_int_distribution<int> pick(0, 35);
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(chars[pick(random)]);
    return out;
}

}  // namespace game
