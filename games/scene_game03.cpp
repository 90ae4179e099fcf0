/*
 * Turns a finger's drawn line into a timed walk through a maze. init builds the lasting parts of
 * the layer and calls playOpening, whose timers build the first maze and later let touches in. The
 * touch handlers collect points in pathX and pathY, startJalan queues them as moves on the child,
 * and cekSelesai judges where the walk ended: it either re-arms touch or raises labirinNumber and
 * has the next maze built. touchReady, drawing and walkPending keep these phases apart. The last
 * jewel and Home both leave through playClosing, with nextScreen set beforehand.
 */
#include "games/scene_game03.h"

#include <cmath>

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
#include "engine/input/touch.h"
#include "engine/platform/file_utils.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"

namespace {

const char* const kLogTag = "SceneGame03";
constexpr double kHandOverSeconds = 1.0;
// Upper bound of the tag sweeps in resetLabirin. It works because the child carries the highest of
// the maze tags.
constexpr int kLastMazeTag = SceneGame03::kChildTag;
// The walk sound as the game has always named it; the audio helper adds ".ogg" to it.
const char* const kWalkSound = "sfx/jalan.mp3";
const char* const kWalkSoundPlain = "sfx/jalan";
const engine::Vec2 kDirectionPlace(45, 57.5f);
constexpr float kSegmentRadius = 5;

// Seconds.
constexpr float kMazeDelay = 0.1f;
constexpr float kQuestDelay = 1.6f;
constexpr float kOpeningSeconds = 6.6f;
constexpr float kFadeInStep = 1.0f / 50;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kJumpSeconds = 0.6f;
constexpr float kJumpHeight = 20;

engine::CallFunc* call(const std::function<void()>& step) { return engine::CallFunc::create(step); }
engine::DelayTime* wait(double seconds) { return engine::DelayTime::create(seconds); }

// Gets at a picture's frame by making a sprite of it. The result is null when no sprite can be
// made.
engine::Ref* frameOf(const char* name) {
    engine::Sprite* sprite = ZarvoRes::createSprite(name);
    return sprite ? sprite->getSpriteFrame() : nullptr;
}

}  // namespace

engine::Scene* SceneGame03::scene() { return sceneWithScreen(new SceneGame03()); }

bool SceneGame03::init() {
    if (!engine::Layer::init()) return false;
    ZarvoAnalytics::logScreen("SceneGame03");
    // This flag lives outside the scene, so it can still be false from an earlier Home press;
    // ButtonHomeCallback would then ignore every press here.
    CustomVar::isReplacable = true;
    moveCount = 0;
    frozen = false;
    labirinNumber = 0;
    nextScreen = NextScreen::NoneYet;
    walkSoundId = -1;

    // A packaged walk sound under the double-ended name is used as it is; one named without
    // ".mp3" serves when that is all the assets hold.
    walkSoundName = kWalkSound;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The name changes only if the first file is absent and the second is present. With neither
    // packaged, walkSoundName stays kWalkSound.
    if (!files->isFileExist(walkSoundName + ".ogg") && files->isFileExist(std::string(kWalkSoundPlain) + ".ogg")) {
        engine::androidLog(engine::LogPriority::Warn, kLogTag, "no %s.ogg, walking to %s.ogg", kWalkSound,
                           kWalkSoundPlain);
        walkSoundName = kWalkSoundPlain;
    }

    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255)), 0);
    engine::Sprite* background = screen_kit::pictureOrBlank("SceneGame03/LabirinBG.jpg", kLogTag);
    background->setPosition(512, 384);
    addChild(background, 0);
    engine::Sprite* border = screen_kit::pictureOrBlank("SceneGame03/Border.png", kLogTag);
    border->setPosition(512, 384);
    addChild(border, 0);
    // One node serves all the mazes: resetLabirin removes only nodes in its tag range, so this
    // pointer stays good and the drawing is cleared rather than rebuilt.
    pathNode = engine::DrawNode::create(2.0f);
    pathNode->setPosition(0, 0);
    addChild(pathNode, 0);
    buttonHome = screen_kit::makeHomeButton([this](engine::Ref* sender) { ButtonHomeCallback(sender); }, kLogTag);
    engine::Menu* menu = engine::Menu::create(buttonHome);
    menu->setPosition(0, 0);
    addChild(menu, 51);

    // Back goes through the same callback as the button, so both share its one-press gate and its
    // bounce.
    listenToTouchesAndKeys(
        this, [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); },
        onBackKey([this] { ButtonHomeCallback(buttonHome); }),
        [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); },
        [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); });

    playOpening();
    return true;
}

// --- opening and mazes -------------------------------------------------------------------

