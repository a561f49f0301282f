/*
 * Hashes a whole buffer in one OpenSSL call and writes the digest as hex text; the public
 * functions differ only in the algorithm passed to HexOf.
 */
#include "engine/text/Digest.h"

#include <openssl/evp.h>

namespace engine::Digest {

namespace {
std::string HexOf(std::string_view data, const EVP_MD* md) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, md, nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first, so byte 0x0A becomes "0a" and keeps its leading zero.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 15]);
    }
    return out;
}
}  // namespace

std::string Md5Hex(std::string_view data) {
    return HexOf(data, EVP_md5());
}
std::string Sha256Hex(std::string_view data) {
    return HexOf(data, EVP_sha256());
}

}  // namespace engine::Digest
