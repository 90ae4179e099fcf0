/*
 * Runs a memory game over several levels: cards are dealt, shown briefly, turned back and then
 * picked two at a time. Delayed actions drive it: playOpening leads to start and resetPlay, which
 * deals and calls bukaSemua; bKartuFinish opens the board, onTouchBegan collects two picks and
 * cekKartu judges them. A completed board leads to resetPlay again or, after the last level, to
 * playClosing. One slot number indexes cards, cardPicture and cardState alike. frozen refuses
 * touches altogether, while pickReady tells whether a card may be picked.
 */
#include "games/scene_game02.h"

#include <cstdio>
#include <cstdlib>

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
#include "engine/director/director.h"
#include "engine/input/touch.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"

namespace layout = games::memory_layout;

namespace {

const char* const kLogTag = "SceneGame02";
constexpr double kHandOverSeconds = 1.0;

// playOpening preloads this list and playClosing unloads it, so a sound added here gets both.
const char* const kCardSounds[] = {"sfx/star", "sfx/kartu_open", "sfx/kartu_back"};

engine::CallFunc* call(const std::function<void()>& step) { return engine::CallFunc::create(step); }
engine::DelayTime* wait(double seconds) { return engine::DelayTime::create(seconds); }

}  // namespace

engine::Scene* SceneGame02::scene() { return sceneWithScreen(new SceneGame02()); }

bool SceneGame02::init() {
    if (!engine::Layer::init()) return false;
    ZarvoAnalytics::logScreen("SceneGame02");

    // Serves as a divisor in randomGambar, so the picture list must not be empty.
    pictureCount = static_cast<int>(games::memoryContent().pictures.size());
    frozen = false;
    pickReady = false;
    nextScreen = NextScreen::Menu;
    // With cardCount at 0 the getters turn down every slot until the first deal.
    cardCount = level = firstCard = secondCard = openCount = 0;
    cardScale = pictureScale = 0.0f;
    CustomVar::isReplacable = true;

    engine::Sprite* background = screen_kit::pictureOrBlank(layout::background, kLogTag);
    background->setPosition(512, 384);
    // Added before the background at the same z, so the black sheet lies beneath the picture.
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255)), 0);
    addChild(background, 0);

    buttonHome = screen_kit::makeHomeButton([this](engine::Ref* sender) { ButtonHomeCallback(sender); }, kLogTag);
    engine::Menu* menu = engine::Menu::create(buttonHome);
    menu->setPosition(0, 0);
    // The cards are added later at z 0; the higher value keeps the button above them.
    addChild(menu, 51);

    listenToTouchesAndKeys(
        this, [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); },
        onBackKey([this] { ButtonHomeCallback(buttonHome); }));

    playOpening();
    return true;
}

// --- opening and deal ----------------------------------------------------------------

void SceneGame02::playOpening() {
    screen_kit::placeTextAdRibbon(this);
    ZarvoAudio::playEffect("sfx/title_bermain_tebak_gambar", false);
    ZarvoAudio::playGameTheme();
    frozen = true;
    for (const char* sound : kCardSounds) ZarvoAudio::preloadEffect(sound);
    runAction(engine::Sequence::create({wait(layout::questDelay), call([this] { sTitle_Quest(); })}));
    runAction(engine::Sequence::create({wait(layout::openingSeconds), call([this] { afterOpening(); })}));
}

void SceneGame02::sTitle_Quest() { ZarvoAudio::playEffect("sfx/quest_bermain_tebak_gambar", false); }

// Lifts frozen, yet no card can be picked: pickReady stays false until the first preview is over.
void SceneGame02::afterOpening() {
    frozen = false;
    start();
}

void SceneGame02::start() {
    level = 1;
    pickReady = false;
    runAction(engine::Sequence::create({wait(layout::dealDelay), call([this] { resetPlay(); })}));
}

