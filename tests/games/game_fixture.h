// A fresh app for every games test: the navigation fixture's window, packs,
// sounds, stand-in Java part and seeded random generator, with the texture
// packs loaded, plus helpers to open a game or the result screen as the
// menu would and to read the hand-overs it makes.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "ads/zarvo_cross_ads.h"
#include "ads/zarvo_cross_ads_interstitial.h"
#include "core/custom_var.h"
#include "core/global_var.h"
#include "engine/input/touch.h"
#include "navigation/navigation_fixture.h"
#include "support/cross_ads_pictures.h"
#include "placeholders/placeholder_ads.h"

namespace testing_support {

class GameTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        ZarvoAds::placeholderInterstitialReady = false;
        ZarvoCrossAds::resetState();
        ZarvoCrossAdsInterstitial::_closeAdsCallback = nullptr;
        loadAppPacks();
    }
    void TearDown() override {
        // A promotion left open lets its continuation go while the app still stands.
        ZarvoCrossAdsInterstitial::_closeAdsCallback = nullptr;
        ZarvoAds::placeholderInterstitialReady = false;
        NavigationTest::TearDown();
    }

    // Whether the screen takes a touch that begins here (without dispatching it).
    template <typename Screen>
    static bool takes(Screen* screen, const engine::Vec2& at) {
        engine::Touch* touch = engine::Touch::create(99, at);
        return screen->onTouchBegan(touch, nullptr);
    }

    // Placeholder log lines of one advertising call ("ZarvoAds::showInterstitial").
    static std::size_t adCalls(const std::string& call) {
        std::size_t n = 0;
        for (const auto& e : events("log")) {
            if (e.str("tag") == "placeholder" && e.str("text") == call) ++n;
        }
        return n;
    }

    // Scenes pushed over the running one (the cross-promotion interstitial).
    static std::size_t pushes() {
        std::size_t n = 0;
        for (const auto& e : events("scene")) n += e.str("op") == "push";
        return n;
    }
    // A tap on the interstitial's close button (60 left of and 40 below the
    // window's top-right corner), and the frame that pops it.
    void closePromotion() {
        const engine::Size window = director->getWinSize();
        tap(engine::Vec2(window.width - 60, window.height - 40));
        frames(1);
    }

    // What the menu's game picker writes before it builds a game.
    static void chooseGame(int game) {
        GlobalVar::resultsGame = game;
        GlobalVar::resultsType = game == 4 ? 1 : 0;
    }

    // A finished game's record, as the result screen reads it.
    static void setResults(int game, int type, int stars, int score = 0) {
        GlobalVar::resultsGame = game;
        GlobalVar::resultsType = type;
        GlobalVar::resultsStar = stars;
        GlobalVar::resultsScore = score;
    }

    // Scene replacements after the first scene, in order.
    static std::vector<engine::TraceEvent> handOvers() { return sceneReplacements(); }
    // "SceneMenu by fade 1.0", for readable expectations; empty when none.
    static std::string lastHandOver() {
        const std::vector<engine::TraceEvent> changes = handOvers();
        if (changes.empty()) return std::string();
        const engine::TraceEvent& last = changes.back();
        char duration[16];
        std::snprintf(duration, sizeof duration, "%.2f", last.num("duration"));
        return last.str("scene") + " by " + last.str("transition") + " " + duration;
    }
};

}  // namespace testing_support
