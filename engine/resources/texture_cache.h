// Pictures by file, each read once. The cache keeps one reference to each
// texture it hands out; evicting a picture drops that reference, so the next
// request reads the file again while frames and sprites that hold the old
// texture keep it.
//
// Files of the writable folder are downloads the app replaces and deletes as
// it goes (a new advertiser icon every minute), so their textures stay only
// while something else holds them, and a file found changed since it was read
// is read again. Packaged pictures stay until evicted. Main thread only.
#pragma once

#include <map>
#include <string>

#include "engine/base/ref.h"
#include "engine/resources/texture2d.h"

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // The texture of a picture file (a name under the asset root, or a full
    // path inside the asset or writable folder). Null, with a log line naming
    // the file, when it is missing or not a readable picture.
    Texture2D* addImage(const std::string& fileName);
    // The cached texture, or null; never reads a file.
    Texture2D* getTextureForKey(const std::string& fileName) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& fileName);
    void removeAllTextures();
    // Drops the textures of writable-folder files that nothing but the cache
    // holds (addImage does this on every call).
    void removeUnusedDownloadedTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

private:
    // Which file a texture was read from, to tell when it has been replaced.
    struct FileStamp {
        long long size = -1;
        long long modifiedNs = 0;
        unsigned long long inode = 0;
        bool operator==(const FileStamp& other) const {
            return size == other.size && modifiedNs == other.modifiedNs && inode == other.inode;
        }
    };
    struct Entry {
        RefPtr<Texture2D> texture;
        FileStamp stamp;
        bool downloaded = false;  // in the writable folder
    };

    TextureCache() = default;
    std::string keyFor(const std::string& fileName) const;
    static FileStamp stampOf(const std::string& path);
    void erase(std::map<std::string, Entry>::iterator entry);

    std::map<std::string, Entry> textures_;           // by full path
    std::map<std::string, std::string> pathsByName_;  // names as asked, for files gone since
};

}  // namespace engine
