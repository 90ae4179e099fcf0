/*
 * Runs a counting quiz on one layer: init() builds the nodes and hooks up input, and playOpening()
 * queues the clock and the first question as delayed actions. From then on two paths run side by
 * side: updateTimer() counts down, while onTouchBegan() sends a tap to showBenar() or showSalah(),
 * which change the score and either bring the next question or release the same one. The `frozen`
 * flag joins them: it blocks panel taps between questions and during feedback, but neither the
 * clock nor Home. Both ways out set `nextScreen` first and then call playClosing(), which hands
 * over through afterClosing().
 */
#include "games/scene_game04.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/advertising.h"
#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/scale_steps.h"
#include "core/screen_directory.h"
#include "core/screen_input.h"
#include "core/screen_kit.h"
#include "core/zarvo_analytics.h"
#include "core/zarvo_audio.h"
#include "core/zarvo_res.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"
#include "games/counting_content.h"

namespace layout = games::counting_layout;

namespace {

const char* const kLogTag = "SceneGame04";
constexpr double kHandOverSeconds = 1.0;

// Keys for the two scheduled callbacks. Scheduling and unscheduling must use the same key, or
// playClosing() could not cancel them and isClockRunning() would look for the wrong one.
const char* const kTimerKey = "updateTimer";
const char* const kNameSoundKey = "playNama";

engine::Label* makePanelLabel(const char* text, engine::TextHAlignment alignment) {
    engine::Label* label = engine::Label::createWithTTF(text, layout::font, layout::panelLabelSize,
                                                        layout::panelLabelBox, alignment,
                                                        engine::TextVAlignment::CENTER);
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    return label;
}

// Grows to 1.2 in 0.2 s and settles back to 1.0 in 0.3 s.
engine::FiniteTimeAction* answerPulse() {
    return engine::Sequence::create({engine::ScaleTo::create(0.2, 1.2f), engine::ScaleTo::create(0.3, 1.0f)});
}

}  // namespace

engine::Scene* SceneGame04::scene() { return sceneWithScreen(new SceneGame04()); }

bool SceneGame04::init() {
    if (!engine::Layer::init()) return false;
    ZarvoAnalytics::logScreen("SceneGame04");
    // Opens the guard that defaultButtonCallback() tests. Left false by the screen before, it
    // would make Home and Back play their sound and do nothing else.
    CustomVar::isReplacable = true;
    kindCount = layout::kindCount;
    cellCount = layout::cellCount;

    buildNodes();

    // Back is routed through the Home callback with buttonHome as the sender, so it passes the
    // sender check there and gets the same bounce and the same guard.
    listenToTouchesAndKeys(
        this, [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); },
        onBackKey([this] { defaultButtonCallback(buttonHome); }));

    questionBoard->setScale(layout::questionBoardScale);
    frozen = false;
    nextScreen = NextScreen::Menu;
    playOpening();
    return true;
}

