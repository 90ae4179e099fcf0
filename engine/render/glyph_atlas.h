// GlyphAtlas: glyphs rasterised with FreeType into a few atlas pages, each
// glyph once per font, pixel size and outline width, so a label is drawn as
// one textured quad per glyph. Pages hold white pixels whose alpha is the
// glyph's coverage: a label's colour tints them.
//
// Pages fill up shelf by shelf; when the last page is full the atlas starts
// afresh (every glyph is rasterised again when next asked for), so a long
// run with many sizes cannot grow it without bound. `generation()` changes
// then, and a page's `dirty` flag tells the renderer what to upload again.
// Fonts that cannot be read give no glyphs (the label draws nothing), logged
// once per path.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/pixel_image.h"

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMostPages = 4;

    struct Glyph {
        int page = -1;  // -1: nothing to draw (a space, or no bitmap)
        int x = 0, y = 0, width = 0, height = 0;  // in the page, pixels
        int left = 0;   // bitmap's left edge from the pen
        int top = 0;    // bitmap's top edge above the baseline
    };

    struct Page {
        PixelImage image;
        bool dirty = true;
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Makes the face at the path and pixel size current; false when it cannot be read.
    bool selectFont(const std::string& fontPath, float pixelSize);
    // Of the current font, in pixels.
    float ascender() const;
    float lineHeight() const;
    // The pen's move after cp, and the kerning between previous and cp, in pixels.
    float advance(char32_t cp);
    float kerning(char32_t previous, char32_t cp);
    // The glyph of cp in the current font, grown by an outline of the given
    // width in pixels (0 for the glyph itself).
    Glyph glyph(char32_t cp, int outline);

    std::vector<Page>& pages() { return pages_; }
    unsigned generation() const { return generation_; }

private:
    struct Fonts;
    using Key = std::tuple<std::string, long, int, char32_t>;

    bool place(int width, int height, Glyph& glyph);
    void reset();

    std::unique_ptr<Fonts> fonts_;
    std::string currentPath_;
    long currentSize_ = 0;  // 26.6 pixels
    std::map<Key, Glyph> glyphs_;
    std::map<Key, float> advances_;
    std::vector<Page> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    unsigned generation_ = 0;
};

}  // namespace engine
