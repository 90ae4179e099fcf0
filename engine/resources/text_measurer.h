// Measures text with FreeType the way a label lays it out: lines break at
// "\n" and, when a width is given, between words so each line fits it (a
// word wider than the line is broken between letters). A line is as high as
// the font's line spacing at the size; the text is as wide as its widest line.
//
// Font files are names under the asset root ("fonts/Dimbo.ttf"), or full
// paths of fonts in the fallback font's own folder. When the
// app's font is absent or unreadable the text is measured with a packaged
// free font, DejaVu Sans, and that is logged once per font name; if even that
// is missing, sizes are estimated from the font size (also logged once).
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/types.h"

namespace engine {

// The text as code points; bytes that are not UTF-8 each become U+FFFD.
std::u32string decodeUtf8(const std::string& text);

// Of a font at a size, in the units of the size.
struct FontMetrics {
    float ascender = 0.0f;   // above the baseline
    float descender = 0.0f;  // below it, as a positive distance
    float lineHeight = 0.0f;
    float xHeight = 0.0f;
};

struct TextMeasurement {
    Size size;
    std::vector<std::string> lines;  // after breaking
    float lineHeight = 0.0f;
};

class TextMeasurer {
public:
    static constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static TextMeasurer& instance();

    // maxLineWidth 0 (or less) means lines break only at "\n".
    TextMeasurement measure(const std::string& fontFile, float fontSize, const std::string& text,
                            float maxLineWidth = 0.0f);
    FontMetrics metrics(const std::string& fontFile, float fontSize);
    // Full path of the font file measure would use for this name; empty when
    // it would estimate.
    std::string fontPathFor(const std::string& fontFile);

    // Where the fallback font is looked for (tests point it elsewhere).
    void setFallbackFontPath(const std::string& path);

    ~TextMeasurer();

private:
    TextMeasurer();
    class Fonts;  // FreeType state

    std::mutex mutex_;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace engine
