#pragma once

#include <string>
#include <string_view>

namespace engine::Digest {

// Lower-case hexadecimal digests.
std::string Md5Hex(std::string_view data);
std::string Sha256Hex(std::string_view data);

}  // namespace engine::Digest
