/*
 * Asks for a row of three pictures drawn at random and offers the way to the settings screen once
 * the same pictures have been tapped in the same order; the close button and Back lead to the
 * menu. A touch acts when it begins: it is tried on the pictures, then on the button table, and
 * whatever it hits wobbles before its end step does the work. A landed picture or an undo changes
 * the chosen row, and `cek` then works out from it what is shown and whether pictures may be
 * tapped. `frozen` turns away touches and Back, while `choicesOpen` and `choiceReady` hold back
 * the pictures alone. Leaving needs the screen's single hand-over, claimed before the wobble
 * starts.
 */
#include "navigation/scene_persetujuan.h"

#include <vector>

#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/screen_directory.h"
#include "core/screen_kit.h"
#include "core/zarvo_analytics.h"
#include "core/zarvo_audio.h"
#include "core/zarvo_res.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "navigation/gate_layout.h"
#include "core/screen_input.h"

using namespace engine;
namespace layout = gate_layout;

namespace {

const char* const kLogTag = "ScenePersetujuan";

constexpr const char* kTag = "ScenePersetujuan";

// The end step of picture n's wobble is entry n - 1.
constexpr std::array<void (ScenePersetujuan::*)(), layout::pictureCount> chooseSteps{{
    &ScenePersetujuan::ButtonChooseACallback,
    &ScenePersetujuan::ButtonChooseBCallback,
    &ScenePersetujuan::ButtonChooseCCallback,
    &ScenePersetujuan::ButtonChooseDCallback,
    &ScenePersetujuan::ButtonChooseECallback,
}};

// The node must be at scale 0 beforehand, otherwise it stands in full view during the wait. The
// ease shoots a little past full size and settles at 1.
FiniteTimeAction* popIn(float wait) {
    return Sequence::create(
        {DelayTime::create(wait), EaseBackOut::create(ScaleTo::create(layout::popSeconds, 1.0f))});
}

// Pictures count from 1 while the arrays count from 0, so this check has to pass before picture -
// 1 is used as an index.
bool isPicture(int picture) { return picture >= 1 && picture <= layout::pictureCount; }

}  // namespace

// Tested in this order when a touch begins; the first whose box holds the point decides.
const std::array<ScenePersetujuan::Button, 3> ScenePersetujuan::buttons{{
    {&ScenePersetujuan::closeButton, &layout::wobble, true, false, &ScenePersetujuan::ButtonCloseCallback, false},
    {&ScenePersetujuan::undoButton, &layout::undoWobble, false, true, &ScenePersetujuan::ButtonUndoCallback, true},
    {&ScenePersetujuan::openButton, &layout::wobble, true, true, &ScenePersetujuan::ButtonOpenCallback, true},
}};

Scene* ScenePersetujuan::scene() { return sceneWithScreen(new ScenePersetujuan()); }

// ------------------------------------------------------------------- building

bool ScenePersetujuan::init() {
    if (!Layer::init()) return false;

    ZarvoAnalytics::logScreen("ScenePersetujuan");

    // Set before the listener is registered, so no touch or key gets through before the opening
    // ends.
    frozen = true;
    choiceReady.fill(true);
    // Shared with other screens: the menu's hand-over leaves it cleared, so it is raised again for
    // this screen's own claim.
    CustomVar::isReplacable = true;
    choicesOpen = true;
    nextScreen = NextScreen::Menu;
    chosenCount = 0;
    lastChoice = -1;

    // Has to come before buildNodes, which picks each instruction's picture by its drawn number.
    drawExpectedOrder();
    buildNodes();

    listenToTouchesAndKeys(
        this, [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); },
        [this](KeyCode code, Event* event) { onKeyPressed(code, event); });

    playOpening();
    return true;
}

// Slots 1 and 2 never ask for the same picture; slot 3 is drawn once and
// may repeat either of them.
void ScenePersetujuan::drawExpectedOrder() {
    for (std::size_t slot = 0; slot < expectedOrder.size(); ++slot) {
        // -1 marks an empty slot. It never equals a drawn picture number, so a row with a gap
        // can't count as solved.
        chosenOrder[slot] = -1;
        expectedOrder[slot] = GlobalVar::getRandom(1, layout::pictureCount);
    }
    while (expectedOrder[0] == expectedOrder[1]) expectedOrder[0] = GlobalVar::getRandom(1, layout::pictureCount);
}