void SceneGame04::buildNodes() {
    const games::CountingContent& content = games::countingContent();
    background = screen_kit::pictureOrBlank(layout::background, kLogTag);
    background->setPosition(512, 384);
    questionBoard = screen_kit::pictureOrBlank(layout::questionBoard, kLogTag);
    questionBoard->setPosition(layout::questionBoardPlace);
    questionBoard->setScale(layout::questionBoardScale);
    gridBox = screen_kit::pictureOrBlank(layout::gridBox, kLogTag);
    gridBox->setPosition(layout::gridBoxPlace);
    // The pictures and tags set here are only placeholders, the first three numbers in order.
    // generateSoal() replaces both for every question.
    for (std::size_t k = 0; k < answerPanels.size(); ++k) {
        answerPanels[k] = screen_kit::pictureOrBlank(layout::answerPanel, kLogTag);
        answerPanels[k]->setPosition(layout::answerPanelPlaces[k]);
        numberSprites[k] = screen_kit::pictureOrBlank(content.numberPictures[k], kLogTag);
        numberSprites[k]->setPosition(layout::answerPanelPlaces[k] - engine::Vec2(0, layout::numberDrop));
        numberSprites[k]->setTag(static_cast<int>(k) + 1);
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = screen_kit::pictureOrBlank(content.kinds[0].picture, kLogTag);
        cells[i]->setPosition(layout::cellPlaces[i]);
        // Scale 0 keeps the grid empty during the opening. The cells first grow when
        // generateSoal() runs, which also swaps the placeholder picture of kind 0.
        cells[i]->setScale(0.0f);
    }
    scorePanel = screen_kit::pictureOrBlank(layout::scorePanel, kLogTag);
    scorePanel->setPosition(layout::scorePanelPlace);
    timePanel = screen_kit::pictureOrBlank(layout::timePanel, kLogTag);
    timePanel->setPosition(layout::timePanelPlace);

    addChild(background);
    addChild(questionBoard);
    addChild(gridBox);
    // All panels go in before all numbers, since nodes are drawn in the order they are added and
    // each number has to lie on top of its panel.
    for (engine::Sprite* panel : answerPanels) addChild(panel);
    for (engine::Sprite* number : numberSprites) addChild(number);
    for (engine::Sprite* cell : cells) addChild(cell);
    addChild(scorePanel);
    addChild(timePanel);

    buttonHome = screen_kit::makeHomeButton([this](engine::Ref* sender) { defaultButtonCallback(sender); }, kLogTag);
    engine::Menu* menu = engine::Menu::create(buttonHome);
    menu->setPosition(0, 0);
    addChild(menu, 1);

    timerLabel = makePanelLabel(games::countingTimerText(layout::startSeconds).c_str(), engine::TextHAlignment::LEFT);
    timerLabel->setPosition(layout::timerLabelPlace);
    scoreLabel = makePanelLabel("0000", engine::TextHAlignment::RIGHT);
    scoreLabel->setPosition(layout::scoreLabelPlace);
    questionLabel = engine::Label::createWithTTF(layout::questionBeforeFirst, layout::font, layout::questionLabelSize,
                                                 layout::questionLabelBox, engine::TextHAlignment::CENTER,
                                                 engine::TextVAlignment::CENTER);
    questionLabel->setTextColor(engine::Color4B(255, 255, 255, 255));
    questionLabel->setPosition(layout::questionBoardPlace);
    // The timer and score labels are children of their panels, so their places are relative to the
    // panel. The question label is a child of the layer and can therefore share the board's own
    // position.
    timePanel->addChild(timerLabel);
    scorePanel->addChild(scoreLabel);
    addChild(questionLabel);
}

// --- opening and clock ----------------------------------------------------------------

void SceneGame04::playOpening() {
    screen_kit::placeTextAdRibbon(this);
    ZarvoAudio::playEffect("sfx/title_bermain_menghitung_benda", false);
    ZarvoAudio::playGameTheme();
    score = 0;
    // Panel taps are ignored until generateSoal() clears this flag. Before that `answer` is still
    // 0 and there is no question to judge a tap against.
    frozen = true;
    timeLeft = layout::startSeconds;
    // The clock and the first question start together after the delay. The sequence runs on the
    // layer, so stopAllActions() in afterClosing() drops it if the player leaves during the
    // opening.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(layout::firstQuestionDelay),
        engine::CallFunc::create([this] { Sceduler(); }),
        engine::CallFunc::create([this] { generateSoal(); }),
    }));
}

void SceneGame04::Sceduler() { schedule([this](float dt) { updateTimer(dt); }, layout::timerStep, kTimerKey); }

bool SceneGame04::isClockRunning() const { return isScheduled(kTimerKey); }

