// An 8-bit RGBA picture in memory, rows top to bottom, for drawing
// placeholder pictures and atlases before they are written as PNG.
// Drawing is clipped to the picture (and to an optional clip rectangle), so a
// caller may draw past the edges without checks of its own.
#pragma once

#include <cstdint>
#include <vector>

namespace assets {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

struct PixelRect {
    int x = 0;  // top-left, y down
    int y = 0;
    int width = 0;
    int height = 0;
};

class RgbaImage {
public:
    RgbaImage() = default;
    // A fully transparent picture.
    RgbaImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint8_t* data() const { return pixels_.data(); }
    Rgba pixel(int x, int y) const;

    void fillRect(PixelRect rect, Rgba colour);
    void fillRect(PixelRect rect, Rgba colour, PixelRect clip);
    // Mixes `colour` into one pixel by `coverage` (0: unchanged, 255: replaced);
    // the pixel's alpha stays.
    void blendPixel(int x, int y, Rgba colour, std::uint8_t coverage, PixelRect clip);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace assets