void SceneGame03::playOpening() {
    screen_kit::placeTextAdRibbon(this);
    ZarvoAudio::playEffect("sfx/title_bermain_labirin", false);
    ZarvoAudio::playGameTheme();
    walkPending = false;
    drawing = false;
    frozen = true;
    nextScreen = NextScreen::NoneYet;
    // Must come before the timer that calls resetLabirin, which picks the layout by labirinNumber.
    startGame();
    runAction(engine::Sequence::create({wait(kMazeDelay), call([this] { resetLabirin(); })}));
    runAction(engine::Sequence::create({wait(kQuestDelay), call([this] { sTitle_Quest(); })}));
    // The child arms touchReady long before this, at about 0.1 + 0.1 + 0.6 = 0.8 s, but
    // onTouchBegan turns touches away while frozen is set, so drawing starts at 6.6 s at the
    // earliest.
    runAction(engine::Sequence::create({wait(kOpeningSeconds), call([this] { afterOpening(); })}));
}

void SceneGame03::afterOpening() { frozen = false; }

void SceneGame03::startGame() { labirinNumber = 1; }

void SceneGame03::sTitle_Quest() { ZarvoAudio::playEffect("sfx/quest_bermain_labirin", false); }

// Each look starts hidden and runs its two-frame loop from the start, so animasiGambar only has to
// switch visibility. The tag is the Direction value that it matches on.
engine::Sprite* SceneGame03::makeDirectionSprite(const char* first, const char* second, int tag) {
    engine::Sprite* sprite = screen_kit::pictureOrBlank(first, kLogTag);
    sprite->setTag(tag);
    sprite->setPosition(kDirectionPlace);
    sprite->setVisible(false);
    engine::Animation* walk = engine::Animation::create({frameOf(first), frameOf(second)}, 0.5);
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(walk)));
    return sprite;
}

// Replaces the maze named by labirinNumber. It removes the old nodes first, because walls, marker,
// jewel and child are all found by tag and a leftover would be mistaken for a new one.
void SceneGame03::resetLabirin() {
    for (int tag = 0; tag <= kLastMazeTag; ++tag) {
        while (getChildByTag(tag)) removeChildByTag(tag, true);
    }
    pathX.clear();
    pathY.clear();
    // onTouchMoved reads the same record for its wall count, so it has to change together with the
    // wall nodes.
    games::writeMazeRecord(labirinNumber, record);

    engine::Sprite* start = screen_kit::pictureOrBlank("SceneGame03/Start.png", kLogTag);
    engine::Sprite* jewel = screen_kit::pictureOrBlank("SceneGame03/Berlian.png", kLogTag);
    engine::Sprite* back = makeDirectionSprite("SceneGame03/LabirinAnakBelakang_01.png",
                                               "SceneGame03/LabirinAnakBelakang_02.png", Back);
    engine::Sprite* front =
        makeDirectionSprite("SceneGame03/LabirinAnakDepan_01.png", "SceneGame03/LabirinAnakDepan_02.png", Front);
    engine::Sprite* right =
        makeDirectionSprite("SceneGame03/LabirinAnakKanan_01.png", "SceneGame03/LabirinAnakKanan_02.png", Right);
    engine::Sprite* left =
        makeDirectionSprite("SceneGame03/LabirinAnakKiri_01.png", "SceneGame03/LabirinAnakKiri_01.png", Left);
    engine::Sprite* child = screen_kit::pictureOrBlank("SceneGame03/trans.png", kLogTag);
    // The holder's own picture is see-through; its fade reaches the direction sprites.
    child->setCascadeOpacityEnabled(true);
    for (engine::Sprite* node : {start, jewel, child}) node->setOpacity(0);
    start->setTag(kStartTag);
    jewel->setTag(kJewelTag);
    child->setTag(kChildTag);
    // The child's position now means a point a quarter of the way up its picture. That point
    // follows the path and is the one cekSelesai tests against the jewel.
    child->setAnchorPoint(engine::Vec2(0.5f, 0.25f));
    // These looks carry tags 1 to 4 as children of the child; walls with the same numbers are
    // children of the layer.
    for (engine::Sprite* look : {back, front, right, left}) child->addChild(look);

    addChild(start, 0);
    for (int i = 0; i < record.pieceCount; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const bool horizontal = record.pieceOrientation[k] == games::MazeOrientation::Horizontal;
        engine::Sprite* piece = screen_kit::pictureOrBlank(
            horizontal ? games::maze_layout::horizontalWall : games::maze_layout::verticalWall, kLogTag);
        // The index as tag lets onTouchMoved find the wall again. A layout may have at most 101
        // pieces (0 to 100) before an index would meet kStartTag.
        piece->setTag(i);
        piece->setPosition(record.pieceCentre[k]);
        piece->setOpacity(0);
        addChild(piece, 0);
    }
    addChild(jewel, 0);
    addChild(child, 2);

    jewel->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeOut::create(0.5), engine::FadeIn::create(0.25), wait(0.5)})));
    // Touch is armed only at the end of this sequence, 0.1 + 0.6 = 0.7 s after the build. The jump
    // has no net offset, so the child lands on its start point.
    child->runAction(engine::Sequence::create({
        wait(0.1),
        call([this] { animasiGambar(Front); }),
        engine::JumpBy::create(kJumpSeconds, engine::Vec2::ZERO, kJumpHeight, 1),
        call([this] { bTouchFinish(); }),
    }));

    // Counts only tags in use, so gaps in the range add no delay. With 30 walls the start marker
    // waits 30 / 50 = 0.6 s, the jewel 0.62 s and the child 0.64 s, and the last fade ends at 0.94
    // s.
    int found = 0;
    for (int tag = 0; tag <= kLastMazeTag; ++tag) {
        engine::Node* node = getChildByTag(tag);
        if (!node) continue;
        node->runAction(engine::Sequence::create({wait(found * kFadeInStep), engine::FadeIn::create(kFadeInSeconds)}));
        ++found;
    }

    start->setPosition(record.startPoint);
    child->setPosition(record.startPoint);
    jewel->setPosition(record.jewelPoint);
}

