#include "engine/render/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/log.h"

namespace engine {

namespace {
constexpr int kGap = 1;  // keeps neighbours out of a glyph's filtered edge
}

struct GlyphAtlas::Fonts {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::map<std::string, FT_Face> faces;
    std::set<std::string> reported;
    FT_Face current = nullptr;

    Fonts() {
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            log("GlyphAtlas: FreeType did not start; labels draw nothing");
            return;
        }
        if (FT_Stroker_New(library, &stroker) != 0) stroker = nullptr;
    }
    ~Fonts() {
        for (auto& entry : faces) {
            if (entry.second) FT_Done_Face(entry.second);
        }
        if (stroker) FT_Stroker_Done(stroker);
        if (library) FT_Done_FreeType(library);
    }

    FT_Face open(const std::string& path) {
        const auto known = faces.find(path);
        if (known != faces.end()) return known->second;
        FT_Face face = nullptr;
        if (!library || path.empty() || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            face = nullptr;
            if (reported.insert(path).second) log("GlyphAtlas: cannot read the font \"%s\"", path.c_str());
        }
        faces[path] = face;
        return face;
    }
};

GlyphAtlas::GlyphAtlas() : fonts_(std::make_unique<Fonts>()) {}
GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::selectFont(const std::string& fontPath, float pixelSize) {
    if (!(pixelSize > 0.0f) || !std::isfinite(pixelSize)) return false;
    FT_Face face = fonts_->open(fontPath);
    if (!face) return false;
    const long size = std::lround(pixelSize * 64.0f);
    if (face != fonts_->current || size != currentSize_ || fontPath != currentPath_) {
        if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0) return false;
        fonts_->current = face;
        currentPath_ = fontPath;
        currentSize_ = size;
    }
    return true;
}

float GlyphAtlas::ascender() const {
    FT_Face face = fonts_->current;
    return face ? static_cast<float>(face->size->metrics.ascender) / 64.0f : 0.0f;
}

float GlyphAtlas::lineHeight() const {
    FT_Face face = fonts_->current;
    return face ? static_cast<float>(face->size->metrics.height) / 64.0f : 0.0f;
}

float GlyphAtlas::advance(char32_t cp) {
    FT_Face face = fonts_->current;
    if (!face) return 0.0f;
    const Key key(currentPath_, currentSize_, 0, cp);
    const auto known = advances_.find(key);
    if (known != advances_.end()) return known->second;
    float width = 0.0f;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, cp), FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0)
        width = static_cast<float>(face->glyph->advance.x) / 64.0f;
    return advances_[key] = width;
}

float GlyphAtlas::kerning(char32_t previous, char32_t cp) {
    FT_Face face = fonts_->current;
    if (!face || !previous || !FT_HAS_KERNING(face)) return 0.0f;
    FT_Vector delta;
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, previous), FT_Get_Char_Index(face, cp), FT_KERNING_DEFAULT,
                       &delta) != 0)
        return 0.0f;
    return static_cast<float>(delta.x) / 64.0f;
}

GlyphAtlas::Glyph GlyphAtlas::glyph(char32_t cp, int outline) {
    FT_Face face = fonts_->current;
    if (!face) return Glyph();
    const Key key(currentPath_, currentSize_, outline, cp);
    const auto known = glyphs_.find(key);
    if (known != glyphs_.end()) return known->second;

    Glyph made;
    FT_Glyph shape = nullptr;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, cp), FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0 &&
        FT_Get_Glyph(face->glyph, &shape) == 0) {
        if (outline > 0 && fonts_->stroker && shape->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Stroker_Set(fonts_->stroker, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&shape, fonts_->stroker, 0, 1);
        }
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(shape);
            const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
            const int w = static_cast<int>(bitmap.width);
            const int h = static_cast<int>(bitmap.rows);
            if (w > 0 && h > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && place(w, h, made)) {
                made.left = bitmapGlyph->left;
                made.top = bitmapGlyph->top;
                Page& page = pages_[static_cast<std::size_t>(made.page)];
                for (int row = 0; row < h; ++row) {
                    const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
                    for (int col = 0; col < w; ++col)
                        page.image.set(made.x + col, made.y + row, Color4B(255, 255, 255, source[col]));
                }
                page.dirty = true;
            }
        }
    }
    if (shape) FT_Done_Glyph(shape);
    return glyphs_[key] = made;
}

bool GlyphAtlas::place(int width, int height, Glyph& glyph) {
    if (width + 2 * kGap > kPageSize || height + 2 * kGap > kPageSize) return false;
    if (pages_.empty()) pages_.push_back(Page{PixelImage(kPageSize, kPageSize), true});
    if (shelfX_ + width + kGap > kPageSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + kGap;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kGap > kPageSize) {
        if (pages_.size() >= static_cast<std::size_t>(kMostPages)) {
            // Full: start afresh; a label drawn across the reset may miss glyphs for one frame.
            reset();
        } else {
            pages_.push_back(Page{PixelImage(kPageSize, kPageSize), true});
        }
        shelfX_ = 0;
        shelfY_ = 0;
        shelfHeight_ = 0;
    }
    glyph.page = static_cast<int>(pages_.size()) - 1;
    glyph.x = shelfX_ + kGap;
    glyph.y = shelfY_ + kGap;
    glyph.width = width;
    glyph.height = height;
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height + kGap);
    return true;
}

void GlyphAtlas::reset() {
    glyphs_.clear();
    advances_.clear();
    pages_.clear();
    pages_.push_back(Page{PixelImage(kPageSize, kPageSize), true});
    ++generation_;
}

}  // namespace engine
