/*
 * Breaks text into lines and adds up glyph advances to find how much room it takes. Measuring
 * locks the mutex, asks Fonts for a face, sets that face to the wanted size and then reads its
 * numbers; without a face they come from fixed fractions of the font size. Faces are opened once
 * per path and shared between calls, so their current size is whatever the last call set. The
 * mutex is not recursive, so the locking methods must not call one another.
 */
#include "engine/resources/text_measurer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/platform/file_utils.h"

namespace engine {

namespace {

// Sizes used when no font file at all can be read.
constexpr float kEstimatedAdvance = 0.6f;
constexpr float kEstimatedLineSpacing = 1.2f;

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Utf8Sequence sequence = readUtf8Sequence(text, i);
        out.push_back(sequence.valid ? sequence.codePoint : U'\uFFFD');
        // A bad byte is skipped singly, so reading resumes at the next byte and a valid sequence
        // right after it is not lost.
        i += sequence.valid ? sequence.length : 1;
    }
    return out;
}

class TextMeasurer::Fonts {
public:
    Fonts() {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            log("TextMeasurer: FreeType did not start; text sizes are estimated");
        }
    }
    ~Fonts() {
        // Faces belong to the library and are released before it.
        for (auto& entry : faces_) {
            if (entry.second) FT_Done_Face(entry.second);
        }
        if (library_) FT_Done_FreeType(library_);
    }

    // The face for a font name, or the fallback's, or null (estimate).
    FT_Face faceFor(const std::string& fontFile, std::string* usedPath) {
        const std::string path =
            isBesideFallback(fontFile) ? fontFile : FileUtils::getInstance()->fullPathForFilename(fontFile);
        if (FT_Face face = open(path)) {
            if (usedPath) *usedPath = path;
            return face;
        }
        FT_Face fallback = open(fallbackPath);
        // insert tells whether the name is new, so a missing font is logged at its first use and
        // then stays silent until forgetReports.
        if (reportedMissing_.insert(fontFile).second) {
            if (fallback) {
                log("TextMeasurer: font \"%s\" not found; measuring with \"%s\"", fontFile.c_str(),
                    fallbackPath.c_str());
            } else {
                log("TextMeasurer: font \"%s\" and the fallback \"%s\" not found; estimating text sizes",
                    fontFile.c_str(), fallbackPath.c_str());
            }
        }
        if (usedPath) *usedPath = fallback ? fallbackPath : std::string();
        return fallback;
    }

    void forgetReports() { reportedMissing_.clear(); }

    // The fallback's sister faces (its bold, its serif) are named by their full path.
    bool isBesideFallback(const std::string& fontFile) const {
        // Compares the folder part including its slash, then allows no further slash. With the
        // fallback "/f/A.ttf", "/f/B.ttf" passes while "/f/x/B.ttf" and "/f/../B.ttf" do not.
        const std::size_t slash = fallbackPath.rfind('/');
        if (slash == std::string::npos || fontFile.find("..") != std::string::npos) return false;
        return fontFile.compare(0, slash + 1, fallbackPath, 0, slash + 1) == 0 &&
               fontFile.find('/', slash + 1) == std::string::npos;
    }

    std::string fallbackPath = TextMeasurer::kFallbackFontPath;

private:
    FT_Face open(const std::string& path) {
        if (path.empty() || !library_) return nullptr;
        const auto known = faces_.find(path);
        if (known != faces_.end()) return known->second;
        FT_Face face = nullptr;
        if (FT_New_Face(library_, path.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
            if (face) FT_Done_Face(face);
            face = nullptr;
            log("TextMeasurer: \"%s\" is not a readable TrueType font", path.c_str());
        }
        // A failed open is kept as null too, so a bad file is tried and logged once.
        faces_[path] = face;
        return face;
    }

    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
    std::set<std::string> reportedMissing_;
};

namespace {

// Width of one line in a face already set to its size; estimated without a face.
float lineWidth(FT_Face face, float fontSize, const std::u32string& line) {
    // At size 20, five characters are estimated as 0.6 * 20 * 5 = 60.
    if (!face) return kEstimatedAdvance * fontSize * static_cast<float>(line.size());
    const bool kerning = FT_HAS_KERNING(face);
    FT_UInt previous = 0;
    long width = 0;  // 26.6 fixed point
    for (char32_t cp : line) {
        const FT_UInt glyph = FT_Get_Char_Index(face, cp);
        // Glyph 0 stands for a character the font lacks; it takes no part in kerning, but its own
        // advance still counts below.
        if (kerning && previous && glyph) {
            FT_Vector delta;
            if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &delta) == 0) width += delta.x;
        }
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0) width += face->glyph->advance.x;
        previous = glyph;
    }
    return static_cast<float>(width) / 64.0f;
}

