/*
 * Plays a timed logo animation, then loads the app's texture packs behind a progress bar and
 * replaces itself with the next screen. Control passes along a chain of delayed actions on the
 * layer: `init()` schedules `loadingAsset()`, which schedules one `runLoadingStep()` for each
 * pack, and the last of these schedules `loadingEnd()`. Nothing else moves the screen forward, so
 * stopping the layer's actions would leave it standing.
 */
#include "navigation/scene_splash.h"

#include <cstdio>
#include <random>

#include "core/advertising.h"
#include "core/global_var.h"
#include "core/screen_directory.h"
#include "core/screen_kit.h"
#include "core/zarvo_analytics.h"
#include "core/zarvo_audio.h"
#include "core/zarvo_res.h"
#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/platform/random.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "navigation/scene_splash_animation.h"

using namespace engine;

namespace {

const char* const kLogTag = "SceneSplash";

constexpr const char* splashPack = "SceneSplash";
constexpr const char* jingle = "sfx/zarvoworks";
constexpr int streakCount = 7;
constexpr float streakStartX = -160;
constexpr float streakEndX = 1500;

float uniformUnit() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(randomGenerator()); }

}  // namespace

Scene* SceneSplash::scene() { return sceneWithScreen(new SceneSplash()); }

bool SceneSplash::init() {
    if (!Layer::init()) return false;

    ZarvoAnalytics::logScreen("SceneSplash");
    Advertising::hideBanner();

    // Loaded before the first picture is asked for below, and released again in `loadingEnd()`.
    ZarvoRes::loadTexturePack(splashPack);
    ZarvoAudio::preloadEffect(jingle);

    // Everything but the streaks' x follows the window's centre.
    const Vec2 offset = GlobalVar::relativeSize;
    auto placed = [&](const char* name, float x, float y) {
        Sprite* sprite = screen_kit::pictureOrBlank(name, kLogTag);
        sprite->setPosition(Vec2(x, y) + offset);
        return sprite;
    };
    Sprite* background = placed("SceneSplash/Splash.jpg", 512, 384);
    Sprite* stroke = placed("SceneSplash/Stroke.png", 512, 386);
    stroke->setOpacity(0);
    Sprite* name = placed("SceneSplash/TextZarvoWorks.png", 517, 318);
    name->setScale(0.9f);
    name->setOpacity(0);
    Sprite* link = placed("SceneSplash/TextLink.png", 512, 310);
    link->setVisible(false);
    Sprite* letterZ = placed("SceneSplash/LogoZ.png", 512, 428);
    letterZ->setOpacity(0);
    Sprite* letterW = placed("SceneSplash/LogoW.png", 512, 394);
    letterW->setOpacity(0);
    addChild(background);

    // Each streak draws its height, then the gap before the next one.
    float start = 1.5f;
    // `start` is when the next streak sets off. Seven gaps of 0.2 to 0.4 s take it from 1.5 to
    // somewhere between 2.9 and 4.3 s. Heights run from 100 to 650 before the offset.
    for (int i = 0; i < streakCount; ++i) {
        Sprite* streak = screen_kit::pictureOrBlank("SceneSplash/Line.png", kLogTag);
        const float y = 100 + uniformUnit() * 550 + offset.y;
        streak->setPosition(streakStartX, y);
        addChild(streak);
        streak->runAction(Sequence::create({DelayTime::create(start), MoveTo::create(0.5f, Vec2(streakEndX, y))}));
        start += 0.2f + 0.2f * uniformUnit();
    }

    // Added after the streaks so the logo is drawn above them.
    addChild(stroke);
    addChild(name);
    addChild(link);
    addChild(letterW);
    addChild(letterZ);

    // The two moves cancel out: Z goes from 428 to 478 and back while W dips from 394 to 344 and
    // back. Both fades last the same 0.6 s as the pair of moves.
    letterZ->runAction(
        Spawn::create({Sequence::create({MoveBy::create(0.3f, Vec2(0, 50)), MoveBy::create(0.3f, Vec2(0, -50))}),
                       FadeIn::create(0.6f)}));
    letterW->runAction(
        Spawn::create({Sequence::create({MoveBy::create(0.3f, Vec2(0, -50)), MoveBy::create(0.3f, Vec2(0, 50))}),
                       FadeIn::create(0.6f)}));
    // The jingle starts at 0.5 s and the stroke is fully visible at 0.9 s, just when the link and
    // the name begin. Those two finish at 1.5 s, as the first streak sets off.
    stroke->runAction(
        Sequence::create({DelayTime::create(0.5f), CallFunc::create([] { ZarvoAudio::playEffect(jingle, false); }),
                          FadeIn::create(0.4f)}));
    link->runAction(Sequence::create({DelayTime::create(0.9f), Show::create(), MoveBy::create(0.6f, Vec2(0, -50))}));
    name->runAction(Sequence::create({DelayTime::create(0.9f), FadeIn::create(0.6f)}));

    // `start` already includes the gap after the last streak, so the bar appears 1.2 to 1.4 s
    // after that streak has finished its 0.5 s run.
    runAction(Sequence::create({DelayTime::create(start + 1.5f), CallFunc::create([this] { loadingAsset(); })}));
    return true;
}

