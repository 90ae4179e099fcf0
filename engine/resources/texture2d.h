// A picture loaded for drawing. Headless, a texture is its file and its
// pixel size (from the file's header); a renderer backend would keep the
// pixels here. Textures are reference-counted: the texture cache holds one
// reference, and every sprite frame cut from the texture holds another, so a
// texture evicted from the cache stays valid for what still shows it.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace engine {

class Texture2D : public Ref {
public:
    // Autoreleased; null when the file cannot be read as a picture.
    static Texture2D* createWithFile(const std::string& fullPath);

    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return static_cast<int>(pixelSize_.width); }
    int getPixelsHigh() const { return static_cast<int>(pixelSize_.height); }
    // Size in design units (one pixel is one unit).
    const Size& getContentSize() const { return pixelSize_; }

private:
    Texture2D(std::string path, const Size& pixelSize) : path_(std::move(path)), pixelSize_(pixelSize) {}

    std::string path_;
    Size pixelSize_;
};

}  // namespace engine
