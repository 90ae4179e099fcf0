#include "engine/resources/texture2d.h"

#include "engine/resources/image_header.h"

namespace engine {

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
    Size size;
    if (!readImageSize(fullPath, size)) return nullptr;
    auto* texture = new Texture2D(fullPath, size);
    texture->autorelease();
    return texture;
}

}  // namespace engine
