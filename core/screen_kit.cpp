/*
 * Gives screens their pictures, buttons, hit tests and the change to another screen. The picture
 * and button makers log most missing art and put an empty sprite in its place, so callers can
 * position the result without a null check. A change of screen goes through handOverTo, which
 * falls back to the main menu, while HandOver is a separate latch that lets a screen leave once.
 */
#include "core/screen_kit.h"

#include <string>

#include "core/advertising.h"
#include "core/custom_var.h"
#include "core/screen_directory.h"
#include "core/zarvo_res.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"

namespace screen_kit {

engine::Sprite* pictureOrBlank(const char* name, const char* logTag) {
    if (engine::Sprite* sprite = ZarvoRes::createSprite(name)) return sprite;
    engine::androidLog(engine::LogPriority::Error, logTag, "missing picture \"%s\"", name ? name : "");
    return engine::Sprite::create();
}

engine::Sprite* placedPicture(const Picture& picture, const char* logTag) {
    engine::Sprite* sprite = pictureOrBlank(picture.name, logTag);
    sprite->setPosition(picture.place);
    return sprite;
}

// Unlike pictureOrBlank, a missing file is replaced without a log line.
engine::Sprite* fileOrBlank(const char* fileName) {
    if (engine::Sprite* sprite = engine::Sprite::create(fileName)) return sprite;
    return engine::Sprite::create();
}

engine::MenuItemSprite* pictureButton(const char* name, const ButtonCallback& callback, const char* logTag) {
    // Each state needs its own sprite, so the picture is made twice; a missing one is logged twice
    // too.
    return engine::MenuItemSprite::create(pictureOrBlank(name, logTag), pictureOrBlank(name, logTag), callback);
}

namespace {

// The two wrappers below differ in the plain argument alone: 1 for a file, 0 for a pack frame.
engine::MenuItemSprite* buttonOrBlank(const char* name, const ButtonCallback& callback, int placement, int plain,
                                      const char* logTag) {
    if (engine::MenuItemSprite* button = ZarvoRes::createButton(name, callback, placement, plain)) return button;
    engine::androidLog(engine::LogPriority::Error, logTag, "missing button picture \"%s\"", name ? name : "");
    return engine::MenuItemSprite::create(engine::Sprite::create(), engine::Sprite::create(), engine::Sprite::create(),
                                          callback);
}

}  // namespace

engine::MenuItemSprite* fileButtonOrBlank(const char* fileName, const ButtonCallback& callback, int placement,
                                          const char* logTag) {
    return buttonOrBlank(fileName, callback, placement, 1, logTag);
}

engine::MenuItemSprite* packButtonOrBlank(const char* frameName, const ButtonCallback& callback, int placement,
                                          const char* logTag) {
    return buttonOrBlank(frameName, callback, placement, 0, logTag);
}

engine::MenuItemSprite* makeHomeButton(const ButtonCallback& callback, const char* logTag) {
    engine::MenuItemSprite* button = pictureButton("ButtonHome.png", callback, logTag);
    button->setPosition(kHomeButtonPlace);
    return button;
}

void placeTextAdRibbon(engine::Node* layer, const RibbonLayout& ribbon) {
    Advertising::createTextAds(layer, ribbon.place.x, ribbon.place.y, ribbon.font, ribbon.fontSize, ribbon.text,
                               ribbon.ribbon, ribbon.zOrder);
}

bool hits(const engine::Node* node, const engine::Vec2& world) {
    if (!node) return false;
    const engine::Node* parent = node->getParent();
    // The bounding box is in the parent's coordinates, so the world point is converted to that
    // space first. A node without a parent is compared with the world point directly.
    return node->getBoundingBox().containsPoint(parent ? parent->convertToNodeSpace(world) : world);
}

// Adds to hits the tests that hits leaves out: a hidden node, or one whose box has no width or
// height, does not count.
bool hitsAsDrawn(const engine::Node* node, const engine::Vec2& world) {
    if (!node || !node->isVisible()) return false;
    const engine::Size box = node->getBoundingBox().size;
    return box.width > 0 && box.height > 0 && hits(node, world);
}

// Returns true once the director has been given the next scene. On false the running scene has not
// been replaced, though beforeBuilding may already have run.
bool handOverTo(const Destination& to, const char* logTag, const BeforeBuilding& beforeBuilding) {
    const std::string asked = to.screen ? to.screen : "";
    if (beforeBuilding) beforeBuilding(to, false);
    engine::Scene* next = to.screen ? ScreenDirectory::createScene(to.screen) : nullptr;
    Destination landing = to;
    // A null screen name ends up here as empty text and leads to the menu. If the menu itself was
    // asked for and failed, it is not tried a second time.
    if (!next && asked != kMenuScreen) {
        engine::androidLog(engine::LogPriority::Error, logTag, "%s could not be built, going to the menu",
                           to.screen ? to.screen : "(no screen)");
        landing = Destination{kMenuScreen, engine::TransitionKind::Fade, to.seconds};
        // The callback runs again, now with the menu as destination and true, so what it prepared
        // for the first screen can be redone before the menu is built.
        if (beforeBuilding) beforeBuilding(landing, true);
        next = ScreenDirectory::createScene(kMenuScreen);
    }
    if (!next) {
        engine::androidLog(engine::LogPriority::Error, logTag, "no main menu to go back to");
        return false;
    }
    engine::Director::getInstance()->replaceScene(engine::createTransition(landing.transition, landing.seconds, next));
    return true;
}

// The first call gets true and later ones false until release(), so a second tap cannot start
// another change of screen.
bool HandOver::claim() {
    if (claimed_) return false;
    claimed_ = true;
    return true;
}

bool HandOver::claimWithReplacable() {
    // Both conditions are checked before either is changed, so a refused claim leaves the latch
    // and the shared flag as they were.
    if (claimed_ || !CustomVar::isReplacable) return false;
    claimed_ = true;
    CustomVar::isReplacable = false;
    return true;
}

void HandOver::release() {
    claimed_ = false;
    // The shared flag is opened here whichever claim was used, even though plain claim() does not
    // close it.
    CustomVar::isReplacable = true;
}

}  // namespace screen_kit
