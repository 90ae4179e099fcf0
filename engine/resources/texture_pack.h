// The frame list of a texture pack: the property list that texture-packing
// tools write for 2D engines, beside one picture that holds every frame.
//
// Layout read: a root <dict> with "frames" (frame name -> dict) and
// "metadata" ("format", "textureFileName", "realTextureFileName", "size").
// Format 2 frames give "frame" {{x,y},{w,h}}, "offset" {x,y}, "rotated" and
// "sourceSize" {w,h} (format 1 is the same without "rotated"); format 3
// frames give "textureRect", "spriteOffset", "textureRotated",
// "spriteSourceSize" and "aliases" (more names for the same frame). A
// frame's rectangle has its unrotated width and height; a rotated frame lies
// in the picture turned a quarter clockwise.
//
// The rule that matters: a pack is read whole or not at all. Anything
// malformed (not XML, no "frames", an unsupported format, a frame without
// its rectangle or original size, a number that is not one) gives no pack
// and one log line naming the source and the fault.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/types.h"

namespace engine {

struct TexturePackFrame {
    std::string name;
    Rect rect;  // in the pack's picture, pixels
    bool rotated = false;
    Vec2 offset;        // of the trimmed frame's centre from the original's centre
    Size originalSize;  // before trimming: a sprite's content size
};

struct TexturePack {
    int format = 0;
    std::string textureFileName;  // as the metadata names it; may be empty
    std::vector<TexturePackFrame> frames;
};

// sourceName only names the pack in log lines.
std::optional<TexturePack> parseTexturePack(const std::string& text, const std::string& sourceName);

}  // namespace engine