// Shows the one look whose tag matches and hides the rest. The range test depends on Front being
// the lowest and Right the highest Direction value; anything outside leaves the picture as it was.
void SceneGame03::animasiGambar(int direction) {
    engine::Node* child = getChild();
    if (!child || direction < Front || direction > Right) return;
    for (engine::Node* look : child->getChildren()) look->setVisible(look->getTag() == direction);
}

void SceneGame03::bTouchFinish() { touchReady = true; }

// --- drawing a path ------------------------------------------------------------------------------

bool SceneGame03::onTouchBegan(engine::Touch* touch) {
    if (frozen) return false;
    engine::Node* child = getChild();
    // A touch that starts elsewhere, or during a walk, sets neither drawing nor walkPending, so
    // the later move and end handlers do nothing with it.
    if (touchReady && child && child->getBoundingBox().containsPoint(touch->getLocation())) {
        pathNode->clear();
        touchReady = false;
        drawing = true;
        walkPending = true;
        pathX.clear();
        pathY.clear();
    }
    return true;
}

void SceneGame03::onTouchMoved(engine::Touch* touch) {
    if (!drawing) return;
    const engine::Vec2 point = touch->getLocation();
    const engine::Vec2 previous = touch->getPreviousLocation();
    // A move of zero length draws nothing but still counts toward the next sample.
    if (point.distance(previous) > 0) {
        pathNode->drawSegment(previous, point, kSegmentRadius, engine::Color4F(0, 0, 0, 1));
    }
    moveCount += 1;
    // Starting from a count of 0, a stroke of 20 moves keeps the 8th and the 16th. The point where
    // the finger lifts is not added.
    if (moveCount == kSampleEvery) {
        pathX.push_back(point.x);
        pathY.push_back(point.y);
        moveCount = 0;
    }
    for (int i = 0; i < record.pieceCount; ++i) {
        engine::Node* wall = getChildByTag(i);
        if (wall && wall->getBoundingBox().containsPoint(point)) {
            // startJalan uses up walkPending here, so the lift that follows does not start a
            // second walk.
            drawing = false;
            startJalan(point);
            return;
        }
    }
}

void SceneGame03::onTouchEnded(engine::Touch* touch) { startJalan(touch->getLocation()); }

// --- the walk ---------------------------------------------------------------------------------------

int SceneGame03::directionOf(const engine::Vec2& from, const engine::Vec2& to) {
    // The larger axis wins and an exact tie goes to the vertical: (40, 10) gives Right, (30, -30)
    // gives Front and (30, 30) gives Back. No movement at all gives Front.
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (std::fabs(dy) >= std::fabs(dx)) return dy <= 0 ? Front : Back;
    return dx < 0 ? Left : Right;
}

// Walks the kept points; the point passed in is not used. walkPending makes it run once per
// stroke, whether a wall or the lift comes first.
void SceneGame03::startJalan(const engine::Vec2&) {
    if (!walkPending) return;
    walkPending = false;
    drawing = false;
    engine::Node* child = getChild();
    // A stroke too short to yield a sample only re-arms touch. Its line stays on screen until the
    // next stroke clears it.
    if (pathX.empty() || !child) {
        touchReady = true;
        return;
    }
    walkSoundId = ZarvoAudio::playEffect(walkSoundName.c_str(), true);
    engine::Vec2 current = child->getPosition();
    double before = 0;
    // All the sequences start at once, each waiting out the stretches before it. From (100, 100)
    // through (100, 250) to (400, 250), the first move takes 150 / 150 = 1 s facing Back, the
    // second waits 1 s and takes 2 s facing Right, and the closing steps wait 3 s.
    for (std::size_t i = 0; i < pathX.size(); ++i) {
        const engine::Vec2 point(pathX[i], pathY[i]);
        const int direction = directionOf(current, point);
        const double seconds = current.distance(point) / kWalkSpeed;
        child->runAction(engine::Sequence::create({
            wait(before),
            call([this, direction] { animasiGambar(direction); }),
            engine::MoveTo::create(seconds, point),
        }));
        before += seconds;
        current = point;
    }
    child->runAction(engine::Sequence::create({wait(before), call([this] { hapus(); }), call([this] { cekSelesai(); })}));
}

