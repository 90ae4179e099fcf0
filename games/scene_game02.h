// SceneGame02: the memory-cards game, five levels of face-down cards.
//
// Each level is dealt from its layout (memory_layouts.h) with pairs of
// pictures drawn from sixteen: a preview turns every card up in turn for
// 2 s, then the child turns two cards a turn. A pair stays up and dips;
// two different pictures turn down again. A level's last pair brings a
// cheer and the next deal; after level 5 the game fades to the result
// screen with five stars. Home and Back lead to the main menu at any time
// until a closing starts, also while the game is frozen.
//
// The rules that matter:
// - The deal and the shuffle use the C library's rand(), which the app never
//   seeds, so the same draws repeat from one start of the app to the next.
// - One hand-over, claimed by the first closing that runs (the 0.25 s after
//   the last pair, or Home at the end of its bounce), going where
//   `nextScreen` says by then: Home inside that 0.25 s turns it toward the
//   menu, the last pair judged during Home's bounce toward the results.
// - A card is face up exactly when it has children (its face and picture).
#pragma once

#include <array>
#include <functional>

#include "core/screen_kit.h"
#include "engine/scene/layer.h"
#include "games/memory_layouts.h"
#include "games/game_support.h"

namespace engine {
class FiniteTimeAction;
class MenuItemSprite;
class Node;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class SceneGame02 : public engine::Layer {
public:
    enum class NextScreen { Menu, Result };
    enum CardState { FaceDown = 0, PickedThisTurn = 1, Matched = 2 };

    static engine::Scene* scene();
    bool init() override;

    // --- the steps of the game ---------------------------------------------------
    void playOpening();
    void afterOpening();
    void sTitle_Quest();
    void start();
    void resetPlay();
    void randomGambar();
    // True while another entry of the picture order holds entry index's value.
    bool isBeda(int index) const;
    void randomPosisi();
    void bukaSemua();
    void pasangGambarWithParam(engine::Node* card);
    void cekKartu();
    bool cekMenang() const;
    void hapusGambar1();
    void hapusGambar2();
    void bKartuFinish();
    void sKartuOpen();
    void sKartuBack();
    void sBenar();
    virtual void ButtonHomeCallback(engine::Ref* sender);
    void playClosing();
    void afterClosing();

    // --- what tests look at --------------------------------------------------------
    bool isFrozen() const { return frozen; }
    bool isPickReady() const { return pickReady; }
    NextScreen getNextScreen() const { return nextScreen; }
    int getLevel() const { return level; }
    int getCardCount() const { return cardCount; }
    int getOpenCount() const { return openCount; }
    float getCardScale() const { return cardScale; }
    // Null for a slot without a card.
    engine::Sprite* getCard(int slot) const;
    int getCardPicture(int slot) const;
    int getCardState(int slot) const;
    bool isFaceUp(int slot) const;
    engine::MenuItemSprite* getHomeButton() const { return buttonHome; }

protected:
    SceneGame02() = default;

private:
    bool onTouchBegan(engine::Touch* touch);
    const games::MemoryLayout& currentLayout() const;
    // x scale to 0, the face changes (with `atTurn`), x scale back.
    engine::FiniteTimeAction* flip(engine::Node* card, const std::function<void()>& atTurn);
    void clearFace(int slot);

    engine::MenuItemSprite* buttonHome = nullptr;
    std::array<engine::Sprite*, games::memory_layout::maxCards> cards{};

    bool frozen = false;
    bool pickReady = false;
    NextScreen nextScreen = NextScreen::Menu;
    int level = 0;
    int cardCount = 0;
    int pictureCount = 16;
    std::array<int, 16> pictureOrder{};
    std::array<int, games::memory_layout::maxCards> cardPicture{};
    std::array<int, games::memory_layout::maxCards> cardState{};
    int firstCard = 0;
    int secondCard = 0;
    int openCount = 0;
    float cardScale = 0.0f;
    float pictureScale = 0.0f;
    screen_kit::HandOver handOver_;
};
