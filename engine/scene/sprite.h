// Sprite: a node that shows one sprite frame, a picture cut from a texture.
//
// A sprite is made from a frame name (a frame of a loaded texture pack), a
// frame, a plain picture file (the whole picture is its frame), or empty
// (no frame, content size 0 x 0, given a frame later). Its content size is
// its frame's original size, set again whenever the frame changes; it may
// also be set by hand afterwards.
//
// Re-initialising with another frame or file changes the picture and the
// content size only: parent, position, anchor, scale, rotation, colour,
// opacity, flip and tag stay. The sprite holds its frame, so the frame stays
// valid after its pack is removed from the frame cache.
//
// Makers that cannot find their picture return null (the caches log the
// name); the init functions then return false and leave the sprite as it was.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/resources/sprite_frame.h"
#include "engine/resources/texture2d.h"
#include "engine/actions/frame_display.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite : public Node, public FrameDisplay {
public:
    // Empty sprite.
    static Sprite* create();
    // Plain picture file: a name under the asset root, or a full path inside
    // the asset or writable folder.
    static Sprite* create(const std::string& fileName);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool initWithFile(const std::string& fileName);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // The same as initWithSpriteFrame (the frame animations use it).
    void setSpriteFrame(SpriteFrame* frame) { initWithSpriteFrame(frame); }
    void setSpriteFrame(const std::string& frameName) { initWithSpriteFrameName(frameName); }
    // Null for an empty sprite.
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    // Frame animations show their frames through these.
    void setDisplayFrame(Ref* frame) override;
    Ref* getDisplayFrame() const override { return frame_.get(); }

    Texture2D* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    // Where the picture lies in its texture (pixels); zero for an empty sprite.
    Rect getTextureRect() const { return frame_ ? frame_->getRect() : Rect::ZERO; }
    bool isTextureRectRotated() const { return frame_ && frame_->isRotated(); }

protected:
    Sprite() = default;

private:
    RefPtr<SpriteFrame> frame_;
};

}  // namespace engine