// Fills lines greedily, adding a word as long as the whole candidate line, measured afresh, still
// fits. An empty paragraph gives one empty line, so blank lines keep their height. Runs of spaces
// shrink to one when a width is given; without one the paragraph is kept as it is.
void breakParagraph(FT_Face face, float fontSize, const std::u32string& paragraph, float maxLineWidth,
                    std::vector<std::u32string>& lines) {
    if (maxLineWidth <= 0.0f) {
        lines.push_back(paragraph);
        return;
    }
    std::u32string line;
    std::size_t i = 0;
    // The bound includes the end: for "ab cd" i goes 0, 3, 6, and the last word is read with the
    // end taken as its space.
    while (i <= paragraph.size()) {
        const std::size_t space = std::min(paragraph.find(U' ', i), paragraph.size());
        std::u32string word = paragraph.substr(i, space - i);
        i = space + 1;
        if (word.empty()) continue;
        std::u32string candidate = line.empty() ? word : line + U' ' + word;
        if (lineWidth(face, fontSize, candidate) <= maxLineWidth) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        // A word wider than the line is broken between letters.
        while (lineWidth(face, fontSize, word) > maxLineWidth && word.size() > 1) {
            // Starting at one letter ensures progress even if a single letter is too wide. With
            // estimated widths at size 10 and a limit of 20, "abcdefgh" becomes "abc", "def" and
            // the rest "gh", which begins the next line.
            std::size_t fit = 1;
            while (fit < word.size() && lineWidth(face, fontSize, word.substr(0, fit + 1)) <= maxLineWidth) ++fit;
            lines.push_back(word.substr(0, fit));
            word.erase(0, fit);
        }
        line = std::move(word);
    }
    lines.push_back(line);
}

}  // namespace

TextMeasurer& TextMeasurer::instance() {
    static TextMeasurer measurer;
    return measurer;
}

TextMeasurer::TextMeasurer() : fonts_(std::make_unique<Fonts>()) {}

TextMeasurer::~TextMeasurer() = default;

void TextMeasurer::setFallbackFontPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    fonts_->fallbackPath = path;
    // Names already reported may now be measured with another fallback, so they are logged afresh.
    fonts_->forgetReports();
}

std::string TextMeasurer::fontPathFor(const std::string& fontFile) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string path;
    fonts_->faceFor(fontFile, &path);
    return path;
}

FontMetrics TextMeasurer::metrics(const std::string& fontFile, float fontSize) {
    std::lock_guard<std::mutex> lock(mutex_);
    FontMetrics result;
    // The negated comparison turns NaN away too; infinity is caught by the second test.
    if (!(fontSize > 0.0f) || !std::isfinite(fontSize)) return result;
    FT_Face face = fonts_->faceFor(fontFile, nullptr);
    // Sizes are in 1/64 point, and at 72 dpi a point is a pixel: 24 becomes 1536. The size is set
    // on each call because the shared face may hold another one.
    if (face && FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(fontSize * 64.0f)), 72, 72) != 0) {
        face = nullptr;
    }
    if (!face) {
        // At size 20 the estimate is 16 above, 4 below, 24 per line and 10 for the x-height.
        result.ascender = 0.8f * fontSize;
        result.descender = 0.2f * fontSize;
        result.lineHeight = kEstimatedLineSpacing * fontSize;
        result.xHeight = 0.5f * fontSize;
        return result;
    }
    const FT_Size_Metrics& m = face->size->metrics;
    result.ascender = static_cast<float>(m.ascender) / 64.0f;
    result.descender = static_cast<float>(-m.descender) / 64.0f;
    result.lineHeight = static_cast<float>(m.height) / 64.0f;
    result.xHeight = 0.5f * fontSize;
    const FT_UInt x = FT_Get_Char_Index(face, U'x');
    // A font without an "x" keeps the estimate of half the size.
    if (x && FT_Load_Glyph(face, x, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0) {
        result.xHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / 64.0f;
    }
    return result;
}

TextMeasurement TextMeasurer::measure(const std::string& fontFile, float fontSize, const std::string& text,
                                      float maxLineWidth) {
    std::lock_guard<std::mutex> lock(mutex_);
    TextMeasurement result;
    if (!(fontSize > 0.0f) || !std::isfinite(fontSize)) {
        log("TextMeasurer: font size %f of \"%s\" is not a size; the text measures 0 x 0",
            static_cast<double>(fontSize), fontFile.c_str());
        return result;
    }
    FT_Face face = fonts_->faceFor(fontFile, nullptr);
    if (face && FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(fontSize * 64.0f)), 72, 72) != 0) {
        face = nullptr;
    }
    result.lineHeight =
        face ? static_cast<float>(face->size->metrics.height) / 64.0f : kEstimatedLineSpacing * fontSize;
    // Empty text has a line height but no lines and a zero size.
    if (text.empty()) return result;

    const std::u32string all = decodeUtf8(text);
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    // The bound includes the end, so a final "\n" opens one more line: "a\n" gives "a" and "",
    // which at line height 24 is 48 high.
    while (start <= all.size()) {
        const std::size_t end = std::min(all.find(U'\n', start), all.size());
        breakParagraph(face, fontSize, all.substr(start, end - start), maxLineWidth, lines);
        start = end + 1;
    }
    float width = 0.0f;
    for (const std::u32string& line : lines) {
        width = std::max(width, lineWidth(face, fontSize, line));
        result.lines.push_back(encodeUtf8(line));
    }
    result.size = Size(width, result.lineHeight * static_cast<float>(lines.size()));
    return result;
}

}  // namespace engine
