/*
 * Checks the text measurer against real font files: the sizes it gives, where it breaks lines, and
 * what it does when a font is absent or unreadable. The fixture copies DejaVu Sans Bold into the
 * asset folder under the app's font name and sets a different face as the fallback, so a wider
 * result tells which of the two was used. The measurer is one shared instance, so a fallback path
 * changed by a test is put back in TearDown. The last test calls decodeUtf8 directly, without the
 * fixture.
 */
#include "engine/resources/text_measurer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/resource_fixture.h"

using namespace engine;

namespace {

const char* const kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class TextMeasurerTest : public testing_support::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(TextMeasurer::kFallbackFontPath)) << "fonts-dejavu-core is needed";
        // The app's font stands in as a copy of another free font.
        std::filesystem::create_directories(assets + "fonts");
        // copy_file throws if the target exists, so the asset folder must not hold this font yet
        // when SetUp runs.
        std::filesystem::copy_file(kDejaVuBold, assets + "fonts/GOTHICB.ttf");
        measurer().setFallbackFontPath(TextMeasurer::kFallbackFontPath);
    }
    // The instance outlives the test, and two tests point its fallback at a file that does not
    // exist; without this reset that path would stay set after they end.
    void TearDown() override {
        measurer().setFallbackFontPath(TextMeasurer::kFallbackFontPath);
        ResourceTest::TearDown();
    }
    static TextMeasurer& measurer() { return TextMeasurer::instance(); }
};

TEST_F(TextMeasurerTest, MeasuresWithTheAppsFont) {
    EXPECT_EQ(measurer().fontPathFor("fonts/GOTHICB.ttf"), assets + "fonts/GOTHICB.ttf");
    const TextMeasurement one = measurer().measure("fonts/GOTHICB.ttf", 19, "Malin Kundang");
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_EQ(one.lines[0], "Malin Kundang");
    // The text has 13 characters, so the bounds, 95 and 247, ask for an average advance between
    // 5/13 of the font size and the whole of it.
    EXPECT_GT(one.size.width, 19 * 5);
    EXPECT_LT(one.size.width, 19 * 13);
    EXPECT_NEAR(one.size.height, one.lineHeight, 0.001);
    EXPECT_GT(one.lineHeight, 19.0f);
    EXPECT_LT(one.lineHeight, 19.0f * 1.5f);
    // Twice the size, about twice the width.
    const TextMeasurement two = measurer().measure("fonts/GOTHICB.ttf", 38, "Malin Kundang");
    EXPECT_NEAR(two.size.width / one.size.width, 2.0f, 0.1f);
    EXPECT_LT(measurer().measure("fonts/GOTHICB.ttf", 19, "Malin").size.width, one.size.width);
}

TEST_F(TextMeasurerTest, AMissingFontIsMeasuredWithDejaVuAndLoggedOnce) {
    const TextMeasurement direct = measurer().measure(TextMeasurer::kFallbackFontPath, 27, "Berapakah Jumlah");
    const TextMeasurement first = measurer().measure("fonts/Dimbo.ttf", 27, "Berapakah Jumlah");
    // A second use of the same missing font, so that the count of one below shows the message is
    // not repeated.
    measurer().measure("fonts/Dimbo.ttf", 27, "again");
    EXPECT_EQ(first.size, direct.size);
    EXPECT_EQ(measurer().fontPathFor("fonts/Dimbo.ttf"), TextMeasurer::kFallbackFontPath);
    EXPECT_EQ(logLinesWith("font \"fonts/Dimbo.ttf\" not found"), 1u);
    // The bold app font is wider than the fallback: the app's font really was used above.
    EXPECT_GT(measurer().measure("fonts/GOTHICB.ttf", 27, "Berapakah Jumlah").size.width, direct.size.width);
}

TEST_F(TextMeasurerTest, AnUnreadableFontFileFallsBackToo) {
    // The file exists, so looking for it is not enough to reject it; the fallback has to step in
    // when the font data fails to load.
    writeAsset("fonts/ARLRDBD.ttf", "not a font");
    const TextMeasurement m = measurer().measure("fonts/ARLRDBD.ttf", 20, "v1.0");
    EXPECT_EQ(m.size, measurer().measure(TextMeasurer::kFallbackFontPath, 20, "v1.0").size);
    EXPECT_EQ(logLinesWith("not a readable TrueType font"), 1u);
}

TEST_F(TextMeasurerTest, WithoutAnyFontSizesAreEstimated) {
    measurer().setFallbackFontPath(root + "/no-such-font.ttf");
    const TextMeasurement m = measurer().measure("fonts/Dimbo.ttf", 10, "abcd");
    // The estimate is 0.6 of the size per character and 1.2 per line: 4 * 10 * 0.6 = 24 wide and
    // 12 high.
    EXPECT_FLOAT_EQ(m.size.width, 24.0f);
    EXPECT_FLOAT_EQ(m.size.height, 12.0f);
    measurer().measure("fonts/Dimbo.ttf", 10, "abcd");
    EXPECT_EQ(logLinesWith("estimating text sizes"), 1u);
}

