/*
 * Gives mini-game layers their common pieces: pictures that fall back to a blank sprite, input
 * listeners, the button bounce, the ad ribbon and the change of scene. The functions keep no state
 * between calls; the caller passes in the layer or button and the callbacks to run. An exit can go
 * from the home button or the Back key through runButtonBounce, whose last step may call
 * handOverTo. HandOver is not consulted here, so the caller has to claim it before it calls
 * handOverTo.
 */
#include "games/mini_game_steps.h"

#include <string>

#include "core/screen_directory.h"
#include "core/zarvo_res.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_keyboard.h"
#include "engine/input/event_listener_touch.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"
#include "placeholders/placeholder_ads.h"

namespace games {

namespace {
const char* const kLogTag = "games";
const char* const kMenuScreen = "SceneMenu";
constexpr double kFadeSeconds = 1.0;
}  // namespace

engine::Sprite* makeGamePicture(const char* name) {
    if (engine::Sprite* sprite = ZarvoRes::createSprite(name)) return sprite;
    engine::androidLog(engine::LogPriority::Error, kLogTag, "missing picture \"%s\"", name ? name : "");
    return engine::Sprite::create();
}

engine::MenuItemSprite* makeHomeButton(const std::function<void(engine::Ref*)>& callback) {
    // Both looks use the same file, so a missing picture is logged twice, once per call.
    engine::MenuItemSprite* button =
        engine::MenuItemSprite::create(makeGamePicture("ButtonHome.png"), makeGamePicture("ButtonHome.png"), callback);
    button->setPosition(47, 710);
    return button;
}

void listenToTouchesAndBack(engine::Node* layer, const std::function<bool(engine::Touch*)>& began,
                            const TouchHandler& moved, const TouchHandler& ended, const std::function<void()>& back) {
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // The callbacks are copied into the lambdas, as the listeners run long after this call's
    // references have ended. `began` and `back` are called without a test and must hold a
    // function.
    touches->onTouchBegan = [began](engine::Touch* touch, engine::Event*) { return began(touch); };
    touches->onTouchMoved = [moved](engine::Touch* touch, engine::Event*) {
        if (moved) moved(touch);
    };
    touches->onTouchEnded = [ended](engine::Touch* touch, engine::Event*) {
        if (ended) ended(touch);
    };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, layer);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [back](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Back) back();
    };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, layer);
}

// The steps last 0.15 + 0.1 + 0.1 + 0.075 + 0.075 = 0.5 s, the value of kButtonBounceSeconds;
// change both together.
void runButtonBounce(engine::Node* button, const std::function<void()>& then) {
    button->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.15, 1.3f),
        engine::ScaleTo::create(0.1, 0.5f),
        engine::ScaleTo::create(0.1, 1.0f),
        engine::ScaleTo::create(0.075, 0.7f),
        engine::ScaleTo::create(0.075, 1.0f),
        engine::CallFunc::create(then),
    }));
}

void placeTextAdRibbon(engine::Node* layer) {
    NativeAds::createTextAds(layer, 512, 50, "fonts/Dimbo.ttf", 35, engine::Color3B(0, 0, 0),
                             engine::Color3B(100, 100, 255), 10);
}

bool handOverTo(const char* screen, Fade fade) {
    engine::Scene* next = ScreenDirectory::createScene(screen);
    // If the menu itself failed, a second try would only repeat the same build.
    if (!next && std::string(screen) != kMenuScreen) {
        engine::androidLog(engine::LogPriority::Error, kLogTag, "%s could not be built, going to the menu", screen);
        fade = Fade::Plain;
        next = ScreenDirectory::createScene(kMenuScreen);
    }
    if (!next) {
        engine::androidLog(engine::LogPriority::Error, kLogTag, "no scene to hand over to");
        return false;
    }
    engine::Scene* transition = nullptr;
    // There is no default case: a new Fade value without a case here would pass a null transition
    // to replaceScene.
    switch (fade) {
        case Fade::Plain: transition = engine::TransitionFade::create(kFadeSeconds, next); break;
        case Fade::BottomLeft: transition = engine::TransitionFadeBL::create(kFadeSeconds, next); break;
        case Fade::Up: transition = engine::TransitionFadeUp::create(kFadeSeconds, next); break;
        case Fade::Down: transition = engine::TransitionFadeDown::create(kFadeSeconds, next); break;
    }
    engine::Director::getInstance()->replaceScene(transition);
    return true;
}

}  // namespace games
