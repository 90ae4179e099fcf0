#include "tools/asset_generator/placeholder_picture.h"

#include <algorithm>
#include <cstdint>
#include <vector>


namespace assets {

namespace {

// Letter sizes in pixels: the label is small, so what the app draws over a
// placeholder (a story line on its panel, the ribbon's advertisement) reads
// cleanly; a box too small for it gets smaller letters, down to the smallest
// that is legible, and below that a clipped label.
constexpr int kLetters = 11;
constexpr int kSmallestLetters = 7;
// The label keeps to the top-left corner: names wider than this break.
constexpr int kCornerWidth = 200;

std::uint32_t nameHash(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// Pieces of `part` each at most `width` across (one character at least).
void breakToWidth(LabelFont& font, const std::string& part, int pixelSize, int width, std::vector<std::string>& lines) {
    std::string piece;
    for (std::size_t i = 0; i < part.size();) {
        std::size_t next = i + 1;
        while (next < part.size() && (static_cast<unsigned char>(part[next]) & 0xC0) == 0x80) ++next;
        const std::string character = part.substr(i, next - i);
        if (!piece.empty() && font.textWidth(piece + character, pixelSize) > width) {
            lines.push_back(piece);
            piece.clear();
        }
        piece += character;
        i = next;
    }
    if (!piece.empty()) lines.push_back(piece);
}

// The name on one line when it fits, else broken after each folder and then
// into pieces as wide as the box; the design size last.
std::vector<std::string> labelLines(LabelFont& font, const std::string& name, const std::string& size, int pixelSize,
                                    int width, bool& chopped) {
    chopped = false;
    std::vector<std::string> parts;
    if (font.textWidth(name, pixelSize) <= width) {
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
        const std::size_t before = lines.size();
        breakToWidth(font, part, pixelSize, width, lines);
        chopped = chopped || lines.size() > before + 1;
    }
    lines.push_back(size);
    return lines;
}

// The border: two pixels, thinner in a box too small for that.
int borderThickness(PixelRect area) { return std::min({2, area.width / 4, area.height / 4}); }

}  // namespace

PixelRect placeholderLabelCorner(PixelRect area) {
    const int margin = borderThickness(area) + 2;
    return PixelRect{area.x + margin, area.y + margin, std::max(0, std::min(kCornerWidth, area.width - 2 * margin)),
                     std::max(0, area.height - 2 * margin)};
}

Rgba placeholderColour(const std::string& name) {
    const std::uint32_t hash = nameHash(name);
    // Light colours keep the dark label readable.
    return Rgba{static_cast<std::uint8_t>(110 + (hash & 0x7f)), static_cast<std::uint8_t>(110 + ((hash >> 8) & 0x7f)),
                static_cast<std::uint8_t>(110 + ((hash >> 16) & 0x7f)), 255};
}

void drawPlaceholder(RgbaImage& image, PixelRect area, const std::string& name, LabelFont& font) {
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    const Rgba fill = placeholderColour(name);
    const Rgba border{static_cast<std::uint8_t>(fill.r / 2), static_cast<std::uint8_t>(fill.g / 2),
                      static_cast<std::uint8_t>(fill.b / 2), 255};
    const int thickness = borderThickness(area);
    image.fillRect(area, thickness > 0 ? border : fill, area);
    const PixelRect inner{area.x + thickness, area.y + thickness, area.width - 2 * thickness,
                          area.height - 2 * thickness};
    image.fillRect(inner, fill, area);

    // A darker shade of the fill: there to read when looked for, not to compete.
    const Rgba letters{static_cast<std::uint8_t>(fill.r * 3 / 5), static_cast<std::uint8_t>(fill.g * 3 / 5),
                       static_cast<std::uint8_t>(fill.b * 3 / 5), 255};
    const PixelRect corner = placeholderLabelCorner(area);
    const std::string size = std::to_string(area.width) + "x" + std::to_string(area.height);
    // Words whole if possible, at the usual size if it fits; else smaller; else
    // the smallest, clipped.
    int pixelSize = 0;
    std::vector<std::string> lines;
    for (const bool allowChopping : {false, true}) {
        for (int candidate = kLetters; candidate >= kSmallestLetters && pixelSize == 0; --candidate) {
            bool chopped = false;
            lines = labelLines(font, name, size, candidate, corner.width, chopped);
            int widest = 0;
            for (const std::string& line : lines) {
                widest = std::max(widest, font.textWidth(line, candidate));
            }
            const int height = static_cast<int>(lines.size()) * font.lineHeight(candidate);
            if ((allowChopping || !chopped) && widest <= corner.width && height <= corner.height) {
                pixelSize = candidate;
            }
        }
    }
    if (pixelSize == 0) {
        pixelSize = kSmallestLetters;
        bool chopped = false;
        lines = labelLines(font, name, size, pixelSize, std::max(corner.width, 1), chopped);
    }
    const int lineHeight = font.lineHeight(pixelSize);
    int y = corner.y;
    for (const std::string& line : lines) {
        font.drawText(image, corner.x, y, line, pixelSize, letters, inner);
        y += lineHeight;
    }
}

}  // namespace assets
