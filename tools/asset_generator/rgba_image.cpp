/*
 * Keeps a picture as one byte array of four bytes per pixel and draws rectangles and single
 * blended pixels into it. Every write first narrows its target to the picture and the clip
 * rectangle, so the offset (y * width + x) * 4 stays inside the array.
 */
#include "tools/asset_generator/rgba_image.h"

#include <algorithm>
#include <cstring>

namespace assets {

// The pixel array is sized from the clamped members, not the arguments, so a negative side gives
// an empty picture.
RgbaImage::RgbaImage(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Rgba RgbaImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Rgba{0, 0, 0, 0};
    }
    // The cast comes first so that the product is computed in size_t rather than int.
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return Rgba{pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void RgbaImage::fillRect(PixelRect rect, Rgba colour) {
    fillRect(rect, colour, PixelRect{0, 0, width_, height_});
}

void RgbaImage::fillRect(PixelRect rect, Rgba colour, PixelRect clip) {
    // The edges are half-open: x = -3 with width 10 covers columns 0 to 6, and a rectangle wholly
    // outside ends with left >= right and draws nothing.
    const int left = std::max({rect.x, clip.x, 0});
    const int top = std::max({rect.y, clip.y, 0});
    const int right = std::min({rect.x + rect.width, clip.x + clip.width, width_});
    const int bottom = std::min({rect.y + rect.height, clip.y + clip.height, height_});
    if (left >= right || top >= bottom) {
        return;
    }
    // Fill the first row pixel by pixel, then copy it: pictures are filled
    // a whole background at a time, and this keeps unoptimised builds fast.
    const std::uint8_t value[4] = {colour.r, colour.g, colour.b, colour.a};
    const std::size_t rowBytes = static_cast<std::size_t>(right - left) * 4;
    std::uint8_t* first = pixels_.data() + (static_cast<std::size_t>(top) * width_ + left) * 4;
    for (std::size_t at = 0; at < rowBytes; at += 4) {
        std::memcpy(first + at, value, 4);
    }
    for (int y = top + 1; y < bottom; ++y) {
        std::memcpy(pixels_.data() + (static_cast<std::size_t>(y) * width_ + left) * 4, first, rowBytes);
    }
}

void RgbaImage::blendPixel(int x, int y, Rgba colour, std::uint8_t coverage, PixelRect clip) {
    if (coverage == 0 || x < std::max(clip.x, 0) || y < std::max(clip.y, 0) || x >= std::min(clip.x + clip.width, width_) ||
        y >= std::min(clip.y + clip.height, height_)) {
        return;
    }
    std::uint8_t* at = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    const std::uint8_t channels[3] = {colour.r, colour.g, colour.b};
    for (int c = 0; c < 3; ++c) {
        // Adding 127 rounds to the nearest value: 200 over 100 at coverage 128 gives (25600 +
        // 12700 + 127) / 255 = 150.
        at[c] = static_cast<std::uint8_t>((channels[c] * coverage + at[c] * (255 - coverage) + 127) / 255);
    }
}

}  // namespace assets
