// Test support: reads a generated texture-pack frame list back with pugixml,
// independently of the writer, so the tests check the layout an engine sees.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace assets::testing {

struct ReadFrame {
    int x = -1, y = -1, width = -1, height = -1;        // "frame"
    std::string offset;                                 // "offset"
    bool rotated = true;                                // "rotated"
    int colourX = -1, colourY = -1, colourWidth = -1, colourHeight = -1;  // "sourceColorRect"
    int sourceWidth = -1, sourceHeight = -1;            // "sourceSize"
};

struct ReadTexturePack {
    std::vector<std::string> frameOrder;
    std::map<std::string, ReadFrame> frames;
    int format = -1;
    std::string textureFileName;
    std::string realTextureFileName;
    int width = -1, height = -1;  // metadata "size"
};

// False (with `error`) when the file is not a well-formed frame list.
bool readTexturePack(const std::string& path, ReadTexturePack& pack, std::string& error);

}  // namespace assets::testing
