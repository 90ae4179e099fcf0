/*
 * Runs the ending page from build to exit. init builds the pictures, characters and labels, then
 * listens for input and starts the closing tune with a timed wait. After that wait, auto mode
 * closes the page, while manual mode starts a sound loop that shares two ready flags with the
 * touches. The close button, the Back key and the auto close all end in closeScene, where
 * handOver_ lets one through. Actions are spread over the page, the background, the characters and
 * the close button, so stopping the page's own actions leaves the others running.
 */
#include "story/scene_tamat.h"

#include <vector>

#include "core/advertising.h"
#include "core/custom_var.h"
#include "core/scale_steps.h"
#include "core/screen_directory.h"
#include "core/screen_input.h"
#include "core/screen_kit.h"
#include "core/zarvo_analytics.h"
#include "core/zarvo_audio.h"
#include "core/zarvo_res.h"
#include "engine/actions/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "story/content/tamat_layout.h"

namespace layout = tamat_layout;

namespace {

const char* const kLogTag = "SceneTamat";

// The frame loop of a character, one unit per entry of `units`; a frame that
// is missing shows the character's own first frame instead. Null when the
// character has no frame at all.
template <std::size_t N>
engine::Animate* frameLoop(const layout::Character& character, const std::array<int, N>& units,
                           engine::Sprite* sprite) {
    // The source sprite is needed only for its frame; the loop later shows that frame on the
    // character's own sprite.
    engine::Ref* frames[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        if (engine::Sprite* source = ZarvoRes::createSprite(character.frames[k])) frames[k] = source->getSpriteFrame();
        if (!frames[k]) frames[k] = sprite->getSpriteFrame();
    }
    if (!frames[0] && !frames[1]) return nullptr;
    std::vector<engine::Ref*> shown;
    // Each unit must be 0 or 1, as it indexes the two frames. One of them can still be null when
    // the sprite had no frame to lend, so the other stands in: with frames[1] null, units 0, 1, 0
    // show frame 0 three times.
    for (int unit : units) shown.push_back(frames[unit] ? frames[unit] : frames[1 - unit]);
    return engine::Animate::create(engine::Animation::create(shown, layout::frameSeconds));
}

engine::Label* makeLabel(const layout::Text& text) {
    engine::Label* label = engine::Label::createWithTTF(text.text, layout::font, text.fontSize, text.box,
                                                        engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    // With the anchor in the middle, text.place is the centre of the text box, not its corner.
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(text.place);
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    return label;
}

}  // namespace

engine::Scene* SceneTamat::scene() { return sceneWithScreen(new SceneTamat()); }

// --- building ------------------------------------------------------------------------

bool SceneTamat::init() {
    if (!engine::Layer::init()) return false;
    ZarvoAnalytics::logScreen(CustomVar::autoPlay ? "SceneTamat - AutoPlay" : "SceneTamat - Manual");
    // Both flags start true, or the first touch or loop step would be dropped.
    readyCeri = true;
    readyNenek = true;
    // This flag is shared beyond the page, so it is set again here; while it is false, the close
    // button and the Back key do nothing.
    CustomVar::isReplacable = true;

    buildPictures();
    buildCharacters();
    buildLabels();
    addChild(background);
    addChild(moral);
    addChild(heading);
    addChild(mascot);
    addChild(grandmother);
    addChild(closeButton);

    // Input comes after the build because the touch handler tests the close button, the mascot and
    // the grandmother.
    listenToScreenInput(this);

    playOpening();
    return true;
}

void SceneTamat::buildPictures() {
    background = screen_kit::placedPicture(layout::background, kLogTag);
    panel = screen_kit::placedPicture(layout::panel, kLogTag);
    title = screen_kit::placedPicture(layout::title, kLogTag);
    closeButton = screen_kit::placedPicture(layout::closeButton, kLogTag);
    // The panel and the title hang under the background, so init does not add them itself and
    // their places are relative to it.
    background->addChild(panel);
    background->addChild(title);
}

void SceneTamat::buildCharacters() {
    using engine::FiniteTimeAction;
    mascot = screen_kit::pictureOrBlank(layout::mascot.frames[0], kLogTag);
    mascot->setPosition(layout::mascot.place);
    mascot->setAnchorPoint(layout::mascot.anchor);
    // The hop goes up and down by the same height, so each round ends where it began and the
    // mascot does not drift over many rounds.
    std::vector<FiniteTimeAction*> mascotLoop{engine::Sequence::create({
        engine::MoveBy::create(layout::hopUpSeconds, engine::Vec2(0, layout::hopHeight)),
        engine::EaseBounceOut::create(engine::MoveBy::create(layout::hopDownSeconds, engine::Vec2(0, -layout::hopHeight))),
        engine::DelayTime::create(layout::hopRestSeconds),
    })};
    // The frames run beside the hop. Without any frame the mascot still hops.
    if (engine::Animate* frames = frameLoop(layout::mascot, layout::mascotFrameLoop, mascot)) mascotLoop.push_back(frames);
    mascot->runAction(engine::RepeatForever::create(engine::Spawn::create(mascotLoop)));

    grandmother = screen_kit::pictureOrBlank(layout::grandmother.frames[0], kLogTag);
    grandmother->setPosition(layout::grandmother.place);
    grandmother->setAnchorPoint(layout::grandmother.anchor);
    grandmother->setRotation(layout::grandmother.rotation);
    // The two turns cancel out, so the sway returns to the layout's starting rotation before the
    // next round.
    std::vector<FiniteTimeAction*> grandmotherLoop{engine::Sequence::create({
        engine::RotateBy::create(layout::swaySeconds, layout::swayAngle),
        engine::DelayTime::create(layout::swayRestSeconds),
        engine::RotateBy::create(layout::swaySeconds, -layout::swayAngle),
    })};
    if (engine::Animate* frames = frameLoop(layout::grandmother, layout::grandmotherFrameLoop, grandmother)) {
        grandmotherLoop.push_back(frames);
    }
    grandmother->runAction(engine::RepeatForever::create(engine::Spawn::create(grandmotherLoop)));
}

void SceneTamat::buildLabels() {
    heading = makeLabel(layout::heading);
    moral = makeLabel(layout::moral);
}

// --- the tune and the characters -----------------------------------------------------------

void SceneTamat::playOpening() {
    // closeScene reads this flag to decide whether the tune has to be swapped for the main theme.
    tunePlaying = true;
    ZarvoAudio::playBackgroundMusic(layout::tune, false);
    // The wait has a fixed length and does not follow the real end of the music. It runs on the
    // page itself, so stopAllActions in closeScene cancels it when the reader leaves early.
    runAction(engine::Sequence::create({engine::DelayTime::create(layout::tuneSeconds),
                                        engine::CallFunc::create([this] { afterOpening(); })}));
}

void SceneTamat::afterOpening() {
    // tunePlaying is still true on this path, so closeScene stops the tune and starts the main
    // theme.
    if (CustomVar::autoPlay) {
        closeScene();
        return;
    }
    tunePlaying = false;
    if (ZarvoAudio::isMusicEnabled()) ZarvoAudio::playBackgroundMusic(layout::theme, true);
    // The loop runs on the background, which stopAllActions on the page does not reach. It can
    // therefore still fire during the fade, and playCharacterSound has to check for that.
    background->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::DelayTime::create(layout::loopBeforeMascot),
        engine::CallFunc::create([this] { playAnimCeri(); }),
        engine::DelayTime::create(layout::loopBeforeGrandmother),
        engine::CallFunc::create([this] { playAnimNenek(); }),
        engine::DelayTime::create(layout::loopAfterGrandmother),
    })));
}

