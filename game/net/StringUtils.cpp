#include "game/net/StringUtils.h"

#include <stdexcept>

#include "engine/text/Utf8.h"

namespace game::Restwire::Utils {

bool StringUtils::IsWhiteSpace(char32_t c) {
    switch (c) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

bool StringUtils::IsNullOrWhiteSpace(const std::optional<std::string_view>& text) {
    if (!text) return true;
    size_t pos = 0;
    while (pos < text->size()) {
        if (!IsWhiteSpace(engine::Utf8::Next(*text, pos))) return false;
    }
    return true;
}

std::string StringUtils::Join(const std::optional<std::string_view>& separator,
                              const std::optional<std::vector<std::optional<std::string>>>& values) {
    if (!values) throw std::invalid_argument("Value cannot be null. (Parameter 'values')");
    std::string out;
    std::string_view sep = separator.value_or(std::string_view{});
    for (size_t i = 0; i < values->size(); ++i) {
        if (i > 0) out += sep;
        if ((*values)[i]) out += *(*values)[i];
    }
    return out;
}

std::string StringUtils::Trim(std::string_view text) {
    size_t start = 0;
    size_t end = text.size();
    size_t pos = 0;
    // Leading
    while (pos < text.size()) {
        size_t before = pos;
        if (!IsWhiteSpace(engine::Utf8::Next(text, pos))) {
            start = before;
            break;
        }
        start = pos;
    }
    // Trailing: scan all characters, remembering the end of the last non-space one.
    size_t lastEnd = start;
    pos = start;
    while (pos < text.size()) {
        char32_t c = engine::Utf8::Next(text, pos);
        if (!IsWhiteSpace(c)) lastEnd = pos;
    }
    end = lastEnd;
    return std::string(text.substr(start, end - start));
}

}  // namespace game::Restwire::Utils
