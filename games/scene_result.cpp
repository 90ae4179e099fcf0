/*
 * Shows the outcome of a game from the record in GlobalVar and leads on to a replay or the menu.
 * init() creates every picture up front, and playOpening() hides or shrinks the ones that must
 * wait, then chains the star animations so that the last one calls showFinal(), which brings in
 * the buttons. A button press or Back then takes the shared CustomVar::isReplacable guard, sets
 * `nextScreen` and leads to playClosing(). That gives advertising its turn before afterClosing()
 * does the actual hand-over.
 */
#include "games/scene_result.h"

#include <cstdio>

#include "core/advertising.h"
#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/scale_steps.h"
#include "core/screen_directory.h"
#include "core/screen_input.h"
#include "core/screen_kit.h"
#include "core/zarvo_analytics.h"
#include "core/zarvo_audio.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace {

const char* const kLogTag = "SceneResult";

engine::Sprite* placed(const screen_kit::Picture& picture) { return screen_kit::placedPicture(picture, kLogTag); }

// Turns the 1-based numbers of the record into array indexes and gives null for anything outside,
// including 0 and negatives. The getters at the end of the file rely on it.
template <std::size_t N>
engine::Sprite* at(const std::array<engine::Sprite*, N>& sprites, int k) {
    return k >= 1 && k <= static_cast<int>(N) ? sprites[static_cast<std::size_t>(k) - 1] : nullptr;
}

}  // namespace

// layout_ is a reference, so the layout it is bound to has to outlive the screen.
SceneResult::SceneResult() : layout_(games::resultLayout()) {}

engine::Scene* SceneResult::scene() { return sceneWithScreen(new SceneResult()); }

// --- building ----------------------------------------------------------------------

bool SceneResult::init() {
    if (!engine::Layer::init()) return false;
    ZarvoAnalytics::logScreen(layout_.className);
    CustomVar::isReplacable = true;

    background = placed(layout_.background);
    resultsPanel = placed(layout_.resultsPanel);
    resultsTitle = placed(layout_.resultsTitle);
    // All the icons share one position. They would cover each other if playOpening() did not hide
    // them and show just the one for the game played.
    for (std::size_t k = 0; k < gameIcons.size(); ++k) {
        gameIcons[k] = placed({layout_.games[k].icon, layout_.iconPosition});
    }
    scorePanel = placed(layout_.scorePanel);
    scorePicture = placed(layout_.scorePicture);
    // Gold and grey stars are placed in pairs at the same spot. The gold ones are added to the
    // layer later, so a grown gold star covers its grey one.
    for (std::size_t k = 0; k < greyStars.size(); ++k) {
        greyStars[k] = placed({layout_.greyStar, layout_.starPositions[k]});
        goldStars[k] = placed({layout_.goldStar, layout_.starPositions[k]});
    }
    replayButton = placed(layout_.replayButton);
    menuButton = placed(layout_.menuButton);
    for (std::size_t k = 0; k < resultPictures.size(); ++k) {
        resultPictures[k] = placed({layout_.resultPictures[k], layout_.resultPicturePosition});
        // These stay at scale 0 unless showFinal() grows one of them, which it does only for
        // results of type 0.
        resultPictures[k]->setScale(0);
    }
    // Sixteen characters hold any 32-bit int: the longest, -2147483648, takes 11 and the
    // terminator one more.
    char score[16];
    std::snprintf(score, sizeof score, "%d", GlobalVar::resultsScore);
    const games::ScoreLabel& look = layout_.scoreLabel;
    scoreLabel = engine::Label::createWithTTF(score, look.font, look.fontSize, look.box, engine::TextHAlignment::CENTER,
                                              engine::TextVAlignment::CENTER);
    scoreLabel->setTextColor(engine::Color4B(0, 0, 0, 255));
    scoreLabel->setPosition(look.position);
    if (GlobalVar::resultsType == 0) {
        scorePicture->setVisible(false);
        scoreLabel->setVisible(false);
    }

    // Added in drawing order.
    for (engine::Node* node : {static_cast<engine::Node*>(background), static_cast<engine::Node*>(resultsPanel),
                               static_cast<engine::Node*>(resultsTitle)}) {
        addChild(node);
    }
    for (engine::Sprite* icon : gameIcons) addChild(icon);
    addChild(scorePanel);
    addChild(scorePicture);
    for (engine::Sprite* star : greyStars) addChild(star);
    for (engine::Sprite* star : goldStars) addChild(star);
    addChild(replayButton);
    addChild(menuButton);
    for (engine::Sprite* picture : resultPictures) addChild(picture);
    addChild(scoreLabel);

    listenToScreenInput(this);

    frozen = false;
    nextScreen = NextScreen::Menu;
    // Comes last because it changes the scale and visibility of nodes created above.
    playOpening();
    return true;
}

