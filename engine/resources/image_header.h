// Reads a picture file's pixel size from its header without decoding it
// (PNG and JPEG; stb_image's info functions), as a headless engine needs
// no pixels but must know how big a plain picture is.
#pragma once

#include <string>

#include "engine/base/types.h"

namespace engine {

// False when the file is missing or not a picture that can be read; the size
// is then left as it was.
bool readImageSize(const std::string& fullPath, Size& pixelSize);

// Whether a picture that came from outside the app (a download) may be
// shown, judged on its header alone so that nothing is decoded: it must be a
// readable picture no wider and no higher than the bound its use sets. A
// picture of any size would otherwise be drawn at its own size and decoded
// whole (16000 x 16000 pixels is a gigabyte).
struct DownloadedPicture {
    bool acceptable = false;
    Size pixelSize;       // from the header; 0 x 0 when unreadable
    std::string refusal;  // why not, to follow the picture's name in a log line; empty when acceptable
};
DownloadedPicture checkDownloadedPicture(const std::string& fullPath, int mostPixelsASide);

}  // namespace engine