void SceneGame03::hapus() {
    pathNode->clear();
    animasiGambar(Front);
    // The walk sound was started looping, so it has to be stopped by its id.
    ZarvoAudio::stop(walkSoundId);
}

// Runs as the walk's last step. A miss re-arms touch with the child where it stands; a hit leaves
// touchReady false until the next maze's child has jumped.
void SceneGame03::cekSelesai() {
    ZarvoAudio::stopAllEffects();
    engine::Node* child = getChild();
    engine::Node* jewel = getJewel();
    if (!child || !jewel || !jewel->getBoundingBox().containsPoint(child->getPosition())) {
        bTouchFinish();
        return;
    }
    // Raised now, while resetLabirin reads it 0.7 s later, after the jump and the short wait.
    labirinNumber += 1;
    animasiGambar(Front);
    jewel->setVisible(false);
    child->runAction(engine::Sequence::create({
        engine::JumpBy::create(kJumpSeconds, engine::Vec2::ZERO, kJumpHeight, 1),
        wait(0.1),
        call([this] { resetLabirin(); }),
    }));
    // The burst has no maze tag, so the sweep in resetLabirin passes it over; it removes itself
    // after 0.1 + 0.2 + 0.2 + 0.2 = 0.7 s.
    engine::Sprite* burst = screen_kit::pictureOrBlank("SceneGame03/LightingEgg.png", kLogTag);
    burst->setPosition(jewel->getPosition());
    burst->setOpacity(0);
    addChild(burst, 4);
    burst->runAction(engine::Sequence::create({
        engine::FadeIn::create(0.1),
        call([this] { sStar(); }),
        engine::ScaleTo::create(0.2, 1.3f),
        engine::ScaleTo::create(0.2, 0.73f),
        wait(0.2),
        engine::RemoveSelf::create(),
    }));
    if (labirinNumber > games::kMazeCount) {
        nextScreen = NextScreen::Result;
        playClosing();
    }
}

void SceneGame03::sStar() { ZarvoAudio::playEffect("sfx/star", false); }

// --- leaving -----------------------------------------------------------------------------------------

void SceneGame03::ButtonHomeCallback(engine::Ref*) {
    if (!CustomVar::isReplacable) return;
    // Closed before the bounce starts, so further presses during it cannot queue another closing.
    CustomVar::isReplacable = false;
    ZarvoAudio::playEffect("sfx/touch", false);
    nextScreen = NextScreen::Menu;
    buttonHome->runAction(buttonBounce([this] { playClosing(); }));
}

void SceneGame03::playClosing() {
    // The first closing to run hands over, where `nextScreen` says by then:
    // the fifth jewel reached during Home's bounce leads to the results.
    if (!handOver_.claim()) return;
    frozen = true;
    Advertising::removeAds();
    afterClosing();
}

void SceneGame03::afterClosing() {
    // Cancels opening timers still waiting on the layer. Leaving at 3 s, for example, means
    // afterOpening never runs and frozen stays set.
    stopAllActions();
    ZarvoAudio::stopAllEffects();
    ZarvoAudio::stopBackgroundMusic();
    if (nextScreen == NextScreen::Result) {
        games::writeResults(3, 0, 5);
        screen_kit::handOverTo({"SceneResult", engine::TransitionKind::FadeUp, kHandOverSeconds}, kLogTag);
    } else {
        screen_kit::handOverTo({screen_kit::kMenuScreen, engine::TransitionKind::Fade, kHandOverSeconds},
                               kLogTag);
    }
}

// --- inspection -----------------------------------------------------------------------------------------

engine::Node* SceneGame03::getChild() const { return getChildByTag(kChildTag); }
// Looked up on each call because resetLabirin replaces the node. Null until the first maze is
// built.
engine::Node* SceneGame03::getJewel() const { return getChildByTag(kJewelTag); }

// A freshly built child has all its looks hidden until animasiGambar runs 0.1 s later, so 0 is
// also returned then.
int SceneGame03::getShownDirection() const {
    engine::Node* child = getChild();
    if (!child) return 0;
    for (engine::Node* look : child->getChildren()) {
        if (look->isVisible()) return look->getTag();
    }
    return 0;
}
