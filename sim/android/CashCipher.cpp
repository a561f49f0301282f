/*
 * Encrypts and decrypts texts with AES-256-GCM through OpenSSL's EVP calls, and turns the
 * hexadecimal key setting into the bytes both directions take. Seal and Open mirror each other
 * over one buffer laid out as nonce, cipher text and tag, so an offset changed in one must change
 * in the other. No state is kept between calls, and a failed step ends in an empty optional.
 */
#include "sim/android/CashCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/core/Config.h"
#include "engine/text/Base64.h"

namespace sim::android {

namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::vector<uint8_t>> CashCipher::ConfiguredKey() {
    std::string hex = engine::Config::GetString(kKeySetting);
    if (hex.size() != 2 * kKeyBytes) return std::nullopt;
    std::vector<uint8_t> key(kKeyBytes);
    for (size_t i = 0; i < kKeyBytes; ++i) {
        int hi = HexDigit(hex[2 * i]);
        int lo = HexDigit(hex[2 * i + 1]);
        // Checked before the digits are combined: "0g" would otherwise give 0 * 16 - 1, which the
        // cast turns into 255.
        if (hi < 0 || lo < 0) return std::nullopt;
        // "3f" gives 3 * 16 + 15 = 63.
        key[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return key;
}

std::optional<std::string> CashCipher::Seal(std::string_view plain, const std::vector<uint8_t>& key) {
    if (key.size() != kKeyBytes) return std::nullopt;
    // GCM cipher text is as long as the plain text: 5 bytes need 12 + 5 + 16 = 33, with the tag
    // starting at 17.
    std::vector<uint8_t> out(kNonceBytes + plain.size() + kTagBytes);
    // A fresh nonce for each call, because GCM breaks down when one repeats under the same key.
    if (RAND_bytes(out.data(), static_cast<int>(kNonceBytes)) != 1) return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    int length = 0;
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) != 1)
        return std::nullopt;
    if (!plain.empty() && EVP_EncryptUpdate(ctx.get(), out.data() + kNonceBytes, &length,
                                            reinterpret_cast<const unsigned char*>(plain.data()),
                                            static_cast<int>(plain.size())) != 1)
        return std::nullopt;
    int tail = 0;
    // Writes no further bytes in GCM but completes the tag, so it must run before the tag is read.
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceBytes + length, &tail) != 1) return std::nullopt;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                            out.data() + kNonceBytes + plain.size()) != 1)
        return std::nullopt;
    return engine::Base64Encode(std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
}

std::optional<std::string> CashCipher::Open(std::string_view sealed, const std::vector<uint8_t>& key) {
    if (key.size() != kKeyBytes) return std::nullopt;
    auto bytes = engine::Base64Decode(sealed);
    // Exactly 28 bytes is a sealed empty text; anything less would make the subtraction below wrap
    // around.
    if (!bytes || bytes->size() < kNonceBytes + kTagBytes) return std::nullopt;
    size_t textBytes = bytes->size() - kNonceBytes - kTagBytes;
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), bytes->data()) != 1)
        return std::nullopt;
    std::string plain(textBytes, '\0');
    int length = 0;
    if (textBytes > 0 && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                                           bytes->data() + kNonceBytes, static_cast<int>(textBytes)) != 1)
        return std::nullopt;
    // The expected tag must be in place before the final call, which compares it.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes),
                            bytes->data() + kNonceBytes + textBytes) != 1)
        return std::nullopt;
    int tail = 0;
    // Until this succeeds the decrypted text is unverified, so it must not leave the function
    // earlier.
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &tail) != 1)
        return std::nullopt;
    return plain;
}

}  // namespace sim::android
