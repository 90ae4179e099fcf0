/*
 * Builds sprites from a file, a frame name or a frame. The three ways meet in initWithSpriteFrame,
 * which alone sets the frame and the content size, and makeSprite turns a failed step into a null
 * result.
 */
#include "engine/scene/sprite.h"

#include "engine/base/log.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"

namespace engine {

namespace {

// An autoreleased sprite initialised by the given step, or null.
template <typename Init>
Sprite* makeSprite(Sprite* sprite, Init init) {
    // A failed sprite is not in the autorelease pool yet, so it is released here directly.
    if (!init(sprite)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

}  // namespace

Sprite* Sprite::create() {
    return autoreleased(new Sprite());
}

Sprite* Sprite::create(const std::string& fileName) {
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithFile(fileName); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrameName(frameName); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    // A null frame is only logged here; the init step then refuses it and the caller gets null.
    if (!frame) log("Sprite: createWithSpriteFrame without a frame");
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

bool Sprite::initWithFile(const std::string& fileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (!texture) return false;
    // The whole picture becomes one frame.
    return initWithSpriteFrame(SpriteFrame::create(texture, Rect(Vec2::ZERO, texture->getContentSize())));
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // Returning before any change leaves an existing sprite's frame and size as they were.
    if (!frame) return false;  // the cache that missed has logged the name
    frame_ = frame;
    setContentSize(frame->getOriginalSize());
    return true;
}

void Sprite::setDisplayFrame(Ref* frame) {
    // Null or an object of another type is ignored, and the current frame stays.
    if (auto* spriteFrame = dynamic_cast<SpriteFrame*>(frame)) initWithSpriteFrame(spriteFrame);
}

}  // namespace engine