void SceneSplash::loadingAsset() {
    const Vec2 place = Vec2(512, 180) + GlobalVar::relativeSize;
    Sprite* frame = screen_kit::pictureOrBlank("SceneSplash/LoadingBarPanel.png", kLogTag);
    frame->setPosition(place);
    addChild(frame);

    ProgressTimer* bar = ProgressTimer::create(screen_kit::pictureOrBlank("SceneSplash/LoadingBar.png", kLogTag));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setPercentage(0);
    // Anchored at the left and changing only in width, the bar fills from left to right.
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPosition(place);
    addChild(bar);

    // The steps fall due 0.1 to 0.8 s from now. Each record is copied into its lambda; the bar it
    // points to is a child of this layer, which also runs the actions.
    for (int i = 0; i < packCount; ++i) {
        const LoadingStep step{i, bar, packCount, this};
        runAction(
            Sequence::create({DelayTime::create(0.1f * (i + 1)), CallFunc::create([step] { runLoadingStep(step); })}));
    }
}

void SceneSplash::loadAppPack(int index) {
    char packName[32];
    // The longest name in use takes 15 bytes with its end mark, and `snprintf` never writes past
    // the buffer.
    std::snprintf(packName, sizeof packName, "MeviKarsolan-%d", index);
    ZarvoRes::loadTexturePack(packName);
}

void SceneSplash::runLoadingStep(const LoadingStep& step) {
    loadAppPack(step.index);
    // With eight packs, index 0 gives 12.5 and index 7 gives 100.
    step.bar->setPercentage(100.0f / step.count * (step.index + 1));
    // Only the highest index goes on to schedule the end, so that step has to stay the last one to
    // run.
    if (step.index + 1 != step.count) return;

    // The title splash's sounds; it unloads them itself.
    ZarvoAudio::preloadEffect("sfx/splash_mevi");
    ZarvoAudio::preloadEffect("sfx/splash_star");
    ZarvoAudio::preloadEffect("sfx/splash_tuit");
    SceneSplash* screen = step.screen;
    screen->runAction(
        Sequence::create({DelayTime::create(0.2f), CallFunc::create([screen] { screen->loadingEnd(); })}));
}

void SceneSplash::loadingEnd() {
    ZarvoAudio::unloadEffect(jingle);
    ZarvoRes::unloadTexturePack(splashPack);
    // Called after the releases, so the next screen is built once this one's pack and jingle have
    // been unloaded.
    Director::getInstance()->replaceScene(SceneSplashAnimation::scene());
}
