/*
 * Converts between UTF-8 and code points and measures or cuts UTF-8 by code point. Reading goes
 * through Next, which consumes at least one byte per call, so the loops over it end even on
 * malformed input. Writing goes through Append, which replaces values that UTF-8 cannot hold. No
 * state is kept between calls; the caller's `pos` is the whole cursor.
 */
#include "engine/text/Utf8.h"

namespace engine::Utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

// `pos` must be below text.size(), since the lead byte is read without a check; the loops here
// test that before each call.
char32_t Next(std::string_view text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int need;
    char32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only begin overlong forms, so they fall to the last branch with stray
    // continuation bytes and use up one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;  // overlong
        if (lead == 0xED) hi = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;  // overlong
        if (lead == 0xF4) hi = 0x8F;  // past U+10FFFF
    } else {
        ++pos;
        return kReplacement;
    }
    size_t i = pos + 1;
    for (int k = 0; k < need; ++k, ++i) {
        if (i >= text.size()) {
            pos = i;
            return kReplacement;
        }
        unsigned char b = byte(i);
        // Only the second byte has the narrowed range. For ED A0 80, A0 is above 9F, so ED alone
        // gives one U+FFFD and decoding resumes at A0.
        unsigned char min = k == 0 ? lo : 0x80, max = k == 0 ? hi : 0xBF;
        if (b < min || b > max) {
            pos = i;  // the offending byte starts the next sequence
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos = i;
    return cp;
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) out.push_back(Next(text, pos));
    return out;
}

namespace {

void Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) Append(out, cp);
    return out;
}

std::string Encode(char32_t codePoint) {
    std::string out;
    Append(out, codePoint);
    return out;
}

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) Next(text, pos);
    return count;
}

std::string Substr(std::string_view text, size_t start, size_t count) {
    size_t pos = 0;
    // A start past the end leaves `pos` at text.size(), which substr accepts, and the result is
    // empty.
    for (size_t i = 0; i < start && pos < text.size(); ++i) Next(text, pos);
    size_t begin = pos;
    for (size_t i = 0; i < count && pos < text.size(); ++i) Next(text, pos);
    return std::string(text.substr(begin, pos - begin));
}

bool IsValid(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        size_t before = pos;
        // The length alone would not do: F0 90 80 cut short also spans three bytes.
        if (Next(text, pos) == kReplacement) {
            // A real U+FFFD is three bytes EF BF BD; an invalid sequence never is.
            if (pos - before != 3 || static_cast<unsigned char>(text[before]) != 0xEF) return false;
        }
    }
    return true;
}

}  // namespace engine::Utf8
