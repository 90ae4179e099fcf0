#include "engine/resources/texture_cache.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/resources/load_failure.h"

namespace engine {

namespace {
std::unique_ptr<TextureCache> g_instance;
}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!g_instance) g_instance.reset(new TextureCache());
    return g_instance.get();
}

void TextureCache::destroyInstance() { g_instance.reset(); }

std::string TextureCache::keyFor(const std::string& fileName) const {
    std::string path = FileUtils::getInstance()->fullPathForFilename(fileName);
    if (path.empty()) {
        const auto known = pathsByName_.find(fileName);
        if (known != pathsByName_.end()) path = known->second;
    }
    return path;
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fileName);
    if (path.empty()) {
        reportLoadFailure("picture", fileName, "TextureCache: picture \"" + fileName + "\" not found");
        return nullptr;
    }
    const auto cached = textures_.find(path);
    if (cached != textures_.end()) {
        pathsByName_[fileName] = path;
        return cached->second.get();
    }
    Texture2D* texture = Texture2D::createWithFile(path);
    if (!texture) {
        reportLoadFailure("picture", fileName,
                          "TextureCache: \"" + fileName + "\" is not a readable PNG or JPEG picture");
        return nullptr;
    }
    textures_.emplace(path, RefPtr<Texture2D>(texture));
    pathsByName_[fileName] = path;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& fileName) const {
    const auto it = textures_.find(keyFor(fileName));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& fileName) { textures_.erase(keyFor(fileName)); }

void TextureCache::removeAllTextures() {
    textures_.clear();
    pathsByName_.clear();
}

}  // namespace engine
