// One picture cut from a texture: the rectangle it occupies, whether the
// packer turned it, its offset and its size before trimming. A sprite's
// content size is the frame's original size.
//
// Frames are reference-counted and hold their texture, so a frame that a
// sprite still shows stays valid after its pack was removed from the frame
// cache and its picture evicted from the texture cache.
#pragma once

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/resources/texture2d.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // Autoreleased. The first form is the whole rectangle, untrimmed.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize)
        : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {}

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
