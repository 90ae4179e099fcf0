/*
 * Runs one round of a find-the-objects game, from the opening to the change of screen. init builds
 * the nodes and calls playOpening; a delayed action then calls startGame, which draws the list and
 * lets taps in once the last label has grown. onTouchBegan sends a hit to find or to wiggle. Three
 * members tie the steps together: frozen holds taps back, nextScreen names the destination and
 * handOver_ lets a single closing through. The fifth find and the home button meet in playClosing,
 * and afterClosing then acts on nextScreen.
 */
#include "games/scene_game01.h"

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
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"
#include "games/game_support.h"

namespace {
const char* const kLogTag = "SceneGame01";
}  // namespace

// content_ is a reference, so the table has to outlive the screen.
SceneGame01::SceneGame01() : content_(games::game01Content()) {}

engine::Scene* SceneGame01::scene() { return sceneWithScreen(new SceneGame01()); }

// --- building ----------------------------------------------------------------------

bool SceneGame01::init() {
    if (!engine::Layer::init()) return false;
    ZarvoAnalytics::logScreen(content_.className);
    frozen = false;
    nextScreen = NextScreen::Menu;
    // ButtonHomeCallback clears this shared flag when it accepts a press. Without the reset, a
    // screen opened after such a press would ignore its own home button.
    CustomVar::isReplacable = true;

    background = screen_kit::placedPicture(content_.background, kLogTag);
    listPanel = screen_kit::placedPicture(content_.listPanel, kLogTag);
    // The marks are made before the labels because buildList takes each label's height from its
    // mark. They join the layer there, after the labels, so that they are drawn over the names.
    for (std::size_t row = 0; row < strikeMarks.size(); ++row) {
        strikeMarks[row] = screen_kit::pictureOrBlank(content_.list.strikePicture, kLogTag);
        strikeMarks[row]->setPosition(content_.list.strikeX, content_.list.y[row]);
    }
    addChild(background);
    addChild(listPanel);

    objectCount = static_cast<int>(content_.objects.size());
    // An object's index in `objects` is its index in the content table. Tags, listedObjects and
    // the name sounds all rely on that number, so the order must not change later.
    for (const games::FindObject& row : content_.objects) {
        engine::Sprite* object = screen_kit::pictureOrBlank(row.picture, kLogTag);
        object->setPosition(row.position);
        objects.push_back(object);
        addChild(object);
    }

    buildList();

    buttonHome = screen_kit::packButtonOrBlank(content_.homeButton.name,
                                               [this](engine::Ref* sender) { ButtonHomeCallback(sender); }, 0, kLogTag);
    buttonHome->setPosition(content_.homeButton.place);
    engine::Menu* homeMenu = engine::Menu::createWithArray({buttonHome});
    homeMenu->setPosition(0, 0);
    addChild(homeMenu, content_.homeMenuZ);

    listenToScreenInput(this);

    frozen = false;
    nextScreen = NextScreen::Menu;
    // Has to come after the resets above, because it sets frozen to true again for the opening.
    playOpening();
    return true;
}

void SceneGame01::buildList() {
    const games::ListRows& list = content_.list;
    for (std::size_t row = 0; row < labels.size(); ++row) {
        // The text stays empty until startGame fills it in and grows the label from scale 0.
        labels[row] = engine::Label::createWithTTF("", list.font, list.fontSize, list.box, engine::TextHAlignment::LEFT,
                                                   engine::TextVAlignment::CENTER);
        labels[row]->setTextColor(engine::Color4B(0, 0, 0, 255));
        // A label shares its row with the strike mark that crosses it out.
        labels[row]->setPosition(list.labelX, strikeMarks[row]->getPosition().y);
        addChild(labels[row]);
    }
    for (engine::Sprite* mark : strikeMarks) {
        addChild(mark);
        mark->setVisible(false);
    }
}

// --- opening and the list -------------------------------------------------------------

void SceneGame01::playOpening() {
    screen_kit::placeTextAdRibbon(this);
    ZarvoAudio::playGameTheme();
    ZarvoAudio::playEffect(content_.sounds.title, false);
    frozen = true;
    const games::Game01Timings& t = content_.timings;
    // Two separate actions rather than one sequence, so both delays count from the same moment.
    // They run on the layer, where afterClosing can cancel them if the child leaves early.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(t.questDelay), engine::CallFunc::create([this] { sTitle_Quest(); })}));
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(t.startDelay), engine::CallFunc::create([this] { startGame(); })}));
}

void SceneGame01::sTitle_Quest() { ZarvoAudio::playEffect(content_.sounds.quest, false); }

