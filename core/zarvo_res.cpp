/*
 * Chooses where a picture comes from by the mode field or, for buttons, by the plain flag. The
 * button makers and re-initialisers follow one path: makePicture runs three times, allMade checks
 * the results, one picture gets the pressed look, and the three go to the menu item together. In
 * mode 1 a pack has to be loaded before its frames are asked for by name; in the other modes
 * loading and unloading do nothing.
 */
#include "core/zarvo_res.h"

#include <string>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"

// Read afresh at each call, so it must be the same when a pack is loaded and unloaded: unloading
// in another mode returns early and leaves the frames in the cache.
int ZarvoRes::mode = 1;

namespace {

const char* const kGfxFolder = "gfx/";

std::string packName(const char* name) { return std::string("tpack/") + (name ? name : ""); }

// The picture the sprite makers use for a name in the current mode, as a file
// or a frame; plain pictures are always files.
engine::Sprite* makePicture(const char* name, int plain) {
    // A plain name is used as given, without the "gfx/" folder that mode 0 puts in front.
    if (plain != 0) return engine::Sprite::create(name ? name : "");
    return ZarvoRes::createSprite(name);
}

void shrinkPressed(engine::Sprite* picture, int placement) {
    picture->setScale(0.9f);
    picture->setPosition(ZarvoRes::getButtonPosition(picture, placement));
}

// The name logged is the one the caller passes, the normal picture's, even when it is the pressed
// or disabled picture that is missing.
bool allMade(engine::Sprite* a, engine::Sprite* b, engine::Sprite* c, const char* name) {
    if (a && b && c) return true;
    engine::androidLog(engine::LogPriority::Error, "ZarvoRes", "no picture \"%s\" for a button", name ? name : "");
    return false;
}

}  // namespace

void ZarvoRes::loadTexturePack(const char* name) {
    if (mode != 1) return;
    const std::string pack = packName(name);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(pack + ".plist", pack + ".png");
}

void ZarvoRes::unloadTexturePack(const char* name) {
    if (mode != 1) return;
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(packName(name) + ".plist");
}

engine::Sprite* ZarvoRes::createSprite(const char* name) {
    const std::string picture = name ? name : "";
    switch (mode) {
        case 0: return engine::Sprite::create(kGfxFolder + picture);
        case 1: return engine::Sprite::createWithSpriteFrameName(picture);
        // The name plays no part in mode 2: each request gives the same file.
        case 2: return engine::Sprite::create(engine::FileUtils::getInstance()->getWritablePath() + "SceneRead/BGScene.png");
        default: return nullptr;
    }
}

void ZarvoRes::initSprite(engine::Sprite* sprite, const char* name) {
    if (!sprite) return;
    const std::string picture = name ? name : "";
    switch (mode) {
        case 0: sprite->initWithFile(kGfxFolder + picture); break;
        case 1: sprite->initWithSpriteFrameName(picture); break;
        case 2: sprite->initWithFile(engine::FileUtils::getInstance()->getWritablePath() + "SceneRead/BGScene.png"); break;
        default: break;
    }
}

engine::Vec2 ZarvoRes::getButtonPosition(engine::Sprite* sprite, int placement) {
    if (!sprite) return engine::Vec2::ZERO;
    const engine::Size size = sprite->getContentSize();
    // The room left free by the 0.9 scale. A 200 by 100 picture shrinks to 180 by 90, leaving 20
    // and 10: placement 2 returns (20, 10), which keeps the top right corner in place, and
    // placement 0 returns (10, 5), which keeps the centre.
    const float fullX = size.width - size.width * 0.9f;
    const float fullY = size.height - size.height * 0.9f;
    const float halfX = fullX / 2;
    const float halfY = fullY / 2;
    switch (placement) {
        case 0: return {halfX, halfY};  // centre
        case 1: return {halfX, fullY};  // top centre
        case 2: return {fullX, fullY};  // top right
        case 3: return {fullX, halfY};  // right centre
        case 4: return {fullX, 0.0f};   // bottom right
        case 5: return {halfX, 0.0f};   // bottom centre
        case 6: return {0.0f, 0.0f};    // bottom left
        case 7: return {0.0f, halfY};   // left centre
        // Takes 8 and any number outside 0 to 7.
        default: return {0.0f, fullY};  // top left
    }
}

