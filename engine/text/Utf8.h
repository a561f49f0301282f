#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 helpers. Invalid bytes decode as U+FFFD, one per maximal invalid sequence (so a truncated
// three-byte character counts as one code point).
namespace engine::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);  // surrogates and values past U+10FFFF become U+FFFD
std::string Encode(char32_t codePoint);
size_t Length(std::string_view text);  // code points
// By code points; the bytes of the range are returned as they stand.
std::string Substr(std::string_view text, size_t start, size_t count = std::string::npos);
bool IsValid(std::string_view text);
// Decodes the code point at `pos` and moves `pos` past it (U+FFFD for an invalid sequence).
char32_t Next(std::string_view text, size_t& pos);

}  // namespace engine::Utf8
