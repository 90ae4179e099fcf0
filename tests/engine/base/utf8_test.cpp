// The one UTF-8 encoder: each code point in the shortest form its value
// needs, at the edges of every length.
#include "engine/base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8Encoder, EachCodePointTakesTheShortestFormItsValueNeeds) {
    const struct {
        char32_t codePoint;
        std::string bytes;
    } cases[] = {
        {U'\0', std::string(1, '\0')},
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFD, "\xEF\xBF\xBD"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.codePoint));
        std::string out = "x";
        engine::appendUtf8(out, c.codePoint);
        EXPECT_EQ(out, "x" + c.bytes);
        EXPECT_EQ(engine::encodeUtf8(std::u32string(1, c.codePoint)), c.bytes);
    }
    EXPECT_EQ(engine::encodeUtf8(U"Kancil \u00E9\U0001F600"), "Kancil \xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(engine::encodeUtf8(U""), "");
}

}  // namespace
