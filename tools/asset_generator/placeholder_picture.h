// The look of a generated placeholder picture: a box in a colour derived
// from the picture's name, with a darker border and the name and design size
// written small in its top-left corner, in a darker shade of the fill, so a
// screen built from placeholders can be read by eye while text drawn over a
// picture (a story line on its panel) still reads cleanly.
// The colour depends only on the name, so the same picture looks the same in
// every run.
#pragma once

#include <string>

#include "tools/asset_generator/label_font.h"
#include "tools/asset_generator/rgba_image.h"

namespace assets {

Rgba placeholderColour(const std::string& name);

// Where the label of a placeholder filling `area` may be drawn: the top-left
// corner inside the border, at most a few hundred pixels across.
PixelRect placeholderLabelCorner(PixelRect area);

// Draws the placeholder for `name` filling `area` of `image`, lettered with `font`.
void drawPlaceholder(RgbaImage& image, PixelRect area, const std::string& name, LabelFont& font);

}  // namespace assets