void SceneGame04::updateTimer(float) {
    // The test looks at the value about to be shown, not the current one. With timeLeft at 1 the
    // new value is 0, which still passes the lower bound, so the last step can tick too.
    if (timeLeft - 1 >= 0 && timeLeft - 1 <= layout::lastTickSeconds) ZarvoAudio::playEffect("sfx/timetick", false);
    timeLeft -= 1;
    timerLabel->setString(games::countingTimerText(timeLeft));
    // Comparing with exactly 0 is enough because the clock moves by whole steps of one from its
    // starting value.
    if (timeLeft != 0) return;
    // The clock ends here whoever closes the game, so it never shows a time below zero.
    unschedule(kTimerKey);
    // Must be set before playClosing(), because afterClosing() reads it to choose the screen and
    // to decide whether results are written.
    nextScreen = NextScreen::Result;
    playClosing();
}

// --- questions ----------------------------------------------------------------------------

void SceneGame04::generateSoal() {
    // Builds a question in three parts: three different numbers with one chosen as the answer, two
    // different kinds of object, and a shuffled grid holding exactly `answer` cells of the asked
    // kind. The redraw loops end only if cellCount is at least 3 and kindCount at least 2.
    const games::CountingContent& content = games::countingContent();
    frozen = false;

    // All three are drawn before any is drawn again, so a seed gives the same
    // questions whether or not the first e repeats d.
    const int d = GlobalVar::getRandom(1, cellCount);
    int e = GlobalVar::getRandom(1, cellCount);
    int f = GlobalVar::getRandom(1, cellCount);
    while (e == d) e = GlobalVar::getRandom(1, cellCount);
    while (f == e || f == d) f = GlobalVar::getRandom(1, cellCount);
    const int offered[3] = {d, e, f};
    // Choosing the answer by index after the draw lets it land on any panel. With 4, 7 and 2
    // offered and index 1 drawn, the answer is 7 and the middle panel is the right one.
    answer = offered[GlobalVar::getRandom(0, 2)];

    ZarvoAudio::playEffect("sfx/quest_bermain_menghitung_benda", false);
    // The delayed callback reads `askedKind` when it fires, not now, which is why it can be
    // scheduled before the kind is drawn further down.
    scheduleOnce([this](float dt) { playNama(dt); }, layout::nameSoundDelay, kNameSoundKey);

    for (std::size_t k = 0; k < answerPanels.size(); ++k) {
        // After a right answer the two untapped panels are left at scale 0, so each panel is
        // brought back to full size before its pop starts.
        answerPanels[k]->setScale(1.0f);
        numberSprites[k]->setScale(0.0f);
        ZarvoRes::initSprite(numberSprites[k], content.numberPictures[static_cast<std::size_t>(offered[k] - 1)]);
        // The tag carries the offered number itself, which onTouchBegan() compares with `answer`.
        // Number n has its picture at index n - 1.
        numberSprites[k]->setTag(offered[k]);
        // Panels take one, two and three steps to swell, from left to right in the array. Each
        // number waits just as long, so it springs out at the moment its panel starts to settle.
        const float wait = layout::panelPopStep * static_cast<float>(k + 1);
        answerPanels[k]->runAction(engine::Sequence::create({
            engine::ScaleTo::create(wait, 1.2f),
            engine::EaseBackOut::create(engine::ScaleTo::create(0.5, 1.0f)),
        }));
        numberSprites[k]->runAction(engine::Sequence::create({
            engine::DelayTime::create(wait),
            engine::EaseBackOut::create(engine::ScaleTo::create(0.5, 1.0f)),
        }));
    }

    const int asked = GlobalVar::getRandom(0, kindCount - 1);
    // Drawn again until it differs from the asked kind. If both were the same, all the cells would
    // show the asked object and the count would no longer match the answer.
    int other = GlobalVar::getRandom(0, kindCount - 1);
    while (other == asked) other = GlobalVar::getRandom(0, kindCount - 1);
    char question[160];
    std::snprintf(question, sizeof question, layout::questionFormat, content.kinds[static_cast<std::size_t>(asked)].name);
    questionLabel->setString(question);
    askedKind = asked;

    // Fills the asked kind first and shuffles afterwards, which keeps the count exact. For an
    // answer of 4 in 9 cells, indexes 0 to 3 get the asked kind and 4 to 8 the other; an answer of
    // 9 leaves no cell for the other.
    for (int i = 0; i < cellCount; ++i) cellKinds[static_cast<std::size_t>(i)] = i < answer ? asked : other;
    randomize(cellKinds.data(), cellCount);

    for (std::size_t i = 0; i < cells.size(); ++i) {
        engine::Sprite* cell = cells[i];
        ZarvoRes::initSprite(cell, content.kinds[static_cast<std::size_t>(cellKinds[i])].picture);
        cell->setScale(0.0f);
        // Read after the new picture is set, since the scale is worked out from the width of the
        // sprite's content.
        const float target = games::countingCellScale(cell->getContentSize().width);
        cell->runAction(engine::Sequence::create({
            engine::DelayTime::create(layout::cellPopStep * static_cast<float>(i + 1)),
            engine::ScaleTo::create(layout::cellPopSeconds, target),
        }));
    }
}