void ScenePersetujuan::buildNodes() {
    auto place = [this](const char* name, const char* picture, const Vec2& at) {
        Sprite* sprite = screen_kit::pictureOrBlank(picture, kLogTag);
        sprite->setName(name);
        sprite->setPosition(at);
        addChild(sprite, 0);
        return sprite;
    };
    background = place("background", layout::background.name, layout::background.place);
    dialogPanel = place("dialogPanel", layout::dialogPanel.name, layout::dialogPanel.place);
    picturePanel = place("picturePanel", layout::picturePanel.name, layout::picturePanel.place);
    title = place("title", layout::title.name, layout::title.place);

    // Slot and instruction i belong together: the instruction shows what is asked, the slot what
    // was chosen. A drawn 4 takes entry 3 of the instruction pictures.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        // Empty until a picture lands in it.
        slots[i] = Sprite::create();
        slots[i]->setName("slot" + number);
        slots[i]->setPosition(layout::slotPlaces[i]);
        addChild(slots[i], 0);
        const char* asked = layout::instructionPictures[static_cast<std::size_t>(expectedOrder[i] - 1)];
        instructions[i] = place(("instruction" + number).c_str(), asked, layout::instructionPlaces[i]);
        // Stays at nothing until playOpening pops it in.
        instructions[i]->setScale(0);
    }

    closeButton = place("closeButton", layout::closeButton.name, layout::closeButton.place);
    undoButton = place("undoButton", layout::undoButton.name, layout::undoButton.place);
    // Hidden and at scale 0 until cek shows it, which therefore has to set both again.
    undoButton->setVisible(false);
    undoButton->setScale(0);
    openButton = place("openButton", layout::openButton.name, layout::openButton.place);
    openButton->setScale(0);
    openButton->setVisible(false);

    for (std::size_t i = 0; i < choices.size(); ++i) {
        const std::string name = "choice" + std::to_string(i + 1);
        choices[i] = place(name.c_str(), layout::choicePictures[i], layout::choicePlaces[i]);
    }
}

// -------------------------------------------------------------------- opening

void ScenePersetujuan::playOpening() {
    ZarvoAudio::playMainTheme();
    frozen = true;
    // Kept apart from `frozen`, which button presses set too, so that stage() can tell the opening
    // from a wobble.
    opening = true;

    for (std::size_t i = 0; i < choices.size(); ++i) {
        choices[i]->setScale(0);
        choices[i]->runAction(popIn(layout::choicePopWaits[i]));
    }
    closeButton->setScale(0);
    closeButton->runAction(popIn(layout::closePopWait));
    for (std::size_t i = 0; i < instructions.size(); ++i) {
        instructions[i]->runAction(popIn(layout::instructionPopWaits[i]));
    }
    // A move by an offset, so the title's place in the layout is where the drop starts, not where
    // it ends.
    title->runAction(Sequence::create(
        {DelayTime::create(layout::titleDropWait),
         EaseBounceOut::create(MoveBy::create(layout::titleDropSeconds, layout::titleDrop))}));
    // The freeze ends by this timer alone and doesn't wait for the pops or the title. A longer
    // opening needs a longer openingFrozenSeconds.
    runAction(Sequence::create(
        {DelayTime::create(layout::openingFrozenSeconds), CallFunc::create([this] { afterOpening(); })}));
}

void ScenePersetujuan::afterOpening() {
    frozen = false;
    opening = false;
}

void ScenePersetujuan::unfreeze() { frozen = false; }

// -------------------------------------------------------------------- touches

bool ScenePersetujuan::onTouchBegan(Touch* touch, Event*) {
    if (frozen) return false;
    const Vec2 world = touch->getLocation();
    // The result is not used: the button table is tested with the same point even after a picture
    // was taken.
    if (choicesOpen) takeChoice(world);
    for (const Button& button : buttons) {
        Sprite* node = this->*button.node;
        if (button.onlyWhileShown && !node->isVisible()) continue;
        if (screen_kit::hitsAsDrawn(node, world)) return pressButton(button);
    }
    return true;
}