const games::MemoryLayout& SceneGame02::currentLayout() const {
    const std::vector<games::MemoryLayout>& layouts = games::memoryContent().layouts;
    // Level 3 reads index 2. A level outside the table, such as the 0 set after the last win,
    // falls back to the first layout, so the table needs at least one entry.
    const std::size_t index = level >= 1 && level <= static_cast<int>(layouts.size()) ? static_cast<std::size_t>(level - 1) : 0;
    return layouts[index];
}

// Deals the current level, and the order of steps matters. randomPosisi needs both cardCount and
// the pictures that randomGambar has drawn, and the scales must be set before bukaSemua builds its
// flips from them.
void SceneGame02::resetPlay() {
    const games::MemoryLayout& table = currentLayout();
    cardCount = table.cards;
    randomGambar();
    randomPosisi();
    cardScale = table.cardScale;
    pictureScale = table.pictureScale;

    // Goes through the tags of the largest possible board, because cardCount already holds the new
    // number and the old board may have had more cards.
    for (int tag = layout::firstCardTag; tag < layout::firstCardTag + layout::maxCards; ++tag) {
        while (getChildByTag(tag)) removeChildByTag(tag);
    }
    cards.fill(nullptr);
    for (int slot = 0; slot < cardCount; ++slot) {
        engine::Sprite* card = screen_kit::pictureOrBlank(games::memoryContent().cardBack, kLogTag);
        card->setTag(layout::firstCardTag + slot);
        card->setPosition(games::memoryCardPlace(table, slot));
        card->setScale(cardScale);
        addChild(card, 0);
        cards[static_cast<std::size_t>(slot)] = card;
        cardState[static_cast<std::size_t>(slot)] = FaceDown;
    }
    openCount = 0;
    bukaSemua();
}

// Fills pictureOrder with different pictures by drawing again on a repeat. There must be at least
// as many pictures as entries, or the inner loop would not end. A deal uses the first cardCount /
// 2 of them.
void SceneGame02::randomGambar() {
    // -1 equals no picture number, so isBeda can also compare with entries that are not drawn yet.
    pictureOrder.fill(-1);
    for (int i = 0; i < static_cast<int>(pictureOrder.size()); ++i) {
        pictureOrder[static_cast<std::size_t>(i)] = std::rand() % pictureCount;
        while (isBeda(i)) pictureOrder[static_cast<std::size_t>(i)] = std::rand() % pictureCount;
    }
}

// True when another entry holds the same picture. With 4, 9, 4 at the start, index 2 gives true
// because of index 0.
bool SceneGame02::isBeda(int index) const {
    for (int j = 0; j < static_cast<int>(pictureOrder.size()); ++j) {
        if (j != index && pictureOrder[static_cast<std::size_t>(j)] == pictureOrder[static_cast<std::size_t>(index)]) {
            return true;
        }
    }
    return false;
}

// Puts each picture it needs into two free slots, drawing slots until one still holds -1. With 6
// cards, the first three entries of pictureOrder take two slots each and fill the board. cardCount
// should be even, as an odd count leaves one slot at -1.
void SceneGame02::randomPosisi() {
    for (int slot = 0; slot < cardCount; ++slot) cardPicture[static_cast<std::size_t>(slot)] = -1;
    for (int pair = 0; pair < cardCount / 2; ++pair) {
        for (int card = 0; card < 2; ++card) {
            int slot = std::rand() % cardCount;
            while (cardPicture[static_cast<std::size_t>(slot)] != -1) slot = std::rand() % cardCount;
            cardPicture[static_cast<std::size_t>(slot)] = pictureOrder[static_cast<std::size_t>(pair)];
        }
    }
}

// --- flips and the preview ----------------------------------------------------------------

