// A mini-game on the virtual clock: the app's packs and sounds generated
// from the manifest, the stand-in Java part, a seeded shared generator, and
// helpers to open a game, read its hand-overs and find its effects in game
// time (seconds since the game was opened).
#pragma once

#include <string>
#include <vector>

#include "engine/base/recorder.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "navigation/navigation_fixture.h"

namespace games_testing {

class MiniGameTest : public testing_support::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        loadAppPacks();
        engine::Recorder::instance().clear();
    }
    void TearDown() override {
        kept.reset();
        NavigationTest::TearDown();
    }

    template <typename Screen>
    Screen* open() {
        Screen* screen = start<Screen>();
        // Kept past its hand-over, so a test may look at the game after it left.
        kept = engine::RefPtr<engine::Node>(screen);
        opened = now();
        return screen;
    }

    // Seconds since the game was opened.
    double gameTime() const { return now() - opened; }
    void runUntilGameTime(double t) { runUntil(opened + t); }

    // Scene replacements after the game's own start.
    static std::vector<engine::TraceEvent> handOvers() { return sceneReplacements(); }
    // Game times at which the effect started.
    std::vector<double> effectGameTimes(const std::string& sound) const {
        std::vector<double> times = effectTimes(sound);
        for (double& t : times) t -= opened;
        return times;
    }

    double opened = 0.0;
    engine::RefPtr<engine::Node> kept;
};

}  // namespace games_testing