// --- opening -----------------------------------------------------------------------

void SceneResult::playOpening() {
    const int type = GlobalVar::resultsType;
    const int stars = GlobalVar::resultsStar;
    // What counts as success depends on the type: a score above 0 for results with a score, at
    // least one star for type 0. A type 1 result with score 0 stays silent, while type 0 with 3
    // stars is applauded.
    if ((type != 0 && GlobalVar::resultsScore > 0) || (type == 0 && stars > 0)) {
        ZarvoAudio::playEffect(layout_.sounds.applause, false);
    }
    for (engine::Sprite* icon : gameIcons) icon->setVisible(false);
    if (engine::Sprite* icon = getGameIcon(GlobalVar::resultsGame)) icon->setVisible(true);
    for (engine::Sprite* star : goldStars) star->setScale(0);
    // Scale 0 also switches the buttons off, since onTouchBegan() ignores a button that is not at
    // scale 1. Showing the buttons in showFinal() is therefore what enables them.
    replayButton->setScale(0);
    menuButton->setScale(0);

    // showFinal() normally hangs on the last star's animation. With no star to animate, or a count
    // beyond the array, it has to be called directly, or the buttons would never appear.
    if (stars < 1 || stars > static_cast<int>(goldStars.size())) {
        showFinal();
        return;
    }
    const games::ResultTimings& t = layout_.timings;
    for (int k = 1; k <= stars; ++k) {
        // True only for the fifth star of a full five, which gets its own sound. The first four of
        // those still play the ordinary one.
        const bool allStars = k == 5 && stars == 5;
        // All stars start their sequences at once and differ only in the delay. With a first delay
        // of 1.0 s and an interval of 0.5 s, star 3 waits 1.0 + 0.5 * 2 = 2.0 s, then plays its
        // sound and pops.
        std::vector<engine::FiniteTimeAction*> steps{
            engine::DelayTime::create(t.firstStar + t.starInterval * (k - 1)),
            engine::CallFunc::create([this, allStars] { allStars ? sStarAll() : sStar(); }),
            engine::EaseBackOut::create(engine::ScaleTo::create(t.popSeconds, 1.0f))};
        // Attached after the pop of the last earned star, so the final sound and the buttons wait
        // until that star has settled.
        if (k == stars) steps.push_back(engine::CallFunc::create([this] { showFinal(); }));
        goldStars[static_cast<std::size_t>(k) - 1]->runAction(engine::Sequence::create(steps));
    }
}

void SceneResult::sStar() { ZarvoAudio::playEffect(layout_.sounds.star, false); }

void SceneResult::sStarAll() { ZarvoAudio::playEffect(layout_.sounds.allStars, false); }

void SceneResult::showFinal() {
    const int stars = GlobalVar::resultsStar;
    const games::ResultTimings& t = layout_.timings;
    // The sound for the star count plays for either type, but the picture belongs to type 0 alone.
    // With 0 stars both are skipped and only the buttons grow.
    if (stars >= 1 && stars <= static_cast<int>(resultPictures.size())) {
        ZarvoAudio::playEffect(layout_.sounds.results[static_cast<std::size_t>(stars) - 1], false);
        if (GlobalVar::resultsType == 0) {
            getResultPicture(stars)->runAction(
                engine::EaseBackOut::create(engine::ScaleTo::create(t.resultPictureSeconds, t.resultPictureScale)));
        }
    }
    // The target has to be 1.0, because onTouchBegan() compares the scale with exactly that value.
    replayButton->runAction(engine::ScaleTo::create(t.buttonSeconds, 1.0f));
    menuButton->runAction(engine::ScaleTo::create(t.buttonSeconds, 1.0f));
}