engine::FiniteTimeAction* SceneGame02::flip(engine::Node* card, const std::function<void()>& atTurn) {
    // Narrows the card to zero width, changes its face while nothing can be seen, then widens it
    // again, which looks like a turn. The height stays at cardScale throughout. The step in the
    // middle holds a plain pointer to the card, so the action belongs on that same card.
    return engine::Sequence::create({
        engine::ScaleTo::create(layout::flipHalf, 0.0f, cardScale),
        call([this, card, atTurn] {
            pasangGambarWithParam(card);
            // Empty for the player's picks, whose sound is played at the tap and not at half turn.
            if (atTurn) atTurn();
        }),
        engine::ScaleTo::create(layout::flipHalf, cardScale, cardScale),
    });
}

void SceneGame02::pasangGambarWithParam(engine::Node* card) {
    if (!card) return;
    // Children mean that the face is showing, so one method turns a card both ways: the first flip
    // of the preview adds the face and the picture, the second removes them.
    if (card->getChildrenCount() > 0) {
        card->removeAllChildren();
        return;
    }
    const int slot = card->getTag() - layout::firstCardTag;
    if (slot < 0 || slot >= cardCount) return;
    const engine::Vec2 centre(card->getContentSize().width / 2, card->getContentSize().height / 2);
    engine::Sprite* face = screen_kit::pictureOrBlank(games::memoryContent().cardFace, kLogTag);
    face->setPosition(centre);
    card->addChild(face, 0, layout::faceTag);
    const int number = cardPicture[static_cast<std::size_t>(slot)];
    const std::vector<const char*>& pictures = games::memoryContent().pictures;
    // Tested before it is used as an index, since -1 stands for a slot without a picture.
    const bool known = number >= 0 && number < static_cast<int>(pictures.size());
    engine::Sprite* picture =
        screen_kit::pictureOrBlank(known ? pictures[static_cast<std::size_t>(number)] : "", kLogTag);
    picture->setPosition(centre);
    picture->setScale(pictureScale);
    // cekKartu finds the picture by this tag to make it jump after a match.
    card->addChild(picture, 0, layout::pictureTag);
}

void SceneGame02::bukaSemua() {
    pickReady = false;
    for (int slot = 0; slot < cardCount; ++slot) {
        engine::Sprite* card = cards[static_cast<std::size_t>(slot)];
        // The cards start in turn within one second: with 6 cards slot 0 waits 0 s and slot 5
        // waits 5/6 s. Without the cast, integer division would make every wait 0.
        card->runAction(engine::Sequence::create({
            wait(static_cast<double>(slot) / cardCount),
            flip(card, [this] { sKartuOpen(); }),
            wait(layout::previewFaceUp),
            flip(card, [this] { sKartuOpen(); }),
        }));
        // This delay counts from the deal, not from the card's own start. previewSeconds therefore
        // has to cover the last card's wait, four flip halves and previewFaceUp; otherwise cards
        // could be picked while the preview still turns them.
        runAction(engine::Sequence::create({wait(layout::previewSeconds), call([this] { bKartuFinish(); })}));
    }
}

// Reached after the preview, after a match that leaves cards on the board, and after a wrong pair
// has turned back.
void SceneGame02::bKartuFinish() {
    frozen = false;
    pickReady = true;
}

void SceneGame02::sKartuOpen() { ZarvoAudio::playEffect("sfx/kartu_open", false); }
void SceneGame02::sKartuBack() { ZarvoAudio::playEffect("sfx/kartu_back", false); }
void SceneGame02::sBenar() { ZarvoAudio::playEffect("sfx/star", false); }

// --- turns ------------------------------------------------------------------------------------

