// The one UTF-8 encoder: each code point in the shortest form its value
// needs, at the edges of every length. The one decoder: what is well formed
// and what is not, and how far a bad stretch reaches.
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

TEST(Utf8Decoder, TakesOnlyWellFormedSequencesAndMeasuresBadStretches) {
    const struct {
        std::string bytes;
        bool valid;
        char32_t codePoint;
        std::size_t length;
    } cases[] = {
        {"A", true, 0x41, 1},
        {"\xC2\x80", true, 0x80, 2},
        {"\xDF\xBF", true, 0x7FF, 2},
        {"\xE0\xA0\x80", true, 0x800, 3},
        {"\xED\x9F\xBF", true, 0xD7FF, 3},
        {"\xEE\x80\x80", true, 0xE000, 3},
        {"\xF0\x90\x80\x80", true, 0x10000, 4},
        {"\xF4\x8F\xBF\xBF", true, 0x10FFFF, 4},
        {"\x80", false, 0, 1},              // a continuation byte alone
        {"\xC0\x80", false, 0, 1},          // overlong, no lead byte at all
        {"\xE0\x80\x80", false, 0, 1},      // overlong three bytes
        {"\xF0\x80\x80\x80", false, 0, 1},  // overlong four bytes
        {"\xED\xA0\x80", false, 0, 1},      // an encoded surrogate
        {"\xF4\x90\x80\x80", false, 0, 1},  // past U+10FFFF
        {"\xF5\x80\x80\x80", false, 0, 1},
        {"\xFF", false, 0, 1},
        {"\xE2\x82", false, 0, 2},          // cut short
        {"\xE2\x82" "A", false, 0, 2},
        {"\xF0\x9F\x98", false, 0, 3},
        {"\xF0\x9F\x98" "\xF0", false, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const engine::Utf8Sequence sequence = engine::readUtf8Sequence("x" + c.bytes, 1);
        EXPECT_EQ(sequence.valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(static_cast<unsigned>(sequence.codePoint), static_cast<unsigned>(c.codePoint));
        }
        EXPECT_EQ(sequence.length, c.length);
    }
}

}  // namespace