// --- input -------------------------------------------------------------------------------

bool SceneResult::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (frozen) return false;
    const engine::Vec2 location = touch->getLocation();
    for (const auto& [button, target] : {std::pair<engine::Sprite*, NextScreen>{replayButton, NextScreen::Replay},
                                         std::pair<engine::Sprite*, NextScreen>{menuButton, NextScreen::Menu}}) {
        // A button answers only once it has grown to full size; until then the touch falls through.
        if (button->getScale() != 1.0f || !screen_kit::hits(button, location)) continue;
        // The first button hit decides the outcome, and the result is false when another press or
        // Back has already taken the guard.
        return pressButton(button, target);
    }
    return true;
}

bool SceneResult::pressButton(engine::Sprite* button, NextScreen target) {
    if (!CustomVar::isReplacable) return false;
    // Taken at the press and not at the closing, so that Back or the other button cannot change
    // the target while this one bounces.
    CustomVar::isReplacable = false;
    ZarvoAudio::playEffect(layout_.sounds.touch, false);
    nextScreen = target;
    // Copied at the press, so afterClosing() does not depend on the record still holding the same
    // game when an advertisement has closed.
    replayGame = GlobalVar::resultsGame;
    button->runAction(buttonBounce([this] { playClosing(); }));
    return true;
}

void SceneResult::onKeyPressed(engine::KeyCode keyCode, engine::Event*) {
    // The next screen sets the guard again as soon as it is built, before its
    // fade starts: a closing screen also stays closed by its own flag.
    if (keyCode != engine::KeyCode::Back || frozen || !CustomVar::isReplacable) return;
    CustomVar::isReplacable = false;
    ZarvoAudio::playEffect(layout_.sounds.touch, false);
    nextScreen = NextScreen::Menu;
    // Closes at once, as there is no button to bounce. showFinal() need not have run, so Back also
    // works while the stars are still popping.
    playClosing();
}

// --- leaving -------------------------------------------------------------------------------

void SceneResult::playClosing() {
    // Stops touches and Back from here on. Nothing in this class clears it again after init().
    frozen = true;
    if (Advertising::isInterstitialReady() || !Advertising::isCrossInterstitialLoaded()) {
        // This branch does not wait for the interstitial: afterClosing() follows directly after
        // the call.
        Advertising::showInterstitial(true);
        afterClosing();
        return;
    }
    // The promotion is pushed over this screen; the hand-over waits for it to
    // close. The continuation keeps the screen alive until it has run.
    engine::RefPtr<SceneResult> self(this);
    // The lambda holds its own counted reference to the screen, which lasts as long as the
    // callback is kept. Should the callback come more than once, the claim in afterClosing() lets
    // only the first through.
    Advertising::showCrossInterstitial([self](engine::Node*) { self->afterClosing(); });
}

void SceneResult::afterClosing() {
    if (!handOver_.claim()) return;
    // Starting from the menu gives every other case a valid target. Replay of game 4 picks
    // games[3], while game 0, or a number past the end of the list, logs a warning and keeps the
    // menu.
    const char* screen = layout_.menuScreen;
    if (nextScreen == NextScreen::Replay) {
        if (replayGame >= 1 && replayGame <= static_cast<int>(layout_.games.size())) {
            screen = layout_.games[static_cast<std::size_t>(replayGame) - 1].screen;
        } else {
            engine::androidLog(engine::LogPriority::Warn, kLogTag, "no game %d to replay, going to the menu",
                               replayGame);
        }
    }
    screen_kit::handOverTo({screen, engine::TransitionKind::Fade, layout_.timings.handOverSeconds}, kLogTag);
}

// --- inspection -------------------------------------------------------------------------------

engine::Sprite* SceneResult::getGameIcon(int game) const { return at(gameIcons, game); }
engine::Sprite* SceneResult::getGoldStar(int k) const { return at(goldStars, k); }
engine::Sprite* SceneResult::getGreyStar(int k) const { return at(greyStars, k); }
engine::Sprite* SceneResult::getResultPicture(int stars) const { return at(resultPictures, stars); }