TEST_F(TextMeasurerTest, TheFallbacksSisterFacesAreNamedByTheirFullPath) {
    // A web page's bold text: the fallback's own bold, read from its folder.
    EXPECT_EQ(measurer().fontPathFor(kDejaVuBold), kDejaVuBold);
    EXPECT_GT(measurer().measure(kDejaVuBold, 27, "Toko Zarvo").size.width,
              measurer().measure(TextMeasurer::kFallbackFontPath, 27, "Toko Zarvo").size.width);
    // Nothing else outside the asset folder is read: those fall back, as a missing font does.
    const std::string directory = "/usr/share/fonts/truetype/dejavu/";
    // The first path leads to the bold file itself, but through "..", and is still refused: the
    // spelling of the path counts, not only where it ends up.
    for (const std::string& name : {directory + "../dejavu/DejaVuSans-Bold.ttf", directory + "sub/x.ttf",
                                    std::string("/etc/hostname")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(measurer().fontPathFor(name), TextMeasurer::kFallbackFontPath);
    }
}

TEST_F(TextMeasurerTest, FontMetricsComeFromTheFaceAtItsSize) {
    const FontMetrics m = measurer().metrics("fonts/GOTHICB.ttf", 32);
    EXPECT_GT(m.ascender, 20.0f);
    EXPECT_LT(m.ascender, 32.0f);
    EXPECT_GT(m.descender, 4.0f);
    EXPECT_LT(m.descender, 12.0f);
    EXPECT_NEAR(m.lineHeight, measurer().measure("fonts/GOTHICB.ttf", 32, "x").lineHeight, 0.001f);
    EXPECT_GT(m.xHeight, 32 * 0.4f);
    EXPECT_LT(m.xHeight, 32 * 0.7f);
    EXPECT_NEAR(measurer().metrics("fonts/GOTHICB.ttf", 64).ascender, 2 * m.ascender, 1.0f);
    measurer().setFallbackFontPath(root + "/no-such-font.ttf");
    const FontMetrics estimated = measurer().metrics("fonts/Dimbo.ttf", 10);
    EXPECT_FLOAT_EQ(estimated.ascender, 8.0f);
    EXPECT_FLOAT_EQ(estimated.lineHeight, 12.0f);
    // The app's font is still in the asset folder, so the zero comes from the negative size and
    // not from the fallback taken away above.
    EXPECT_FLOAT_EQ(measurer().metrics("fonts/GOTHICB.ttf", -1).lineHeight, 0.0f);
}

TEST_F(TextMeasurerTest, LinesBreakAtNewlinesAndBetweenWordsToFit) {
    const TextMeasurement lines = measurer().measure("fonts/GOTHICB.ttf", 20, "Ibu\nAnak durhaka\n");
    ASSERT_EQ(lines.lines.size(), 3u);
    EXPECT_EQ(lines.lines[1], "Anak durhaka");
    // The newline at the end opens a third, empty line, which counts towards the height.
    EXPECT_EQ(lines.lines[2], "");
    EXPECT_NEAR(lines.size.height, 3 * lines.lineHeight, 0.001);

    const std::string text = "Dahulu kala hiduplah seorang anak bernama Malin Kundang";
    const float box = 150.0f;
    const TextMeasurement wrapped = measurer().measure("fonts/GOTHICB.ttf", 20, text, box);
    ASSERT_GT(wrapped.lines.size(), 2u);
    std::string joined;
    for (const std::string& line : wrapped.lines) {
        EXPECT_LE(measurer().measure("fonts/GOTHICB.ttf", 20, line).size.width, box) << line;
        // Joining with one space gives the text back only if the space at each break is left out
        // of both lines.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);
    EXPECT_LE(wrapped.size.width, box);
}

TEST_F(TextMeasurerTest, AWordWiderThanTheBoxBreaksBetweenLetters) {
    const TextMeasurement m = measurer().measure("fonts/GOTHICB.ttf", 20, "WWWWWWWWWW", 40.0f);
    ASSERT_GT(m.lines.size(), 2u);
    std::string joined;
    for (const std::string& line : m.lines) {
        // An empty line would not show in the joined text, so it is ruled out here.
        EXPECT_FALSE(line.empty());
        joined += line;
    }
    EXPECT_EQ(joined, "WWWWWWWWWW");
}

TEST_F(TextMeasurerTest, EmptyTextAndBadSizesMeasureNothing) {
    EXPECT_EQ(measurer().measure("fonts/GOTHICB.ttf", 20, "").size, Size::ZERO);
    EXPECT_EQ(measurer().measure("fonts/GOTHICB.ttf", 0, "abc").size, Size::ZERO);
    EXPECT_EQ(measurer().measure("fonts/GOTHICB.ttf", -3, "abc").size, Size::ZERO);
}

TEST_F(TextMeasurerTest, Utf8IsReadAsCharacters) {
    // In DejaVu the accented letter is as wide as the plain one.
    const float plain = measurer().measure("fonts/GOTHICB.ttf", 30, "e").size.width;
    // Two bytes, one character: read byte by byte, they would be measured as two letters.
    EXPECT_FLOAT_EQ(measurer().measure("fonts/GOTHICB.ttf", 30, "\xC3\xA9").size.width, plain);
    // Broken bytes are measured as replacement characters, not read past the end.
    const TextMeasurement broken = measurer().measure("fonts/GOTHICB.ttf", 30, "a\xC3");
    ASSERT_EQ(broken.lines.size(), 1u);
    // The returned line holds the replacement character too, not the broken byte, so it is valid
    // UTF-8.
    EXPECT_EQ(broken.lines[0], "a\xEF\xBF\xBD");
}

// The replacement count goes by bytes, not by broken sequences: E2 82 lacks its third byte and
// gives two replacements, while the four bytes of a value past U+10FFFF give four. After a bad
// byte, decoding goes on with the next one, as FF followed by "a" shows.
TEST(DecodeUtf8, EachByteThatIsNoUtf8BecomesAReplacement) {
    const struct {
        std::string bytes;
        std::u32string characters;
    } cases[] = {
        {"Kancil \xC3\xA9\xF0\x9F\x98\x80", U"Kancil \u00E9\U0001F600"},
        {"a\xE2\x82", U"a\uFFFD\uFFFD"},                   // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong "/"
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // an encoded surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xFF" "a", U"\uFFFDa"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.characters) << c.bytes;
}

}  // namespace
