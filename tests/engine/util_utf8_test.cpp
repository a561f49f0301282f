/*
 * Tests UTF-8 handling by code points, for sound text and for malformed bytes. Decode, Length and
 * IsValid must agree on every malformed case, while Substr returns the original bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

namespace Utf8 = engine::Utf8;

namespace {

TEST(Utf8Test, ChineseTextByCodePoints) {
    const std::string text = "你好，世界! 😀";
    // Five Chinese characters including the wide comma, then "!", a space and the emoji make 8
    // code points.
    EXPECT_EQ(Utf8::Length(text), 8u);
    EXPECT_EQ(Utf8::Substr(text, 1, 2), "好，");
    EXPECT_EQ(Utf8::Substr(text, 3), "世界! 😀");
    EXPECT_EQ(Utf8::Substr(text, 20), "");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    EXPECT_EQ(Utf8::Decode("中")[0], U'中');
    EXPECT_EQ(Utf8::Encode(U'😀'), "😀");
    EXPECT_TRUE(Utf8::IsValid(text));
    EXPECT_TRUE(Utf8::IsValid("\xef\xbf\xbd"));  // a real U+FFFD
}

TEST(Utf8Test, InvalidBytesDecodeAsReplacement) {
    struct Case {
        std::string bytes;
        std::u32string want;
    };
    const Case cases[] = {
        {"\xff", U"\uFFFD"},
        {"a\xe4\xb8", U"a\uFFFD"},                          // truncated 中: one replacement
        {"\xe4\xb8z", U"\uFFFDz"},                          // broken sequence, next byte kept
        {"\xc0\xaf", U"\uFFFD\uFFFD"},                      // overlong
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
        {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\x80中", U"\uFFFD中"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.bytes), c.want);
        // Length counts replacements as Decode makes them: "a" and a truncated sequence give 2.
        EXPECT_EQ(Utf8::Length(c.bytes), c.want.size());
        EXPECT_FALSE(Utf8::IsValid(c.bytes));
    }
    EXPECT_EQ(Utf8::Substr("a\xe4\xb8中", 1, 1), "\xe4\xb8");  // bytes kept as they stand
    // Values past U+10FFFF and surrogates have no UTF-8 form, so the bytes of U+FFFD are written.
    EXPECT_EQ(Utf8::Encode(char32_t(0x110000)), "\xef\xbf\xbd");
    EXPECT_EQ(Utf8::Encode(char32_t(0xD800)), "\xef\xbf\xbd");
}

}  // namespace
