/*
 * Plays the title splash as a chain of timed stages. init builds the pictures and starts
 * playOpening, and each stage schedules the next with a delay on the layer itself, through
 * afterOpening and playClosing to afterClosing. The delays are 3.0, 1.5 and 3.0 s, which make up
 * the 7.5 s. The actions on the single pictures run beside this chain and nothing waits for them,
 * so a changed picture timing does not move the next stage. The last stage unloads the sounds and
 * hands over to the menu.
 */
#include "navigation/scene_splash_animation.h"

#include "core/global_var.h"
#include "core/screen_directory.h"
#include "core/screen_input.h"
#include "core/screen_kit.h"
#include "core/zarvo_audio.h"
#include "core/zarvo_res.h"
#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"

using namespace engine;

namespace {

const char* const kLogTag = "SceneSplashAnimation";

constexpr const char* voiceSound = "sfx/splash_mevi";
constexpr const char* starSound = "sfx/splash_star";
constexpr const char* landingSound = "sfx/splash_tuit";
constexpr float mascotDrop = 1024;

}  // namespace

// The new layer goes straight to sceneWithScreen, which runs init and then either releases it or
// leaves it to the scene.
Scene* SceneSplashAnimation::scene() { return sceneWithScreen(new SceneSplashAnimation()); }

bool SceneSplashAnimation::init() {
    if (!Layer::init()) return false;

    // The lambda reads frozen at each touch, not here, so the value playOpening sets further down
    // is the one that counts.
    listenToTouchesAndKeys(this, [this](Touch*, Event*) { return !frozen; }, nullptr);

    frozen = false;

    auto placed = [this](const char* name, float x, float y) {
        Sprite* sprite = screen_kit::pictureOrBlank(name, kLogTag);
        sprite->setPosition(x, y);
        return sprite;
    };
    background = placed("SplashBackground.jpg", 512, 384);
    logo = placed("LogoZarvo.png", 968, 722);
    title = placed("SplashTitle.png", 624, 471);
    mascot = placed("SplashMevi.png", mascotX, mascotY);
    // Squash and stretch about the feet.
    GlobalVar::setAnchor(mascot, Vec2(0.5f, 0.1f));
    bar = placed("SplashBar.png", 512, 159);
    barFill = ProgressTimer::create(screen_kit::pictureOrBlank("SplashBarFull.png", kLogTag));
    barFill->setType(ProgressTimer::Type::BAR);
    // A midpoint at x 0 and a change rate along x alone make the bar grow from its left edge at
    // full height.
    barFill->setMidpoint(Vec2(0, 0));
    barFill->setBarChangeRate(Vec2(1, 0));
    barFill->setPercentage(0);
    barFill->setPosition(512, 224);
    star = placed("SplashStar.png", 721, 230);

    addChild(background);
    addChild(logo);
    addChild(title);
    addChild(mascot);
    addChild(bar);
    addChild(barFill);
    addChild(star);
    buttonMenu = Menu::create();
    buttonMenu->setPosition(0, 0);
    addChild(buttonMenu, 1);

    playOpening();
    return true;
}

void SceneSplashAnimation::playOpening() {
    frozen = true;
    ZarvoAudio::playEffect(voiceSound, false);

    star->setScale(0);
    title->setScale(0);
    title->runAction(EaseBackOut::create(ScaleTo::create(1.0f, 1.0f)));

    // Lifted from where it stands now and later moved by exactly -mascotDrop, so it lands on its
    // own place again; both steps must use the same constant. It starts to fall at 1.0 s, lands at
    // 1.75 s and has recovered from the squash at 2.1 s.
    mascot->setPositionY(mascot->getPositionY() + mascotDrop);
    mascot->runAction(
        Sequence::create({DelayTime::create(1.0f), EaseSineIn::create(MoveBy::create(0.75f, Vec2(0, -mascotDrop))),
                          CallFunc::create([] { ZarvoAudio::playEffect(landingSound, false); }),
                          ScaleTo::create(0.1f, 1.05f, 0.9f), EaseBackOut::create(ScaleTo::create(0.25f, 1.0f))}));

    // The star sound and the filling start together at 2.0 s. The filling ends at 3.2 s, so it
    // still runs for 0.2 s after afterOpening has begun.
    barFill->runAction(Sequence::create(
        {DelayTime::create(2.0f), CallFunc::create([this] { sStar(); }), ProgressTo::create(1.2f, 100)}));

    runAction(Sequence::create({DelayTime::create(3.0f), CallFunc::create([this] { afterOpening(); })}));
}

void SceneSplashAnimation::afterOpening() {
    star->runAction(EaseBackOut::create(ScaleTo::create(0.25f, 1.0f)));

    ParticleSystem* burst = ParticleFlower::create();
    burst->setDuration(1.0f);
    burst->setSpeed(170.5f);
    burst->setLife(1.0f);
    ZarvoRes::setParticleTexture(burst, "SplashStar.png");
    burst->setPosition(star->getPosition());
    // Same z as the star but added later, so the burst is drawn over it.
    addChild(burst, 0);

    runAction(Sequence::create({DelayTime::create(1.5f), CallFunc::create([this] { playClosing(); })}));
}

void SceneSplashAnimation::playClosing() {
    runAction(Sequence::create({DelayTime::create(3.0f), CallFunc::create([this] { afterClosing(); })}));
}

// The last of the three sounds to start is the star's, at 2.0 s, which is 5.5 s before this runs.
// Unloading in an earlier stage could cut a sound off.
void SceneSplashAnimation::afterClosing() {
    // Preloaded by the logo splash.
    ZarvoAudio::unloadEffect(voiceSound);
    ZarvoAudio::unloadEffect(starSound);
    ZarvoAudio::unloadEffect(landingSound);
    screen_kit::handOverTo({screen_kit::kMenuScreen, TransitionKind::Fade, 0.5}, kLogTag);
}

void SceneSplashAnimation::sStar() { ZarvoAudio::playEffect(starSound, false); }
