// Reads a picture file's pixel size from its header without decoding it
// (PNG and JPEG; stb_image's info functions), as a headless engine needs
// no pixels but must know how big a plain picture is.
#pragma once

#include <string>

#include "engine/base/types.h"

namespace engine {

// False when the file is missing or not a picture that can be read.
bool readImageSize(const std::string& fullPath, Size& pixelSize);

}  // namespace engine
