// The frame list of a texture pack, in the XML property-list layout (format
// 2) that common texture-packing tools write for 2D engines:
//
//   frames:   { <frame name>: { frame "{{x,y},{w,h}}", offset "{0,0}",
//               rotated false, sourceColorRect "{{0,0},{w,h}}",
//               sourceSize "{w,h}" }, ... }
//   metadata: { format 2, realTextureFileName, size "{W,H}",
//               textureFileName }
//
// Generated frames are untrimmed and unrotated, so the frame rectangle in the
// atlas has the frame's full design size.
#pragma once

#include <string>
#include <vector>

namespace assets {

struct PlistFrame {
    std::string name;
    int x = 0;  // top-left in the atlas picture
    int y = 0;
    int width = 0;
    int height = 0;
};

std::string texturePackPlist(const std::vector<PlistFrame>& frames, const std::string& textureFileName,
                             int atlasWidth, int atlasHeight);

// Text made safe for XML character data.
std::string escapeXml(const std::string& text);

}  // namespace assets
