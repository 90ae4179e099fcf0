// The parent gate on a 1024 x 768 window, opened at time 0 with the app's
// packs, and the moves a child makes on it: taps on pictures, undo, open,
// close, each followed through to the end of its 0.4 s wobble.
#pragma once

#include <string>

#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "navigation/gate_layout.h"
#include "navigation/scene_persetujuan.h"
#include "navigation_fixture.h"

namespace testing_support {

class GateTest : public NavigationTest {
protected:
    static constexpr double wobbleSeconds = 0.4;

    void SetUp() override {
        NavigationTest::SetUp();
        loadAppPacks();
    }

    ScenePersetujuan* openGate() {
        gate = start<ScenePersetujuan>();
        return gate;
    }
    // Touches count from 0.7 s; everything has popped in by 2.1 s.
    void pastOpening() { runUntil(std::max(now(), 0.7)); }
    void allPoppedIn() { runUntil(std::max(now(), 2.1)); }

    static engine::Vec2 choicePlace(int picture) { return gate_layout::choicePlaces.at(picture - 1); }
    static engine::Vec2 closePlace() { return gate_layout::closeButton.place; }
    static engine::Vec2 undoPlace() { return gate_layout::undoButton.place; }
    static engine::Vec2 openPlace() { return gate_layout::openButton.place; }

    // Taps picture n and lets it land.
    void choose(int picture) {
        tap(choicePlace(picture));
        runFor(wobbleSeconds);
    }
    void chooseInOrder(int a, int b, int c) {
        choose(a);
        choose(b);
        choose(c);
    }
    void solve() { chooseInOrder(gate->expectedPicture(1), gate->expectedPicture(2), gate->expectedPicture(3)); }
    void undo() {
        tap(undoPlace());
        runFor(wobbleSeconds);
    }

    // Whether the sprite shows the pack frame of that name.
    static bool shows(const engine::Sprite* sprite, const std::string& frame) {
        const engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        return sprite && wanted && sprite->getSpriteFrame() == wanted;
    }

    ScenePersetujuan* gate = nullptr;
};

}  // namespace testing_support