// Taking a picture only starts its wobble; the row changes when the end step calls land. Index 2,
// for example, runs ButtonChooseCCallback, which lands picture 3 and makes entry 2 ready again.
bool ScenePersetujuan::takeChoice(const Vec2& world) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (!choiceReady[i] || !screen_kit::hitsAsDrawn(choices[i], world)) continue;
        choiceReady[i] = false;
        choicesOpen = false;
        const auto step = chooseSteps[i];
        choices[i]->runAction(Sequence::create(
            {scaleSequence(layout::wobble), CallFunc::create([this, step] { (this->*step)(); })}));
        return true;
    }
    return false;
}

// The claim comes before the freeze, so a press refused because the screen is already leaving
// changes nothing. The end step runs after the wobble, and the unfreezing, where the table asks
// for it, after the end step.
bool ScenePersetujuan::pressButton(const Button& button) {
    if (button.takesHandOver && !handOver_.claimWithReplacable()) return false;
    frozen = true;
    const auto endStep = button.endStep;
    std::vector<FiniteTimeAction*> steps{scaleSequence(*button.wobble),
                                         CallFunc::create([this, endStep] { (this->*endStep)(); })};
    if (button.unfreezesAfter) steps.push_back(CallFunc::create([this] { unfreeze(); }));
    (this->*button.node)->runAction(Sequence::create(steps));
    return true;
}

// Back wobbles the close button like a tap, but leaves the pictures and
// undo taking taps until the close step freezes the gate.
void ScenePersetujuan::onKeyPressed(KeyCode code, Event*) {
    if (code != KeyCode::Back || frozen) return;
    // Once claimed, a second Back or a tap on a button that needs the hand-over is refused, so the
    // close step can't be followed by another way out.
    if (!handOver_.claimWithReplacable()) return;
    closeButton->runAction(Sequence::create(
        {scaleSequence(layout::wobble), CallFunc::create([this] { ButtonCloseCallback(); })}));
}

// ------------------------------------------------------------- choosing, undo

void ScenePersetujuan::ButtonChooseACallback() { land(1); }
void ScenePersetujuan::ButtonChooseBCallback() { land(2); }
void ScenePersetujuan::ButtonChooseCCallback() { land(3); }
void ScenePersetujuan::ButtonChooseDCallback() { land(4); }
void ScenePersetujuan::ButtonChooseECallback() { land(5); }

// Fills the next free slot. With two slots filled, picture 4 goes to index 2, the count becomes 3,
// and cek closes the choices opened at the top of this method.
void ScenePersetujuan::land(int picture) {
    ZarvoAudio::playEffect(layout::touchSound, false);
    choicesOpen = true;
    lastChoice = picture;
    if (chosenCount < static_cast<int>(slots.size())) {
        const std::size_t slot = static_cast<std::size_t>(chosenCount);
        ++chosenCount;
        chosenOrder[slot] = picture;
        // Undo hides a slot without removing its sprite, so a refilled one must be shown again.
        slots[slot]->setVisible(true);
        ZarvoRes::initSprite(slots[slot], layout::slotPictures[static_cast<std::size_t>(picture - 1)]);
    } else {
        // Taking a picture closes the choices until it lands, so this is a bug elsewhere.
        androidLog(LogPriority::Error, kTag, "picture %d landed with every slot full", picture);
    }
    cek();
    // The same picture may be tapped again, which the third slot can call for.
    choiceReady[static_cast<std::size_t>(picture - 1)] = true;
}

