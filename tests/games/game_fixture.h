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
#include "ads/zarvo_ads.h"
#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/java_classes.h"
#include "engine/input/touch.h"
#include "navigation/navigation_fixture.h"
#include "support/cross_ads_pictures.h"
#include "support/text_ads_probe.h"

namespace testing_support {

class GameTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        // A game is reached through the menu, whose first build used up the
        // run's first interstitial request.
        ZarvoAds::_isFirstAd = false;
        host::JavaPartStandin::setInterstitialReady(false);
        ZarvoCrossAds::resetState();
        ZarvoCrossAdsInterstitial::_closeAdsCallback = nullptr;
        loadAppPacks();
    }
    void TearDown() override {
        // A promotion left open lets its continuation go while the app still stands.
        ZarvoCrossAdsInterstitial::_closeAdsCallback = nullptr;
        NavigationTest::TearDown();
    }

    // Whether the screen takes a touch that begins here (without dispatching it).
    template <typename Screen>
    static bool takes(Screen* screen, const engine::Vec2& at) {
        engine::Touch* touch = engine::Touch::create(99, at);
        return screen->onTouchBegan(touch, nullptr);
    }

    // Interstitials asked of the ad network: AdMob's showInterstitialAds with
    // the flag set, as the ad helper calls it for id 0.
    static std::size_t interstitialsShown() {
        std::size_t n = 0;
        for (const auto& e : events("java")) {
            const engine::TraceValue* args = e.find("args");
            if (e.str("class") == java_classes::kAdMobInterstitial && e.str("method") == "showInterstitialAds" &&
                args && args->toJson() == "[true]") {
                ++n;
            }
        }
        return n;
    }

    // The client's removeAds calls since markAdRemovals.
    void markAdRemovals() { adRemovalCounter.mark(); }
    unsigned long long adRemovals() const { return adRemovalCounter.sinceMark(); }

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

    AdRemovalCounter adRemovalCounter;
};

}  // namespace testing_support