void SceneGame04::randomize(int* values, int count) {
    // On each pass a random element among the first `a` moves to position a - 1 and is then left
    // alone. With 9 values the first pass draws j from 0 to 8; j may equal a - 1, which swaps the
    // element with itself. A count of 0 or 1 changes nothing.
    for (int a = count; a >= 2; --a) {
        const int j = std::rand() % a;
        swap(values[a - 1], values[j]);
    }
}

void SceneGame04::swap(int& a, int& b) {
    const int kept = a;
    a = b;
    b = kept;
}

void SceneGame04::playNama(float) {
    ZarvoAudio::playEffect(games::countingContent().kinds[static_cast<std::size_t>(askedKind)].sound, false);
}

// --- answers ------------------------------------------------------------------------------

bool SceneGame04::onTouchBegan(engine::Touch* touch) {
    if (frozen) return false;
    const engine::Vec2 point = touch->getLocation();
    for (std::size_t k = 0; k < answerPanels.size(); ++k) {
        if (!screen_kit::hits(answerPanels[k], point)) continue;
        const int panel = static_cast<int>(k) + 1;
        // The panel's position says nothing about its number, so the tag set by generateSoal()
        // decides.
        if (numberSprites[k]->getTag() == answer) {
            showBenar(panel);
        } else {
            showSalah(panel);
        }
        break;
    }
    return true;
}

void SceneGame04::showBenar(int panel) {
    if (panel < 1 || panel > 3) return;
    // Stays set until generateSoal() clears it, so a second tap during the cheer cannot score the
    // same question twice.
    frozen = true;
    char cheer[32];
    std::snprintf(cheer, sizeof cheer, "sfx/true%d", GlobalVar::getRandom(1, 4));
    ZarvoAudio::playEffect(cheer, false);
    // The two other panels shrink away with their numbers and stay at 0 until the next question
    // resets them.
    answerFeedback(panel, [] { return engine::EaseBackIn::create(engine::ScaleTo::create(0.5, 0.0f)); });
    runAction(engine::Sequence::create({
        engine::DelayTime::create(layout::nextQuestionDelay),
        engine::CallFunc::create([this] { generateSoal(); }),
    }));
    score += layout::rightAnswerPoints;
    showScore();
}

void SceneGame04::showSalah(int panel) {
    if (panel < 1 || panel > 3) return;
    frozen = true;
    // Only the freeze ends here. The question, its numbers and the grid stay as they are, so the
    // player can try again.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(layout::wrongAnswerPause),
        engine::CallFunc::create([this] { unfreeze(); }),
    }));
    ZarvoAudio::playEffect("sfx/wrong", false);
    // Unlike after a right answer, the other panels come back to full size, because they are still
    // needed for the same question.
    answerFeedback(panel, [] {
        return engine::Sequence::create({engine::ScaleTo::create(0.2, 0.0f), engine::ScaleTo::create(0.3, 1.0f)});
    });
    score -= layout::wrongAnswerPoints;
    // A penalty larger than the points left would go below zero: from 0 points the subtraction
    // gives a negative score, which is raised to 0 before it is shown.
    if (score < 0) score = 0;
    showScore();
}

