/*
 * Gets and sets single pixels of an in-memory RGBA picture, and moves whole pictures between
 * memory and files through stb_image. Both accessors find a pixel at (y * width + x) * 4, so the
 * buffer must keep the size that width and height imply.
 */
#include "engine/render/pixel_image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/base/log.h"

namespace engine {

Color4B PixelImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color4B(0, 0, 0, 0);
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void PixelImage::set(int x, int y, const Color4B& c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

bool loadPixelImage(const std::string& fullPath, PixelImage& image) {
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb_image deliver four channels whatever the file holds, which the
    // copy below relies on; on failure the caller's image stays as it was.
    stbi_uc* data = stbi_load(fullPath.c_str(), &w, &h, &channels, 4);
    if (!data) {
        log("PixelImage: cannot read \"%s\" as a picture (%s)", fullPath.c_str(), stbi_failure_reason());
        return false;
    }
    image = PixelImage(w, h);
    std::memcpy(image.pixels.data(), data, image.pixels.size());
    stbi_image_free(data);
    return true;
}

bool writePng(const std::string& path, const PixelImage& image) {
    if (image.empty() || !stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(),
                                         image.width * 4)) {
        log("PixelImage: cannot write the picture \"%s\"", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
