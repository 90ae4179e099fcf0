// PNG files of generated pictures: writing with libpng, tuned for speed
// (placeholder pictures are flat colour, so the fastest zlib level with the
// "sub" row filter already shrinks them to a small fraction), and reading a
// PNG's size from its header without decoding it.
#pragma once

#include <string>

#include "tools/asset_generator/rgba_image.h"

namespace assets {

// Writes `image` as an RGBA PNG; false with `error` set when the file cannot
// be written.
bool writePngFile(const std::string& path, const RgbaImage& image, std::string& error);

// Width and height from the header of a PNG file; false when the file is no
// PNG or cannot be read.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace assets