engine::MenuItemSprite* ZarvoRes::createButton(const char* name, int placement, int plain) {
    // Three separate sprites of one picture, because colour, scale and position are set on the
    // sprite itself and the normal one must stay unchanged.
    engine::Sprite* normal = makePicture(name, plain);
    engine::Sprite* pressed = makePicture(name, plain);
    engine::Sprite* disabled = makePicture(name, plain);
    if (!allMade(normal, pressed, disabled, name)) return nullptr;
    pressed->setColor(engine::Color3B::GRAY);
    disabled->setColor(engine::Color3B::GRAY);
    shrinkPressed(pressed, placement);
    return engine::MenuItemSprite::create(normal, pressed, disabled);
}

engine::MenuItemSprite* ZarvoRes::createButton(const char* normalName, const char* pressedName,
                                               const ButtonCallback& callback, int placement, int plain,
                                               bool pressNormal) {
    engine::Sprite* normal = makePicture(normalName, plain);
    engine::Sprite* pressed = makePicture(pressedName, plain);
    engine::Sprite* disabled = makePicture(normalName, plain);
    if (!allMade(normal, pressed, disabled, normalName)) return nullptr;
    // Turns the looks around: the normal picture is grey and shrunk, so the button looks pressed
    // at rest, while the pressed and disabled pictures keep full size and colour.
    if (pressNormal) {
        normal->setColor(engine::Color3B::GRAY);
        shrinkPressed(normal, placement);
    } else {
        pressed->setColor(engine::Color3B::GRAY);
        disabled->setColor(engine::Color3B::GRAY);
        shrinkPressed(pressed, placement);
    }
    return engine::MenuItemSprite::create(normal, pressed, disabled, callback);
}

engine::MenuItemSprite* ZarvoRes::createButton(const char* name, const ButtonCallback& callback, int placement,
                                               int plain) {
    return createButton(name, name, callback, placement, plain, false);
}

void ZarvoRes::initButton(engine::MenuItemSprite* button, const char* name, const ButtonCallback& callback,
                          int placement, int plain) {
    initButton(button, name, name, callback, placement, plain);
}

void ZarvoRes::initButton(engine::MenuItemSprite* button, const char* name, const char* disabledName,
                          const ButtonCallback& callback, int placement, int plain) {
    if (!button) return;
    engine::Sprite* normal = makePicture(name, plain);
    engine::Sprite* pressed = makePicture(name, plain);
    engine::Sprite* disabled = makePicture(disabledName, plain);
    // On a missing picture the button is left untouched, with whatever pictures and callback it
    // had.
    if (!allMade(normal, pressed, disabled, name)) return;
    // Unlike the makers, the re-initialisers leave the disabled picture untinted.
    pressed->setColor(engine::Color3B::GRAY);
    shrinkPressed(pressed, placement);
    button->initWithNormalSprite(normal, pressed, disabled, callback);
}

void ZarvoRes::setParticleTexture(engine::ParticleSystem* particles, const char* name) {
    if (!particles) return;
    if (mode == 0) {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kGfxFolder + std::string(name ? name : ""));
        // With no texture loaded, the particles keep the one they have.
        if (texture) particles->setTexture(texture);
    } else if (mode == 1) {
        engine::Sprite* holder = createSprite(name);
        engine::Sprite* frame = createSprite(name);
        if (!holder || !frame) return;
        // A frame is usually just a part of its pack's texture, so the particles need the
        // rectangle as well as the texture; with the texture alone they would show the whole pack.
        // Other modes leave the particles unchanged.
        particles->setTextureWithRect(holder->getTexture(), frame->getTextureRect());
    }
}
