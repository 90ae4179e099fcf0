// Pictures by file, each read once. The cache keeps one reference to each
// texture it hands out; evicting a picture drops that reference, so the next
// request reads the file again while frames and sprites that hold the old
// texture keep it. Main thread only.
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
    std::size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::string keyFor(const std::string& fileName) const;

    std::map<std::string, RefPtr<Texture2D>> textures_;  // by full path
    std::map<std::string, std::string> pathsByName_;     // names as asked, for files gone since
};

}  // namespace engine
