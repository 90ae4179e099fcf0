/*
 * Draws placeholder pictures into blank images and checks the pixels, then checks the font code
 * that measures and decodes their labels. The fixture loads one font before a test starts, and the
 * picture tests pass it to drawPlaceholder with a name and an area. Label ink is found by
 * comparing pixels with placeholderColour for the same name, so a test must use one name for both
 * calls. The last test builds its own font, because it needs one that has not been loaded yet.
 */
#include "tools/asset_generator/placeholder_picture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/asset_generator/label_font.h"

namespace assets {
namespace {

class PlaceholderPicture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so no test draws with a font
        // that failed to load.
        ASSERT_TRUE(font.load(kDefaultLabelFont, error)) << error << " (fonts-dejavu-core is needed)";
    }

    // Columns and rows of the area that hold label ink (pixels darker than the fill).
    static PixelRect inkBounds(const RgbaImage& image, PixelRect area, Rgba fill) {
        // The bounds start inside out, left and top at the far edges and right and bottom at the
        // near ones, so the first ink pixel sets all four. Without ink, right stays below left and
        // an empty rectangle is returned. Right and bottom are exclusive: one ink pixel at x 10
        // gives a width of 1.
        int left = area.x + area.width, top = area.y + area.height, right = area.x, bottom = area.y;
        // Three pixels along each side are skipped, so an edge line there is not taken for
        // lettering.
        for (int y = area.y + 3; y < area.y + area.height - 3; ++y) {
            for (int x = area.x + 3; x < area.x + area.width - 3; ++x) {
                const Rgba p = image.pixel(x, y);
                // The margin of 60 is on the sum of the three channels. With a fill summing to
                // 600, a pixel counts from 539 down, so faint smoothed edges of letters are
                // ignored.
                if (p.r + p.g + p.b + 60 < fill.r + fill.g + fill.b) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x + 1);
                    bottom = std::max(bottom, y + 1);
                }
            }
        }
        return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
    }

    LabelFont font;
};

// Text drawn over a placeholder (a story line on its panel, the ribbon's
// advertisement) must read cleanly: the name and size stay small, in the
// top-left corner, whatever the box's size.
TEST_F(PlaceholderPicture, TheLabelIsSmallAndKeepsToTheTopLeftCorner) {
    const std::string name = "PanelStory.png";  // one line and the size in each box
    const int twoLines = 2 * font.lineHeight(11);
    for (const PixelRect area : {PixelRect{0, 0, 160, 40}, PixelRect{0, 0, 400, 120}, PixelRect{0, 0, 920, 130},
                                 PixelRect{0, 0, 1024, 768}}) {
        SCOPED_TRACE(area.width);
        RgbaImage image(area.width, area.height);
        drawPlaceholder(image, area, name, font);
        const PixelRect ink = inkBounds(image, area, placeholderColour(name));
        ASSERT_GT(ink.width, 0) << "no label";
        // The corner is fixed while the areas grow, so a label that scaled with its box would
        // leave it in the larger ones.
        const PixelRect corner{4, 4, 200, twoLines};
        EXPECT_GE(ink.x, corner.x);
        EXPECT_GE(ink.y, corner.y);
        EXPECT_LE(ink.x + ink.width, corner.x + corner.width);
        EXPECT_LE(ink.y + ink.height, corner.y + corner.height);
        EXPECT_GE(ink.height, 2 * 7) << "still legible: the name and the size";
    }
}

// Darker than the fill, so it can be read, but no black lettering across the picture.
TEST_F(PlaceholderPicture, TheLabelIsAShadeOfTheFill) {
    const std::string name = "PanelStory.png";
    const PixelRect area{0, 0, 920, 130};
    RgbaImage image(area.width, area.height);
    drawPlaceholder(image, area, name, font);
    const Rgba fill = placeholderColour(name);
    // This is the sum for white, the highest possible, so the first pixel read can lower it.
    int darkest = 3 * 255;
    for (int y = 4; y < 40; ++y) {
        for (int x = 4; x < 204; ++x) {
            const Rgba p = image.pixel(x, y);
            darkest = std::min(darkest, p.r + p.g + p.b);
        }
    }
    // Together the two checks give the label a band. For a fill summing to 600, the darkest pixel
    // must lie between 300 and 539.
    EXPECT_LT(darkest + 60, fill.r + fill.g + fill.b);
    EXPECT_GE(darkest, (fill.r + fill.g + fill.b) / 2);
}

TEST_F(PlaceholderPicture, ANameTooLongForOneLineBreaksAfterItsFolders) {
    const std::string name = "SceneRead01/CewekTanganKanan2.png";
    const PixelRect area{0, 0, 150, 150};
    RgbaImage image(area.width, area.height);
    drawPlaceholder(image, area, name, font);
    const PixelRect ink = inkBounds(image, area, placeholderColour(name));
    // Three lines (folder, file, size) of legible letters.
    EXPECT_GE(ink.height, 3 * 7);
    // inkBounds can report at most 144 columns here, since it skips three on each side of 150. The
    // limit of 142 therefore still catches a label that runs up to the edge.
    EXPECT_LE(ink.width, area.width - 8);
}

TEST_F(PlaceholderPicture, BoxesTooSmallForLettersStillGetTheirColour) {
    const std::string name = "Tiny.png";
    RgbaImage image(12, 12);
    drawPlaceholder(image, PixelRect{0, 0, 1, 1}, name, font);
    EXPECT_EQ(image.pixel(0, 0).a, 255);
    EXPECT_EQ(image.pixel(1, 1).a, 0) << "nothing drawn outside the area";
    drawPlaceholder(image, PixelRect{2, 2, 10, 6}, name, font);
    // The area covers columns 2 to 11 and rows 2 to 7, so this is its last pixel.
    EXPECT_EQ(image.pixel(11, 7).a, 255);
    EXPECT_EQ(image.pixel(12, 8).a, 0);
}

TEST(LabelFont, MeasuresDecodesAndRefusesWhatIsNoFont) {
    LabelFont font;
    std::string error;
    EXPECT_FALSE(font.load("/nonexistent/font.ttf", error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
    // A failed load must leave the font unloaded but still usable: measuring then gives 0.
    EXPECT_FALSE(font.loaded());
    EXPECT_EQ(font.textWidth("abc", 12), 0);
    ASSERT_TRUE(font.load(kDefaultLabelFont, error)) << error;
    EXPECT_GT(font.textWidth("WWW", 12), font.textWidth("iii", 12)) << "proportional letters";
    EXPECT_GT(font.textWidth("abc", 24), font.textWidth("abc", 12));
    EXPECT_EQ(font.textWidth("", 12), 0);
    EXPECT_GE(font.lineHeight(20), 20);

    struct Case {
        std::string text;
        std::vector<char32_t> characters;
    };
    // Malformed input gives one U+FFFD for each bad byte, not one per sequence, so the three-byte
    // surrogate yields three. A valid pair combines its payload bits: C3 A9 is 3 * 64 + 0x29 =
    // 0xE9. The last literal is split because "\xFFa" would be read as a single hex escape.
    const Case cases[] = {
        {"a/b", {'a', '/', 'b'}},
        {"\xC3\xA9", {0xE9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xC3", {0xFFFD}},              // cut short
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},  // overlong
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // a surrogate
        {"\xFF" "a", {0xFFFD, 'a'}},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.text), c.characters) << c.text;
}

}  // namespace
}  // namespace assets
