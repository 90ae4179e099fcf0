/*
 * Checks the conversion between UTF-8 and UTF-16 from tables of cases. Valid text has to convert
 * exactly in both directions, while malformed input has to yield U+FFFD in fixed places and raise
 * the error flag. Each suite starts the flag at the opposite of what it expects, so a conversion
 * that never writes it fails.
 */
#include "engine/java/utf16_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The two texts must be exact counterparts, since the test converts each into the other. They are
// string objects and not plain pointers so that one can contain a NUL.
struct ValidCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};
// gtest finds this through the type's namespace and prints the case's name in place of its bytes.
void PrintTo(const ValidCase& c, std::ostream* os) { *os << c.name; }


class Utf16ValidText : public ::testing::TestWithParam<ValidCase> {};

TEST_P(Utf16ValidText, ConvertsBothWaysWithoutErrors) {
    const ValidCase& c = GetParam();
    bool errors = true;
    EXPECT_EQ(utf8ToUtf16(c.utf8, &errors), c.utf16);
    EXPECT_FALSE(errors);
    // Set again so that the second conversion has to clear the flag by itself.
    errors = true;
    EXPECT_EQ(utf16ToUtf8(c.utf16, &errors), c.utf8);
    EXPECT_FALSE(errors);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16ValidText,
    ::testing::Values(ValidCase{"empty", "", u""}, ValidCase{"ascii", "SceneMenu", u"SceneMenu"},
                      ValidCase{"two_bytes", "\xC3\xBC", u"\u00FC"},
                      ValidCase{"three_bytes", "\xE2\x82\xAC", u"\u20AC"},
                      // An emoji is a surrogate pair in Java.
                      ValidCase{"four_bytes", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
                      ValidCase{"highest", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
                      ValidCase{"embedded_nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
                      ValidCase{"mixed", "Mevi \xF0\x9F\x98\x80 caf\xC3\xA9", u"Mevi \xD83D\xDE00 caf\u00E9"}),
    [](const ::testing::TestParamInfo<ValidCase>& info) { return std::string(info.param.name); });

struct MalformedUtf8Case {
    const char* name;
    std::string utf8;
    std::u16string expected;
};
void PrintTo(const MalformedUtf8Case& c, std::ostream* os) { *os << c.name; }


class Utf8MalformedText : public ::testing::TestWithParam<MalformedUtf8Case> {};

TEST_P(Utf8MalformedText, BecomesReplacementCharacters) {
    bool errors = false;
    EXPECT_EQ(utf8ToUtf16(GetParam().utf8, &errors), GetParam().expected);
    EXPECT_TRUE(errors);
}

// A sequence that begins well but breaks off becomes one U+FFFD, as E2 82 does. Bytes that can
// never start or continue a valid sequence count singly: C0 AF gives two, and E0 80 AF gives
// three.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8MalformedText,
    ::testing::Values(MalformedUtf8Case{"stray_continuation", "a\x80z", u"a\uFFFDz"},
                      MalformedUtf8Case{"truncated_at_end", "a\xE2\x82", u"a\uFFFD"},
                      MalformedUtf8Case{"truncated_before_ascii", "\xE2\x82z", u"\uFFFDz"},
                      MalformedUtf8Case{"overlong_slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                      MalformedUtf8Case{"overlong_three_bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                      // Modified UTF-8's surrogate halves are not UTF-8.
                      MalformedUtf8Case{"encoded_surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                      MalformedUtf8Case{"past_unicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      MalformedUtf8Case{"invalid_lead", "\xFF", u"\uFFFD"}),
    [](const ::testing::TestParamInfo<MalformedUtf8Case>& info) { return std::string(info.param.name); });

TEST(Utf16Text, LoneSurrogatesBecomeReplacementCharacters) {
    bool errors = false;
    EXPECT_EQ(utf16ToUtf8(u"a\xD83D", &errors), "a\xEF\xBF\xBD");
    EXPECT_TRUE(errors);
    // The error flag is optional, and the replacement happens without it too.
    EXPECT_EQ(utf16ToUtf8(u"\xDE00z"), "\xEF\xBF\xBDz");
    // The first high surrogate is followed by another and so stands alone; the second pairs with
    // DE00 and becomes the four-byte emoji.
    EXPECT_EQ(utf16ToUtf8(u"\xD83D\xD83D\xDE00"), "\xEF\xBF\xBD\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace engine
