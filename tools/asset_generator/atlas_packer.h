// Packing of texture-pack frames into one atlas picture, with stb_rect_pack.
//
// Frames keep their full size and are never rotated (the plist's frame rect
// equals the design size), with a gap between neighbours so that a renderer
// sampling at a frame's edge never picks up its neighbour. The atlas side is
// capped, and a set of frames that does not fit under the cap is refused
// rather than scaled down.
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

struct AtlasPackerSettings {
    int maxSide = 4096;
    int gap = 2;
};

// Tries a few atlas widths and keeps the packing with the smallest picture.
// Returns false when the frames cannot fit under `maxSide` (or a size is not
// positive); `layout` is then left empty.
bool packFrames(const std::vector<FrameSize>& sizes, const AtlasPackerSettings& settings, AtlasLayout& layout);

}  // namespace assets
