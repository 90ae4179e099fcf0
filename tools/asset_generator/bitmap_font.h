// A small built-in 5 x 7 pixel font for the labels on placeholder pictures,
// so the generator needs no font file. It covers the characters of picture
// names (letters, digits, "./_-%:") and shows any other character as '?'.
// Each glyph cell is 6 x 9 pixels (one column and two rows of spacing), times
// the integer scale.
#pragma once

#include <string>

#include "tools/asset_generator/rgba_image.h"

namespace assets {

constexpr int kGlyphCellWidth = 6;
constexpr int kGlyphCellHeight = 9;

// Width of the lit columns: the spacing after the last glyph is not counted.
int bitmapTextWidth(const std::string& text, int scale);

// Draws `text` with its cell's top-left corner at (x, y), clipped to `clip`.
void drawBitmapText(RgbaImage& image, int x, int y, const std::string& text, int scale, Rgba colour,
                    PixelRect clip);

}  // namespace assets