// Brings buttons and pictures in line with the row, and must run after each change to it. If 2, 5,
// 2 is asked, choosing 2, 5, 2 shows the open button and shrinks the pictures to nothing. Choosing
// 5, 2, 2 leaves the pictures in view but closed, and undo opens them again.
void ScenePersetujuan::cek() {
    if (chosenCount == 0) {
        undoButton->setVisible(false);
    } else {
        undoButton->setVisible(true);
        undoButton->setScale(layout::undoShownScale);
        choicesOpen = chosenCount != static_cast<int>(slots.size());
    }
    const bool solved = isSolved();
    openButton->setVisible(solved);
    openButton->setScale(solved ? 1.0f : 0.0f);
    for (Sprite* choice : choices) choice->setScale(solved ? 0.0f : 1.0f);
}

// Compares all three entries by position, so the right pictures in another order don't solve it.
bool ScenePersetujuan::isSolved() const { return chosenOrder == expectedOrder; }

// Takes back the latest picture only: from three, the count drops to 2, index 2 is emptied and cek
// opens the choices again. With nothing chosen the row stays as it is.
void ScenePersetujuan::ButtonUndoCallback() {
    ZarvoAudio::playEffect(layout::touchSound, false);
    if (chosenCount > 0) {
        --chosenCount;
        const std::size_t slot = static_cast<std::size_t>(chosenCount);
        slots[slot]->setVisible(false);
        chosenOrder[slot] = -1;
    }
    if (chosenCount == 0) {
        undoButton->setVisible(false);
        undoButton->setScale(0);
    }
    cek();
}

// -------------------------------------------------------------------- leaving

void ScenePersetujuan::ButtonOpenCallback() {
    nextScreen = NextScreen::Settings;
    playClosing();
    // Played after playClosing, because afterClosing stops all effects and would cut this sound
    // off.
    ZarvoAudio::playEffect(layout::touchSound, false);
}

void ScenePersetujuan::ButtonCloseCallback() {
    nextScreen = NextScreen::Menu;
    playClosing();
    ZarvoAudio::playEffect(layout::touchSound, false);
}

void ScenePersetujuan::playClosing() {
    frozen = true;
    afterClosing();
}

// `nextScreen` must be set by now, as it alone decides the destination. stopAllActions ends the
// actions run on the layer itself.
void ScenePersetujuan::afterClosing() {
    stopAllActions();
    ZarvoAudio::stopAllEffects();
    const char* next = nextScreen == NextScreen::Settings ? "SceneSetting" : screen_kit::kMenuScreen;
    screen_kit::handOverTo({next, TransitionKind::Fade, layout::fadeSeconds}, kLogTag);
}

// ---------------------------------------------------------------------- state

ScenePersetujuan::Stage ScenePersetujuan::stage() const {
    // Tested first, so the stage is Closing from the moment the hand-over is claimed, while the
    // button still wobbles.
    if (handOver_.isClaimed()) return Stage::Closing;
    if (opening) return Stage::Opening;
    if (chosenCount < static_cast<int>(slots.size())) return Stage::Choosing;
    return isSolved() ? Stage::Solved : Stage::Wrong;
}

// False for a number outside the pictures; the range check runs first and keeps the index valid.
bool ScenePersetujuan::isChoiceReady(int picture) const {
    return isPicture(picture) && choiceReady[static_cast<std::size_t>(picture - 1)];
}

int ScenePersetujuan::expectedPicture(int slot) const {
    return slot >= 1 && slot <= 3 ? expectedOrder[static_cast<std::size_t>(slot - 1)] : -1;
}

// Slots count from 1. -1 means either an empty slot or a number outside 1 to 3.
int ScenePersetujuan::chosenPicture(int slot) const {
    return slot >= 1 && slot <= 3 ? chosenOrder[static_cast<std::size_t>(slot - 1)] : -1;
}

// An empty slot still returns its sprite; null means the number is out of range.
Sprite* ScenePersetujuan::getSlot(int slot) const {
    return slot >= 1 && slot <= 3 ? slots[static_cast<std::size_t>(slot - 1)] : nullptr;
}

Sprite* ScenePersetujuan::getInstruction(int slot) const {
    return slot >= 1 && slot <= 3 ? instructions[static_cast<std::size_t>(slot - 1)] : nullptr;
}

Sprite* ScenePersetujuan::getChoice(int picture) const {
    return isPicture(picture) ? choices[static_cast<std::size_t>(picture - 1)] : nullptr;
}
