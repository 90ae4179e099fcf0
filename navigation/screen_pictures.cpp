/*
 * Both functions try the named picture first and fall back to a sprite created without one, so
 * callers need no null check.
 */
#include "navigation/screen_pictures.h"

#include "core/zarvo_res.h"
#include "engine/scene/sprite.h"

engine::Sprite* packSprite(const char* frameName) {
    if (engine::Sprite* sprite = ZarvoRes::createSprite(frameName)) return sprite;
    return engine::Sprite::create();
}

engine::Sprite* fileSprite(const char* fileName) {
    if (engine::Sprite* sprite = engine::Sprite::create(fileName)) return sprite;
    return engine::Sprite::create();
}