void SceneGame01::startGame() {
    if (objectCount < games::kListLength) {
        // Five different objects cannot be drawn; the home button still leads out.
        engine::androidLog(engine::LogPriority::Error, kLogTag, "%d objects for a list of %d", objectCount,
                           games::kListLength);
        // frozen stays true on this path, because the step that lifts it is queued further down.
        return;
    }
    const int last = objectCount - 1;
    for (int& number : listedObjects) number = GlobalVar::getRandom(0, last);
    // Each entry is redrawn until it differs from all before it; earlier ones stay.
    for (std::size_t k = 1; k < listedObjects.size(); ++k) {
        // With draws 3, 7, 3, 9, 1 the entry at index 2 repeats index 0 and is drawn again until
        // it is neither 3 nor 7. A free number is always left: at most four are taken, and there
        // are at least five objects.
        auto repeats = [&] {
            for (std::size_t j = 0; j < k; ++j) {
                if (listedObjects[j] == listedObjects[k]) return true;
            }
            return false;
        };
        while (repeats()) listedObjects[k] = GlobalVar::getRandom(0, last);
    }

    const games::Game01Timings& t = content_.timings;
    for (std::size_t row = 0; row < labels.size(); ++row) {
        engine::Label* label = labels[row];
        const int number = listedObjects[row];
        label->setString(content_.objects[static_cast<std::size_t>(number)].listName);
        label->setScale(0);
        // sObject receives nothing but the node, so the tag carries the object number to it.
        label->setTag(number);
        strikeMarks[row]->setVisible(false);
        // The five sequences start together, but row 0 waits one interval and row 4 waits five, so
        // the names follow one another.
        std::vector<engine::FiniteTimeAction*> steps{
            engine::DelayTime::create(t.nameInterval * static_cast<double>(row + 1)),
            engine::CallFuncN::create([this](engine::Node* node) { sObject(node); }),
            engine::ScaleTo::create(t.labelGrowSeconds, 1.0f)};
        // The last row starts last and grows as long as the others, so the whole list is readable
        // when taps are let in.
        if (row + 1 == labels.size()) steps.push_back(engine::CallFunc::create([this] { unfreeze(); }));
        label->runAction(engine::Sequence::create(steps));
    }
    // Before this, the objects' tags have no meaning to the game; taps are held back by frozen
    // until they are set.
    for (int number = 0; number < objectCount; ++number) objects[static_cast<std::size_t>(number)]->setTag(number);
    foundCount = 0;
    tapCount = 0;
}

// A null node is treated like kFoundTag, -1, which the range test drops without a sound.
void SceneGame01::sObject(engine::Node* node) {
    const int number = node ? node->getTag() : kFoundTag;
    if (number < 0 || number >= objectCount) return;
    ZarvoAudio::playEffect(content_.objects[static_cast<std::size_t>(number)].nameSound, false);
}

// --- taps ---------------------------------------------------------------------------------

bool SceneGame01::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // The touch is reported as taken on every path, hit or miss.
    if (frozen) return true;
    const engine::Vec2 location = touch->getLocation();
    engine::Sprite* tapped = nullptr;
    // The first hit in number order wins. Where objects 4 and 9 overlap, 4 gets the tap; once it
    // is found, its tag takes it out of the search and 9 can be reached.
    for (engine::Sprite* object : objects) {
        if (object->getTag() != kFoundTag && object->getBoundingBox().containsPoint(location)) {
            tapped = object;
            break;
        }
    }
    if (!tapped) return true;

    // Right and wrong objects count alike, but a tap that hits no object does not. afterClosing
    // turns this number into stars.
    ++tapCount;
    frozen = true;
    // A wiggle can still be running here, since a found object's sequence also ends in unfreeze.
    // Stopping it drops its own unfreeze too, so both branches below queue a new one.
    tapped->stopAllActions();
    const int row = listRow(tapped->getTag());
    if (row > 0) {
        find(tapped, row);
    } else {
        wiggle(tapped);
    }
    return true;
}

// Rows count from 1 so that 0 is free to mean "not listed". With the list 3, 7, 12, 0, 9, object
// 12 gives 3 and object 5 gives 0.
int SceneGame01::listRow(int number) const {
    for (std::size_t row = 0; row < listedObjects.size(); ++row) {
        if (listedObjects[row] == number) return static_cast<int>(row) + 1;
    }
    return 0;
}

// showBenar lifts frozen at once, so the next object can be tapped while this one still jumps and
// fades.
void SceneGame01::find(engine::Sprite* object, int row) {
    showBenar(row);
    // Handed on through a member because sStar and addParticle run later and take no arguments.
    foundPosition = object->getPosition();
    // The sprite stays in `objects` and on the layer after fading; the tag alone keeps it from
    // being tapped again.
    object->setTag(kFoundTag);
    const games::Game01Timings& t = content_.timings;
    object->runAction(engine::Sequence::create(
        {engine::JumpBy::create(t.jumpSeconds, engine::Vec2::ZERO, t.jumpHeight, 1),
         engine::CallFunc::create([this] { sStar(); }), engine::FadeOut::create(t.fadeSeconds),
         engine::CallFunc::create([this] { unfreeze(); })}));
    // Also while Home bounces: its closing, the first to run, then leads to the results.
    if (++foundCount == games::kListLength) {
        nextScreen = NextScreen::Result;
        // Runs on the layer, so stopAllActions drops this delay if the home button's closing came
        // first.
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(t.closingDelay), engine::CallFunc::create([this] { playClosing(); })}));
    }
}

