#include "games/game_support.h"

#include "core/advertising.h"
#include "core/global_var.h"
#include "core/screen_directory.h"
#include "core/zarvo_res.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"

namespace games {

namespace {
const char* const kMenuScreen = "SceneMenu";
}

engine::Sprite* packPicture(const char* name) {
    if (engine::Sprite* sprite = ZarvoRes::createSprite(name)) return sprite;
    engine::androidLog(engine::LogPriority::Error, "games", "missing picture \"%s\"", name ? name : "");
    return engine::Sprite::create();
}

engine::MenuItemSprite* packButton(const char* name, const std::function<void(engine::Ref*)>& callback,
                                   int placement) {
    if (engine::MenuItemSprite* button = ZarvoRes::createButton(name, callback, placement, 0)) return button;
    engine::androidLog(engine::LogPriority::Error, "games", "missing button picture \"%s\"", name ? name : "");
    return engine::MenuItemSprite::create(engine::Sprite::create(), engine::Sprite::create(), callback);
}

engine::MenuItemSprite* makeHomeButton(const std::function<void(engine::Ref*)>& callback) {
    engine::MenuItemSprite* button =
        engine::MenuItemSprite::create(packPicture("ButtonHome.png"), packPicture("ButtonHome.png"), callback);
    button->setPosition(47, 710);
    return button;
}

void placeTextAdRibbon(engine::Node* layer) {
    Advertising::createTextAds(layer, 512, 50, "fonts/Dimbo.ttf", 35, engine::Color3B(0, 0, 0),
                             engine::Color3B(100, 100, 255), 10);
}

void writeResults(int game, int type, int stars) {
    GlobalVar::resultsGame = game;
    GlobalVar::resultsType = type;
    GlobalVar::resultsStar = stars;
}

bool handOverTo(const char* screen, Fade fade, double seconds) {
    engine::Scene* next = screen ? ScreenDirectory::createScene(screen) : nullptr;
    if (!next) {
        engine::androidLog(engine::LogPriority::Error, "games", "%s could not be built, going to the menu",
                           screen ? screen : "(no screen)");
        next = ScreenDirectory::createScene(kMenuScreen);
        fade = Fade::Plain;
    }
    if (!next) {
        engine::androidLog(engine::LogPriority::Error, "games", "no scene to hand over to");
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    switch (fade) {
        case Fade::Plain:
            director->replaceScene(engine::TransitionFade::create(seconds, next));
            break;
        case Fade::TowardBottomLeft:
            director->replaceScene(engine::TransitionFadeBL::create(seconds, next));
            break;
        case Fade::Up:
            director->replaceScene(engine::TransitionFadeUp::create(seconds, next));
            break;
        case Fade::Down:
            director->replaceScene(engine::TransitionFadeDown::create(seconds, next));
            break;
    }
    return true;
}

}  // namespace games
