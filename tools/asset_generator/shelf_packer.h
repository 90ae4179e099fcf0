// Shelf packing of texture-pack frames into one atlas picture.
//
// Frames are laid out tallest first in rows ("shelves") left to right, with a
// gap between neighbours so that a renderer sampling at a frame's edge never
// picks up its neighbour. Frames keep their full size (the plist's frame rect
// equals the design size); the atlas side is capped, and a set of frames that
// does not fit under the cap is refused rather than scaled down.
#pragma once

#include <vector>

namespace assets {

struct FrameSize {
    int width = 0;
    int height = 0;
};

struct FramePlacement {
    int x = 0;  // top-left corner in the atlas, y down as in the PNG
    int y = 0;
};

struct AtlasLayout {
    int width = 0;
    int height = 0;
    std::vector<FramePlacement> placements;  // same order as the input sizes
};

struct ShelfPackerSettings {
    int maxSide = 4096;
    int gap = 2;
};

// Chooses among a few atlas widths the one giving the smallest picture.
// Returns false when the frames cannot fit under `maxSide` (or a size is not
// positive); `layout` is then left empty.
bool packFrames(const std::vector<FrameSize>& sizes, const ShelfPackerSettings& settings,
                AtlasLayout& layout);

}  // namespace assets
