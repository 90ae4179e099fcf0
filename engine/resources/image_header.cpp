#include "engine/resources/image_header.h"

#include <stb_image.h>

namespace engine {

bool readImageSize(const std::string& fullPath, Size& pixelSize) {
    int width = 0, height = 0, channels = 0;
    if (fullPath.empty() || !stbi_info(fullPath.c_str(), &width, &height, &channels)) return false;
    if (width <= 0 || height <= 0) return false;
    pixelSize = Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

}  // namespace engine
