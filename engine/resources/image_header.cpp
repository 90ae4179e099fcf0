/*
 * Reads picture sizes through stb_image's header query and judges downloads by them. The check
 * builds on the size reader, and every refusal returns before the picture is marked acceptable.
 */
#include "engine/resources/image_header.h"

#include <stb_image.h>

namespace engine {

bool readImageSize(const std::string& fullPath, Size& pixelSize) {
    int width = 0, height = 0, channels = 0;
    if (fullPath.empty() || !stbi_info(fullPath.c_str(), &width, &height, &channels)) return false;
    // The caller's size is written only after both checks pass.
    if (width <= 0 || height <= 0) return false;
    pixelSize = Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

DownloadedPicture checkDownloadedPicture(const std::string& fullPath, int mostPixelsASide) {
    DownloadedPicture picture;
    if (!readImageSize(fullPath, picture.pixelSize)) {
        picture.refusal = "is not a picture";
        return picture;
    }
    const auto width = static_cast<long long>(picture.pixelSize.width);
    const auto height = static_cast<long long>(picture.pixelSize.height);
    // Either side alone can refuse, and the bound itself is allowed: with 4096, 4096 x 4096 passes
    // and 4097 x 10 does not.
    if (width > mostPixelsASide || height > mostPixelsASide) {
        picture.refusal = "is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, over the " +
                          std::to_string(mostPixelsASide) + " a side it may have";
        return picture;
    }
    picture.acceptable = true;
    return picture;
}

}  // namespace engine
