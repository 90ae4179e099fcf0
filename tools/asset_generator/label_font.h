// The letters of the labels on placeholder pictures: a font file (DejaVu Sans
// unless told otherwise) drawn with FreeType, anti-aliased, so a name stays
// legible at whatever size its box allows. Text is UTF-8; a byte that is not
// is shown as U+FFFD.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/asset_generator/rgba_image.h"

namespace assets {

// Where fonts-dejavu-core puts the default label font.
constexpr const char* kDefaultLabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelFont {
public:
    LabelFont();
    ~LabelFont();
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    // False, with the reason in `error`, when FreeType cannot read the file as a font.
    bool load(const std::string& path, std::string& error);
    bool loaded() const;

    // Pixels one line takes across at a pixel size (the pen's advance).
    int textWidth(const std::string& text, int pixelSize);
    // Height of one line (ascender to descender) at the size.
    int lineHeight(int pixelSize);
    // Draws one line with its line box's top-left corner at (x, y), blended
    // over what is there, clipped to `clip`.
    void drawText(RgbaImage& image, int x, int y, const std::string& text, int pixelSize, Rgba colour,
                  PixelRect clip);

private:
    struct FreeType;  // library and face
    bool useSize(int pixelSize);

    std::unique_ptr<FreeType> freeType_;
    // Advances in 1/64 pixel, per size and character: the label search measures a name at many sizes.
    std::map<int, std::map<char32_t, long>> advances_;
};

// The characters of UTF-8 text; bytes that are no UTF-8 become U+FFFD.
std::vector<char32_t> decodeUtf8(const std::string& text);

}  // namespace assets
