// PixelImage: a picture in memory, 8-bit RGBA, rows from the top, not
// premultiplied. The renderer decodes picture files into one to make
// textures, rasterises glyphs into one, and reads a drawn frame back into one
// to write it as a PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/types.h"

namespace engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    PixelImage() = default;
    PixelImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // Out-of-range points read as transparent black.
    Color4B at(int x, int y) const;
    void set(int x, int y, const Color4B& colour);
};

// False, logged, when the file is missing or not a picture stb_image reads.
bool loadPixelImage(const std::string& fullPath, PixelImage& image);
// False, logged, when the file cannot be written.
bool writePng(const std::string& path, const PixelImage& image);

}  // namespace engine