void SceneTamat::playAnimCeri() {
    // A call during the lock is dropped, not queued. If the grandmother sounds at 0 s, a touch on
    // the mascot at 0.8 s does nothing, and one at 1.3 s sounds.
    if (!readyCeri) return;
    playCharacterSound(mascot, layout::mascot.sound, &SceneTamat::bCeriFinish);
}

void SceneTamat::playAnimNenek() {
    if (!readyNenek) return;
    playCharacterSound(grandmother, layout::grandmother.sound, &SceneTamat::bNenekFinish);
}

void SceneTamat::playCharacterSound(engine::Sprite* character, const char* sound, void (SceneTamat::*finish)()) {
    // The page has stopped its sounds for the menu; a loop step in the fade stays silent.
    if (handOver_.isClaimed()) return;
    // Both flags fall whichever character sounds, which is what keeps the two from sounding over
    // each other.
    readyCeri = false;
    readyNenek = false;
    ZarvoAudio::playEffect(sound, false);
    // The unlock waits on the character beside its endless loop, so neither disturbs the other. It
    // follows the fixed lock time, not the length of the sound.
    character->runAction(engine::Sequence::create(
        {engine::DelayTime::create(layout::soundLockSeconds), engine::CallFunc::create([this, finish] { (this->*finish)(); })}));
}