void SceneGame04::answerFeedback(int panel, const std::function<engine::FiniteTimeAction*()>& others) {
    for (std::size_t k = 0; k < answerPanels.size(); ++k) {
        const bool tapped = static_cast<int>(k) + 1 == panel;
        // `others` is a factory and not a finished action, because each node gets an action of its
        // own. It is called four times per tap, for two panels and their two numbers.
        for (engine::Sprite* node : {answerPanels[k], numberSprites[k]}) node->runAction(tapped ? answerPulse() : others());
    }
}

void SceneGame04::showScore() { GlobalVar::setLabelWithValue(scoreLabel, score, 4); }

void SceneGame04::unfreeze() { frozen = false; }

// --- leaving ---------------------------------------------------------------------------------

void SceneGame04::defaultButtonCallback(engine::Ref* sender) {
    ZarvoAudio::playEffect("sfx/touch", false);
    if (sender != buttonHome || !CustomVar::isReplacable) return;
    // Taken before the bounce, so a second press of Home or Back while the button moves cannot
    // start another closing.
    CustomVar::isReplacable = false;
    nextScreen = NextScreen::Menu;
    buttonHome->runAction(buttonBounce([this] { playClosing(); }));
}

void SceneGame04::playClosing() {
    // The first closing to run hands over, where `nextScreen` says by then:
    // the clock reaching 0 during Home's bounce leads to the results.
    if (!handOver_.claim()) return;
    // Reached only by the closing that won the claim. The clock and the name sound are cancelled
    // before the fade, during which this layer may still be on screen.
    Advertising::removeAds();
    unschedule(kTimerKey);
    unschedule(kNameSoundKey);
    afterClosing();
}

void SceneGame04::afterClosing() {
    ZarvoAudio::stopBackgroundMusic();
    // Old sounds are silenced before the result branch plays its own effect; the other way round,
    // that effect would be cut off too.
    ZarvoAudio::stopAllEffects();
    // Drops what is still waiting on the layer, such as the next question after a right answer or
    // the end of a freeze.
    stopAllActions();
    if (nextScreen == NextScreen::Result) {
        ZarvoAudio::playEffect("sfx/timering", false);
        // The record and the score are written before the hand-over, because the result screen
        // reads them while it is being built. Leaving through the menu branch writes neither.
        games::writeResults(4, 1, games::starsForScore(games::countingContent(), score));
        GlobalVar::resultsScore = score;
        screen_kit::handOverTo({"SceneResult", engine::TransitionKind::FadeDown, kHandOverSeconds}, kLogTag);
    } else {
        screen_kit::handOverTo({screen_kit::kMenuScreen, engine::TransitionKind::Fade, kHandOverSeconds}, kLogTag);
    }
}

// --- inspection ---------------------------------------------------------------------------------

engine::Sprite* SceneGame04::getAnswerPanel(int k) const {
    return k >= 1 && k <= 3 ? answerPanels[static_cast<std::size_t>(k - 1)] : nullptr;
}

engine::Sprite* SceneGame04::getNumberSprite(int k) const {
    return k >= 1 && k <= 3 ? numberSprites[static_cast<std::size_t>(k - 1)] : nullptr;
}

engine::Sprite* SceneGame04::getCell(int i) const {
    return i >= 0 && i < 9 ? cells[static_cast<std::size_t>(i)] : nullptr;
}

// Before the first question the kinds are all 0, so a valid index then gives 0, while -1 always
// means an index outside the grid.
int SceneGame04::getCellKind(int i) const { return i >= 0 && i < 9 ? cellKinds[static_cast<std::size_t>(i)] : -1; }
