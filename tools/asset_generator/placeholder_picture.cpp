#include "tools/asset_generator/placeholder_picture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tools/asset_generator/bitmap_font.h"

namespace assets {

namespace {

constexpr int kMaxLabelScale = 4;
constexpr Rgba kLabelColour{20, 20, 20, 255};

std::uint32_t nameHash(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// The name on one line when it fits, else broken after each folder and then
// into pieces as wide as the box; the design size last.
std::vector<std::string> labelLines(const std::string& name, int width, int height, std::size_t maxChars,
                                    bool& chopped) {
    chopped = false;
    std::vector<std::string> parts;
    if (name.size() <= maxChars) {
        parts.push_back(name);
    } else {
        std::size_t start = 0;
        while (start < name.size()) {
            const std::size_t slash = name.find('/', start);
            const std::size_t end = slash == std::string::npos ? name.size() : slash + 1;
            parts.push_back(name.substr(start, end - start));
            start = end;
        }
    }
    std::vector<std::string> lines;
    for (const std::string& part : parts) {
        chopped = chopped || part.size() > maxChars;
        for (std::size_t at = 0; at < part.size(); at += maxChars) {
            lines.push_back(part.substr(at, maxChars));
        }
    }
    lines.push_back(std::to_string(width) + "x" + std::to_string(height));
    return lines;
}

}  // namespace

Rgba placeholderColour(const std::string& name) {
    const std::uint32_t hash = nameHash(name);
    // Light colours keep the dark label readable.
    return Rgba{static_cast<std::uint8_t>(110 + (hash & 0x7f)), static_cast<std::uint8_t>(110 + ((hash >> 8) & 0x7f)),
                static_cast<std::uint8_t>(110 + ((hash >> 16) & 0x7f)), 255};
}

void drawPlaceholder(RgbaImage& image, PixelRect area, const std::string& name) {
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    const Rgba fill = placeholderColour(name);
    const Rgba border{static_cast<std::uint8_t>(fill.r / 2), static_cast<std::uint8_t>(fill.g / 2),
                      static_cast<std::uint8_t>(fill.b / 2), 255};
    const int thickness = std::min({2, area.width / 4, area.height / 4});
    image.fillRect(area, thickness > 0 ? border : fill, area);
    const PixelRect inner{area.x + thickness, area.y + thickness, area.width - 2 * thickness,
                          area.height - 2 * thickness};
    image.fillRect(inner, fill, area);

    const int margin = thickness + 2;
    const int innerWidth = area.width - 2 * margin;
    const int innerHeight = area.height - 2 * margin;
    // The largest scale at which the label fits, words whole if possible;
    // else scale 1, clipped.
    int scale = 0;
    std::vector<std::string> lines;
    for (const bool allowChopping : {false, true}) {
        for (int candidate = kMaxLabelScale; candidate >= 1 && scale == 0; --candidate) {
            const int maxChars = std::max(1, (innerWidth / candidate + 1) / kGlyphCellWidth);
            bool chopped = false;
            lines = labelLines(name, area.width, area.height, static_cast<std::size_t>(maxChars), chopped);
            int widest = 0;
            for (const std::string& line : lines) {
                widest = std::max(widest, bitmapTextWidth(line, candidate));
            }
            const int height = static_cast<int>(lines.size()) * kGlyphCellHeight * candidate;
            if ((allowChopping || !chopped) && widest <= innerWidth && height <= innerHeight) {
                scale = candidate;
            }
        }
    }
    scale = std::max(scale, 1);
    const int textHeight = static_cast<int>(lines.size()) * kGlyphCellHeight * scale;
    int y = area.y + (area.height - textHeight) / 2;
    for (const std::string& line : lines) {
        const int x = area.x + std::max(margin, (area.width - bitmapTextWidth(line, scale)) / 2);
        drawBitmapText(image, x, y, line, scale, kLabelColour, inner);
        y += kGlyphCellHeight * scale;
    }
}

}  // namespace assets