bool SceneGame02::onTouchBegan(engine::Touch* touch) {
    // While frozen the touch is not taken at all; between turns it is taken but has no effect.
    if (frozen) return false;
    if (!pickReady || openCount > 1) return true;
    const engine::Vec2 point = touch->getLocation();
    int picked = -1;
    for (int slot = 0; slot < cardCount; ++slot) {
        engine::Sprite* card = cards[static_cast<std::size_t>(slot)];
        // The state test rules out matched cards and the card already picked in this turn, so
        // tapping one card twice cannot make a pair.
        if (card && card->getBoundingBox().containsPoint(point) && cardState[static_cast<std::size_t>(slot)] == FaceDown) {
            picked = slot;
            break;
        }
    }
    if (picked < 0) return true;
    cardState[static_cast<std::size_t>(picked)] = PickedThisTurn;
    engine::Sprite* card = cards[static_cast<std::size_t>(picked)];
    sKartuOpen();
    if (openCount == 0) {
        // pickReady stays true here, so the second card can be tapped while the first is still
        // turning.
        firstCard = picked;
        openCount = 1;
        card->runAction(flip(card, nullptr));
    } else {
        secondCard = picked;
        // Closes the board until bKartuFinish, so firstCard and secondCard keep their values while
        // the pair is judged and turned back.
        pickReady = false;
        openCount = 2;
        // The second card did not start turning before the first, so both faces are up when its
        // flip and judgeDelay are over.
        card->runAction(engine::Sequence::create({flip(card, nullptr), wait(layout::judgeDelay), call([this] { cekKartu(); })}));
    }
    return true;
}

void SceneGame02::cekKartu() {
    // Reset ahead of the branches, so every way out leaves no pick counted; pickReady still holds
    // new picks back.
    openCount = 0;
    engine::Sprite* first = cards[static_cast<std::size_t>(firstCard)];
    engine::Sprite* second = cards[static_cast<std::size_t>(secondCard)];
    if (!first || !second) return;
    if (cardPicture[static_cast<std::size_t>(firstCard)] == cardPicture[static_cast<std::size_t>(secondCard)]) {
        for (engine::Sprite* card : {first, second}) {
            if (engine::Node* picture = card->getChildByTag(layout::pictureTag)) {
                picture->runAction(engine::JumpBy::create(layout::dipSeconds, engine::Vec2::ZERO, layout::dipHeight, 1));
            }
        }
        cardState[static_cast<std::size_t>(firstCard)] = Matched;
        cardState[static_cast<std::size_t>(secondCard)] = Matched;
        // The two states above must be set first, because cekMenang reads them.
        if (!cekMenang()) {
            runAction(engine::Sequence::create({wait(layout::starDelay), call([this] { sBenar(); }), call([this] { bKartuFinish(); })}));
            return;
        }
        // pickReady stays false from here on, so the finished board takes no picks before the next
        // deal has been previewed.
        level += 1;
        char cheer[32];
        std::snprintf(cheer, sizeof cheer, "sfx/true%d", GlobalVar::getRandom(1, 4));
        ZarvoAudio::playEffect(cheer, false);
        runAction(engine::Sequence::create({wait(layout::starDelay), call([this] { sBenar(); })}));
        // With a lastLevel of 3, winning level 2 gives 3 and a new deal; winning level 3 gives 4
        // and goes on to the closing.
        if (level <= games::memoryContent().lastLevel) {
            // Runs on the layer, not on a card, because resetPlay removes the cards.
            runAction(engine::Sequence::create({wait(layout::dealDelay), call([this] { resetPlay(); })}));
            return;
        }
        level = 0;
        nextScreen = NextScreen::Result;
        runAction(engine::Sequence::create({wait(layout::closingDelay), call([this] { playClosing(); })}));
        return;
    }
    // The states change before the cards have turned back, but pickReady is still false, so
    // neither can be picked too early.
    cardState[static_cast<std::size_t>(firstCard)] = FaceDown;
    cardState[static_cast<std::size_t>(secondCard)] = FaceDown;
    sKartuBack();
    first->runAction(engine::Sequence::create({
        engine::ScaleTo::create(layout::flipHalf, 0.0f, cardScale),
        call([this] { hapusGambar1(); }),
        engine::ScaleTo::create(layout::flipHalf, cardScale, cardScale),
    }));
    // Both cards take two flip halves, so it is enough that this sequence opens the board again at
    // its end.
    second->runAction(engine::Sequence::create({
        engine::ScaleTo::create(layout::flipHalf, 0.0f, cardScale),
        call([this] { hapusGambar2(); }),
        engine::ScaleTo::create(layout::flipHalf, cardScale, cardScale),
        call([this] { bKartuFinish(); }),
    }));
}