void SceneGame01::wiggle(engine::Sprite* object) {
    const games::Game01Timings& t = content_.timings;
    // The middle turn covers twice the angle in twice the time, which keeps the speed even: a
    // wiggle of 0.4 s would split into 0.1, 0.2 and 0.1 s. The last turn goes to angle 0 itself,
    // so the object ends upright.
    const double quarter = t.wiggleSeconds / 4;
    object->runAction(engine::Sequence::create(
        {engine::RotateTo::create(quarter, t.wiggleAngle), engine::RotateTo::create(2 * quarter, -t.wiggleAngle),
         engine::RotateTo::create(quarter, 0.0f), engine::CallFunc::create([this] { unfreeze(); })}));
    ZarvoAudio::playEffect(content_.sounds.wrong, false);
}

void SceneGame01::showBenar(int row) {
    // Row 1 is index 0 of strikeMarks, so row 0 has to be turned away before the subtraction.
    if (row < 1 || row > games::kListLength) return;
    strikeMarks[static_cast<std::size_t>(row) - 1]->setVisible(true);
    sCoret();
    frozen = false;
}

void SceneGame01::sCoret() { ZarvoAudio::playEffect(content_.sounds.strike, false); }

void SceneGame01::sStar() {
    ZarvoAudio::playEffect(content_.sounds.star, false);
    addParticle();
}

void SceneGame01::addParticle() {
    const games::Sparkles& look = content_.sparkles;
    engine::ParticleFlower* sparkles = engine::ParticleFlower::create();
    sparkles->setDuration(look.duration);
    sparkles->setLife(look.life);
    sparkles->setSpeed(look.speed);
    ZarvoRes::setParticleTexture(sparkles, look.texture);
    sparkles->setPosition(foundPosition);
    // No pointer to the sparkles is kept, so the node has to remove itself when it is done.
    sparkles->setAutoRemoveOnFinish(true);
    addChild(sparkles, look.zOrder);
}

void SceneGame01::unfreeze() { frozen = false; }

// --- leaving ------------------------------------------------------------------------------

void SceneGame01::onKeyPressed(engine::KeyCode keyCode, engine::Event*) {
    // Back takes the same path as a press, bounce and guards included.
    if (keyCode == engine::KeyCode::Back) ButtonHomeCallback(buttonHome);
}

void SceneGame01::ButtonHomeCallback(engine::Ref*) {
    // The first accepted press clears isReplacable, so a second one during the bounce stops here.
    if (handOver_.isClaimed() || !CustomVar::isReplacable) return;
    CustomVar::isReplacable = false;
    ZarvoAudio::playEffect(content_.sounds.touch, false);
    // Also inside the second after the fifth find: the child asked for the menu.
    nextScreen = NextScreen::Menu;
    buttonHome->runAction(buttonBounce([this] { playClosing(); }));
}

void SceneGame01::playClosing() {
    // The first closing wins: the fifth find's delay and the home button's
    // bounce may both end, in either order.
    if (!handOver_.claim()) return;
    frozen = true;
    Advertising::removeAds();
    afterClosing();
}

// Makes no check of its own; playClosing has to claim the hand-over first.
void SceneGame01::afterClosing() {
    ZarvoAudio::stopAllEffects();
    ZarvoAudio::stopBackgroundMusic();
    // Drops whatever still waits on the layer, such as startGame when the child leaves during the
    // opening.
    stopAllActions();
    const double seconds = content_.timings.handOverSeconds;
    if (nextScreen == NextScreen::Result) {
        // Written before the hand-over, because the result screen shows what this record says.
        // Five finds without a miss give a tapCount of 5; three wrong objects on the way make it
        // 8.
        games::writeResults(1, 0, games::starsForTaps(tapCount));
        screen_kit::handOverTo({content_.resultScreen, engine::TransitionKind::FadeBL, seconds}, kLogTag);
    } else {
        engine::Director::getInstance()->setDepthTest(false);
        screen_kit::handOverTo({content_.menuScreen, engine::TransitionKind::Fade, seconds}, kLogTag);
    }
}

// --- inspection -------------------------------------------------------------------------------

engine::Sprite* SceneGame01::getObject(int number) const {
    return number >= 0 && number < static_cast<int>(objects.size()) ? objects[static_cast<std::size_t>(number)]
                                                                     : nullptr;
}

engine::Label* SceneGame01::getLabel(int row) const {
    // The array starts with null pointers, so before buildList a valid row gives null as well.
    return row >= 1 && row <= games::kListLength ? labels[static_cast<std::size_t>(row) - 1] : nullptr;
}

engine::Sprite* SceneGame01::getStrikeMark(int row) const {
    return row >= 1 && row <= games::kListLength ? strikeMarks[static_cast<std::size_t>(row) - 1] : nullptr;
}
