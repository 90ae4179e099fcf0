/*
 * Measures and draws UTF-8 label text with FreeType. load must succeed first; until then measuring
 * gives 0 and drawing does nothing. The measuring and drawing methods go through useSize, which
 * sets the one shared face to the wanted pixel size, then decode the text and step through it
 * glyph by glyph. Advances are cached per pixel size for textWidth.
 */
#include "tools/asset_generator/label_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace assets {

// The face must go before the library, because FT_Done_FreeType also frees the faces it still
// owns. The null tests cover a load that failed halfway.
struct LabelFont::FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int pixelSize = 0;
    ~FreeType() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// Measuring and drawing share these flags; different hinting could give different advances, and
// measured widths would no longer fit the drawn text.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT;

// Converts FreeType's 1/64 pixel units to whole pixels, rounding positive values up: 64 gives 1,
// 65 gives 2.
int fromFixed(long value) { return static_cast<int>((value + 63) / 64); }

}  // namespace

std::vector<char32_t> decodeUtf8(const std::string& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::vector<char32_t> result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            result.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. For C3 A9 the length is 2, the lead
        // gives 3, and (3 << 6) | 0x29 is E9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length, the least code that needs that many bytes; C0 80 decodes to 0, below
        // 0x80, and is refused as overlong. A bad sequence yields one replacement and skips one
        // byte, so decoding resumes at the next byte.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            result.push_back(kReplacement);
            ++i;
            continue;
        }
        result.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return result;
}

LabelFont::LabelFont() = default;
LabelFont::~LabelFont() = default;

bool LabelFont::load(const std::string& path, std::string& error) {
    auto freeType = std::make_unique<FreeType>();
    if (FT_Init_FreeType(&freeType->library) != 0) {
        error = "FreeType does not start";
        return false;
    }
    if (FT_New_Face(freeType->library, path.c_str(), 0, &freeType->face) != 0) {
        error = path + ": not a font FreeType can read (the labels need fonts-dejavu-core, or --font <file>)";
        return false;
    }
    if (!FT_IS_SCALABLE(freeType->face)) {
        error = path + ": not a scalable font";
        return false;
    }
    // Replaced only once the new face is complete, so a failed load keeps the earlier font. The
    // cached advances belong to the old face and must go with it.
    freeType_ = std::move(freeType);
    advances_.clear();
    return true;
}

bool LabelFont::loaded() const { return freeType_ != nullptr; }

bool LabelFont::useSize(int pixelSize) {
    if (!freeType_ || pixelSize <= 0) return false;
    if (freeType_->pixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(freeType_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        freeType_->pixelSize = pixelSize;
    }
    return true;
}

int LabelFont::lineHeight(int pixelSize) {
    if (!useSize(pixelSize)) return 0;
    const FT_Size_Metrics& metrics = freeType_->face->size->metrics;
    return fromFixed(metrics.ascender - metrics.descender);
}

int LabelFont::textWidth(const std::string& text, int pixelSize) {
    if (!useSize(pixelSize)) return 0;
    std::map<char32_t, long>& advances = advances_[pixelSize];
    long width = 0;
    for (const char32_t code : decodeUtf8(text)) {
        auto found = advances.find(code);
        if (found == advances.end()) {
            const long advance =
                FT_Load_Char(freeType_->face, code, kLoadFlags) == 0 ? freeType_->face->glyph->advance.x : 0;
            found = advances.emplace(code, advance).first;
        }
        // The sum stays in 1/64 units and is rounded once: three advances of 600 give 1800, or 29
        // pixels, where rounding each would give 30. A glyph that fails to load counts 0, matching
        // drawText, which skips it without moving the pen.
        width += found->second;
    }
    return fromFixed(width);
}

void LabelFont::drawText(RgbaImage& image, int x, int y, const std::string& text, int pixelSize, Rgba colour,
                         PixelRect clip) {
    if (!useSize(pixelSize)) return;
    FT_Face face = freeType_->face;
    // `y` is the top of the line, while FreeType places glyphs relative to the baseline, so the
    // ascender is added.
    const int baseline = y + fromFixed(face->size->metrics.ascender);
    long pen = static_cast<long>(x) * 64;
    for (const char32_t code : decodeUtf8(text)) {
        if (FT_Load_Char(face, code, kLoadFlags | FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            const int left = static_cast<int>(pen / 64) + glyph->bitmap_left;
            const int top = baseline - glyph->bitmap_top;
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                // Rows are `pitch` bytes apart, which may differ from the bitmap's width.
                const unsigned char* coverage = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
                for (unsigned column = 0; column < bitmap.width; ++column) {
                    image.blendPixel(left + static_cast<int>(column), top + static_cast<int>(row), colour,
                                     coverage[column], clip);
                }
            }
        }
        // The pen also moves for glyphs without pixels, such as a space.
        pen += glyph->advance.x;
    }
}

}  // namespace assets
