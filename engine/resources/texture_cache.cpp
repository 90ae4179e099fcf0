/*
 * Keeps one texture per full path and reads a file again when its stamp no longer matches.
 * addImage first sweeps out unused downloads, then resolves the name, compares stamps and either
 * returns the cached texture or reads a new one. A second map remembers which path each requested
 * name led to, so a picture can still be found or removed after its file is gone. Removal of a
 * single entry goes through erase, which keeps the two maps in step.
 */
#include "engine/resources/texture_cache.h"

#include <sys/stat.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/resources/load_failure.h"

namespace engine {

namespace {
std::unique_ptr<TextureCache> g_instance;

bool isInWritableFolder(const std::string& path) {
    const std::string& folder = FileUtils::getInstance()->getWritablePath();
    // An empty folder would be a prefix of every path and mark packaged pictures as downloads.
    return !folder.empty() && path.compare(0, folder.size(), folder) == 0;
}
}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!g_instance) g_instance.reset(new TextureCache());
    return g_instance.get();
}

void TextureCache::destroyInstance() { g_instance.reset(); }

TextureCache::FileStamp TextureCache::stampOf(const std::string& path) {
    FileStamp stamp;
    struct stat info {};
    // A failed stat returns the default stamp, whose size of -1 no existing file has. The inode
    // tells apart a file swapped for one of equal size and time.
    if (::stat(path.c_str(), &info) != 0) return stamp;
    stamp.size = static_cast<long long>(info.st_size);
    stamp.modifiedNs = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    stamp.inode = static_cast<unsigned long long>(info.st_ino);
    return stamp;
}

std::string TextureCache::keyFor(const std::string& fileName) const {
    std::string path = FileUtils::getInstance()->fullPathForFilename(fileName);
    if (path.empty()) {
        const auto known = pathsByName_.find(fileName);
        if (known != pathsByName_.end()) path = known->second;
    }
    // An unknown name yields an empty path, which addImage never stores as a key.
    return path;
}

void TextureCache::erase(std::map<std::string, Entry>::iterator entry) {
    // Names go first: entry->first is the path they are compared with, and it dies with the entry.
    // Several names can lead to one path.
    for (auto name = pathsByName_.begin(); name != pathsByName_.end();) {
        name = name->second == entry->first ? pathsByName_.erase(name) : std::next(name);
    }
    textures_.erase(entry);
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    removeUnusedDownloadedTextures();
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fileName);
    if (path.empty()) {
        reportLoadFailure("picture", fileName, "TextureCache: picture \"" + fileName + "\" not found");
        return nullptr;
    }
    // Taken before the file is read: if it is replaced in between, the older stamp differs at the
    // next request and the file is read again.
    const FileStamp stamp = stampOf(path);
    const auto cached = textures_.find(path);
    if (cached != textures_.end()) {
        if (cached->second.stamp == stamp) {
            pathsByName_[fileName] = path;
            return cached->second.texture.get();
        }
        // Replaced since it was read: what shows the old picture keeps it.
        erase(cached);
    }
    Texture2D* texture = Texture2D::createWithFile(path);
    if (!texture) {
        reportLoadFailure("picture", fileName,
                          "TextureCache: \"" + fileName + "\" is not a readable PNG or JPEG picture");
        return nullptr;
    }
    textures_.emplace(path, Entry{RefPtr<Texture2D>(texture), stamp, isInWritableFolder(path)});
    pathsByName_[fileName] = path;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& fileName) const {
    const auto it = textures_.find(keyFor(fileName));
    return it == textures_.end() ? nullptr : it->second.texture.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.texture.get() == texture) {
            erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& fileName) {
    const auto it = textures_.find(keyFor(fileName));
    if (it != textures_.end()) erase(it);
}

void TextureCache::removeUnusedDownloadedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        const Entry& entry = it->second;
        // A count of one is the cache's own reference, so no frame has kept the texture.
        const bool onlyCached = entry.texture->getReferenceCount() == 1;
        if (entry.downloaded && onlyCached) {
            // erase invalidates the iterator, so its successor is taken first.
            const auto next = std::next(it);
            erase(it);
            it = next;
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    pathsByName_.clear();
}

}  // namespace engine