// Frees both characters, not just the mascot, because playCharacterSound locked both.
void SceneTamat::bCeriFinish() {
    readyCeri = true;
    readyNenek = true;
}

void SceneTamat::bNenekFinish() {
    readyCeri = true;
    readyNenek = true;
}

// --- input ------------------------------------------------------------------------------------

bool SceneTamat::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = touch->getLocation();
    // The button is tested first, so a point that also lies on a character closes the page and
    // plays no character sound.
    if (screen_kit::hits(closeButton, point)) {
        if (!CustomVar::isReplacable) return false;
        // Cleared before the bounce starts, so a second press or the Back key during the bounce
        // cannot start another close.
        CustomVar::isReplacable = false;
        ZarvoAudio::playEffect(layout::touchSound, false);
        bounceThenClose(0.0);
        return true;
    }
    // Where the two characters overlap, the mascot takes the touch.
    if (screen_kit::hits(mascot, point)) {
        playAnimCeri();
    } else if (screen_kit::hits(grandmother, point)) {
        playAnimNenek();
    }
    return true;
}

void SceneTamat::onKeyPressed(engine::KeyCode keyCode, engine::Event*) {
    // Back shares the flag with the close button, so whichever comes first blocks the other.
    if (keyCode != engine::KeyCode::Back || !CustomVar::isReplacable) return;
    CustomVar::isReplacable = false;
    ZarvoAudio::playEffect(layout::touchSound, false);
    bounceThenClose(layout::backKeyWait);
}

void SceneTamat::bounceThenClose(double waitAfter) {
    std::vector<engine::FiniteTimeAction*> steps{buttonBounce()};
    // The close button passes 0.0 and gets no wait step: bounce, then close. Back adds its wait
    // between the two.
    if (waitAfter > 0.0) steps.push_back(engine::DelayTime::create(waitAfter));
    steps.push_back(engine::CallFunc::create([this] { closeScene(); }));
    // This runs on the button, so an auto close in the meantime does not stop it; its late
    // closeScene call then fails to claim handOver_.
    closeButton->runAction(engine::Sequence::create(steps));
}

// --- leaving ------------------------------------------------------------------------------------

void SceneTamat::closeScene() {
    // The first close wins: a bounce that ends after the auto close must not
    // request a second interstitial or replace the menu.
    if (!handOver_.claim()) return;
    Advertising::showInterstitial(true);
    // Once the tune is over this is skipped, so a theme already playing is not restarted.
    if (tunePlaying) {
        ZarvoAudio::stopBackgroundMusic();
        ZarvoAudio::playMainTheme();
    }
    // Cancels the opening wait, so afterOpening cannot start the theme or the loop during the
    // fade.
    stopAllActions();
    ZarvoAudio::stopAllEffects();

    // The depth test stays as story page 9 left it.
    const screen_kit::Destination menu{screen_kit::kMenuScreen, engine::TransitionKind::Fade,
                                       layout::fadeToMenuSeconds};
    // Nothing to go to: stay, and let a later close try again.
    if (!screen_kit::handOverTo(menu, kLogTag)) handOver_.release();
}
