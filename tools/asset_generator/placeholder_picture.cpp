#include "tools/asset_generator/placeholder_picture.h"

#include <algorithm>
#include <cstdint>
#include <vector>


namespace assets {

namespace {

// Letter sizes in pixels: the largest that fits is used; below the smallest
// no name is legible, so a box too small for it shows a clipped label.
constexpr int kLargestLetters = 48;
constexpr int kSmallestLetters = 7;
constexpr Rgba kLabelColour{20, 20, 20, 255};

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

}  // namespace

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
    const int thickness = std::min({2, area.width / 4, area.height / 4});
    image.fillRect(area, thickness > 0 ? border : fill, area);
    const PixelRect inner{area.x + thickness, area.y + thickness, area.width - 2 * thickness,
                          area.height - 2 * thickness};
    image.fillRect(inner, fill, area);

    const int margin = thickness + 2;
    const int innerWidth = area.width - 2 * margin;
    const int innerHeight = area.height - 2 * margin;
    const std::string size = std::to_string(area.width) + "x" + std::to_string(area.height);
    // The largest letters at which the label fits, words whole if possible;
    // else the smallest, clipped.
    int pixelSize = 0;
    std::vector<std::string> lines;
    for (const bool allowChopping : {false, true}) {
        for (int candidate = kLargestLetters; candidate >= kSmallestLetters && pixelSize == 0; --candidate) {
            if (font.lineHeight(candidate) * 2 > innerHeight) continue;  // not even the name and the size
            bool chopped = false;
            lines = labelLines(font, name, size, candidate, innerWidth, chopped);
            int widest = 0;
            for (const std::string& line : lines) {
                widest = std::max(widest, font.textWidth(line, candidate));
            }
            const int height = static_cast<int>(lines.size()) * font.lineHeight(candidate);
            if ((allowChopping || !chopped) && widest <= innerWidth && height <= innerHeight) {
                pixelSize = candidate;
            }
        }
    }
    if (pixelSize == 0) {
        pixelSize = kSmallestLetters;
        bool chopped = false;
        lines = labelLines(font, name, size, pixelSize, std::max(innerWidth, 1), chopped);
    }
    const int lineHeight = font.lineHeight(pixelSize);
    int y = area.y + (area.height - static_cast<int>(lines.size()) * lineHeight) / 2;
    for (const std::string& line : lines) {
        const int x = area.x + std::max(margin, (area.width - font.textWidth(line, pixelSize)) / 2);
        font.drawText(image, x, y, line, pixelSize, kLabelColour, inner);
        y += lineHeight;
    }
}

}  // namespace assets