bool SceneGame02::cekMenang() const {
    for (int slot = 0; slot < cardCount; ++slot) {
        if (cardState[static_cast<std::size_t>(slot)] != Matched) return false;
    }
    // Without this test an empty board would pass the loop and count as won.
    return cardCount > 0;
}

void SceneGame02::clearFace(int slot) {
    // getCard gives null for a slot outside the deal, and nothing happens then.
    if (engine::Sprite* card = getCard(slot)) card->removeAllChildren();
}
void SceneGame02::hapusGambar1() { clearFace(firstCard); }
void SceneGame02::hapusGambar2() { clearFace(secondCard); }

// --- leaving ------------------------------------------------------------------------------------

void SceneGame02::ButtonHomeCallback(engine::Ref*) {
    ZarvoAudio::playEffect("sfx/touch", false);
    nextScreen = NextScreen::Menu;  // also turns a closing already under way toward the menu
    // The sound and the change to Menu come before this test, so they also happen for a press that
    // is dropped here. A scale other than 1.0 means that the button is still moving.
    if (buttonHome->getScale() != 1.0f || !CustomVar::isReplacable) return;
    CustomVar::isReplacable = false;
    buttonHome->runAction(buttonBounce([this] { playClosing(); }));
}

void SceneGame02::playClosing() {
    // The first closing to run hands over, where `nextScreen` says by then:
    // the last pair judged during Home's bounce leads to the results.
    if (!handOver_.claim()) return;
    // Undoes the preload of playOpening; behind the claim it runs once per screen.
    for (const char* sound : kCardSounds) ZarvoAudio::unloadEffect(sound);
    frozen = true;
    Advertising::removeAds();
    afterClosing();
}

void SceneGame02::afterClosing() {
    // Cancels the deal, preview and closing delays that still wait on the layer.
    stopAllActions();
    ZarvoAudio::stopAllEffects();
    ZarvoAudio::stopBackgroundMusic();
    if (nextScreen == NextScreen::Result) {
        // Reached after the last level is won, so the record gets five stars however many turns it
        // took.
        games::writeResults(2, 0, 5);
        screen_kit::handOverTo({"SceneResult", engine::TransitionKind::FadeBL, kHandOverSeconds}, kLogTag);
    } else {
        engine::Director::getInstance()->setDepthTest(false);
        screen_kit::handOverTo({screen_kit::kMenuScreen, engine::TransitionKind::Fade, kHandOverSeconds}, kLogTag);
    }
}

// --- inspection ------------------------------------------------------------------------------------

engine::Sprite* SceneGame02::getCard(int slot) const {
    return slot >= 0 && slot < cardCount ? cards[static_cast<std::size_t>(slot)] : nullptr;
}
int SceneGame02::getCardPicture(int slot) const {
    // The limit is cardCount and not the array's size, because slots beyond it may still hold
    // pictures of a larger earlier deal.
    return slot >= 0 && slot < cardCount ? cardPicture[static_cast<std::size_t>(slot)] : -1;
}
int SceneGame02::getCardState(int slot) const {
    return slot >= 0 && slot < cardCount ? cardState[static_cast<std::size_t>(slot)] : -1;
}
// Looks at the card's children, not at cardState. The answer changes at half turn, and it is true
// during the preview although the state is FaceDown.
bool SceneGame02::isFaceUp(int slot) const {
    const engine::Sprite* card = getCard(slot);
    return card && card->getChildrenCount() > 0;
}
