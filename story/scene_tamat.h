// SceneTamat: the ending page after story page 9. A the-end panel with the
// story's moral, the closing tune, and two looping characters, the mascot
// and the grandmother, who play a sound when touched. In auto mode the page
// goes back to the main menu when the tune has had its 13.8 s; in
// read-it-myself mode the main theme follows the tune, the characters sound
// in turn every 6.5 s, and the close button or the Back key leaves.
//
// The rules that matter:
// - The page leaves once. The first `closeScene` requests the interstitial
//   and hands over; a later one (a close bounce that ends after the auto
//   close) does nothing. Close and Back go through `CustomVar::isReplacable`;
//   the auto close does not.
// - The two characters share one lock: while either one's sound holds it
//   (1.2 s) neither plays, from a touch or from the loop.
// - The tune plays as the music whatever the music switch says; the theme
//   after it only with the switch on. Leaving during the tune swaps the tune
//   for the main theme; leaving after it lets the theme play on.
#pragma once

#include "core/screen_kit.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class SceneTamat : public engine::Layer {
public:
    // Never null: when the page cannot be built the scene stays empty (logged).
    static engine::Scene* scene();

    bool init() override;
    void playOpening();
    void afterOpening();
    void playAnimCeri();
    void playAnimNenek();
    void bCeriFinish();
    void bNenekFinish();
    void closeScene();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}
    void onKeyPressed(engine::KeyCode keyCode, engine::Event* event);

    // --- what tests and tools look at -------------------------------------------
    engine::Sprite* getBackground() const { return background; }
    engine::Sprite* getCloseButton() const { return closeButton; }
    engine::Sprite* getMascot() const { return mascot; }
    engine::Sprite* getGrandmother() const { return grandmother; }
    engine::Label* getHeading() const { return heading; }
    engine::Label* getMoral() const { return moral; }
    // Both characters' flags are set and cleared together.
    bool isCharacterReady() const { return readyCeri && readyNenek; }
    bool isTunePlaying() const { return tunePlaying; }
    bool hasLeft() const { return handOver_.isClaimed(); }

protected:
    SceneTamat() = default;

private:
    void buildPictures();
    void buildCharacters();
    void buildLabels();
    // The button bounce on the close button, a wait, then `closeScene`.
    void bounceThenClose(double waitAfter);
    // Takes the lock over both characters, sounds, and lets `finish` free it 1.2 s later.
    void playCharacterSound(engine::Sprite* character, const char* sound, void (SceneTamat::*finish)());

    // Members in the page's order.
    engine::Sprite* background = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* closeButton = nullptr;
    engine::Sprite* mascot = nullptr;
    engine::Sprite* grandmother = nullptr;
    bool readyCeri = false;
    bool readyNenek = false;
    bool tunePlaying = false;
    engine::Label* heading = nullptr;
    engine::Label* moral = nullptr;

    screen_kit::HandOver handOver_;
};
