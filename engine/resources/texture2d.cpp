/*
 * Creates a texture after its size has been read from the file, or returns null.
 */
#include "engine/resources/texture2d.h"

#include "engine/resources/image_header.h"

namespace engine {

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
    Size size;
    if (!readImageSize(fullPath, size)) return nullptr;
    return autoreleased(new Texture2D(fullPath, size));
}

}  // namespace engine
