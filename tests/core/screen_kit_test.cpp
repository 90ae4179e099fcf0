/*
 * Drives the helpers that screens share: handing over to another scene, claiming that hand-over
 * once, hit-testing buttons, and making sprites or buttons whose picture may be missing. The
 * fixture registers counting factories for two screen names and starts an empty scene, so a test
 * can compare how often a screen was built with the replacements found in the recorded trace. The
 * counters and the menu switch are static because the factories stored in the directory read them
 * later. SetUp zeroes the counters and TearDown restores the switch and the shared replace flag.
 */
#include "core/screen_kit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/custom_var.h"
#include "core/screen_directory.h"
#include "core_fixture.h"
#include "stand_in_screen.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"

namespace {

using engine::TransitionKind;
using testing_support::CoreTest;
using testing_support::StandInScreen;

class ScreenKitTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        registerStandIn("SceneHere");
        registerStandIn(screen_kit::kMenuScreen);
        // A hand-over replaces a running scene, so one must run first. Its start is not a
        // "replace" event and does not show up in handOvers().
        director->runWithScene(engine::Scene::create());
    }
    void TearDown() override {
        // Both flags are static and would carry over into the next test if a test left them
        // changed.
        menuMissing = false;
        // The shared flag as the app starts.
        CustomVar::isReplacable = true;
        CoreTest::TearDown();
    }

    // The stand-in screen, counting how often it was asked for; the menu's
    // gives none while `menuMissing` is set.
    static void registerStandIn(const std::string& name) {
        // The map outlives a single test, so each registration starts the count again at zero.
        builds[name] = 0;
        // The name is captured by value because the directory keeps the lambda after this call has
        // returned, when a captured reference would dangle.
        ScreenDirectory::registerScreen(name, [name]() -> engine::Scene* {
            ++builds[name];
            // The switch is read at build time, so a test can set it after SetUp has registered
            // the menu. The request is counted even when the answer is null.
            return menuMissing && name == screen_kit::kMenuScreen ? nullptr : StandInScreen::scene();
        });
    }

    // The transition of every hand-over after the first scene.
    static std::vector<std::string> handOvers() {
        std::vector<std::string> made;
        for (const engine::TraceEvent& e : engine::Recorder::instance().events("scene")) {
            if (e.str("op") == "replace") made.push_back(e.str("transition"));
        }
        return made;
    }
    static bool menuMissing;
    static std::map<std::string, int> builds;
};

bool ScreenKitTest::menuMissing = false;
std::map<std::string, int> ScreenKitTest::builds;

TEST_F(ScreenKitTest, HandOverUsesTheTransitionItIsGivenWithItsTraceName) {
    // Each kind is paired with the name the trace must record for it. A further row also changes
    // the build count of 7 expected below.
    const std::pair<TransitionKind, const char*> kinds[] = {
        {TransitionKind::Fade, "fade"},         {TransitionKind::FadeBL, "fade_bl"},
        {TransitionKind::FadeUp, "fade_up"},    {TransitionKind::FadeDown, "fade_down"},
        {TransitionKind::PageTurn, "page_turn"}, {TransitionKind::PageTurnBack, "page_turn_back"},
        {TransitionKind::MoveInT, "move_in_t"},
    };
    std::vector<std::string> expected;
    for (const auto& [kind, name] : kinds) {
        ASSERT_TRUE(screen_kit::handOverTo({"SceneHere", kind, 1.0}, "kit")) << name;
        expected.push_back(name);
        // At sixty frames a second this is about 1.17 s, longer than the one-second transition, so
        // each hand-over is finished before the next one begins.
        frames(70);
    }
    EXPECT_EQ(handOvers(), expected);
    EXPECT_EQ(builds["SceneHere"], 7);
    EXPECT_EQ(builds[screen_kit::kMenuScreen], 0);
}

TEST_F(ScreenKitTest, AScreenThatCannotBeBuiltHandsOverToTheMenuOnce) {
    std::vector<std::string> built;
    auto before = [&](const screen_kit::Destination& d, bool toMenuInstead) {
        built.push_back(std::string(d.screen) + (toMenuInstead ? " instead" : ""));
    };
    // No factory is registered under this name, which forces the fallback to the menu.
    ASSERT_TRUE(screen_kit::handOverTo({"SceneNobodyBuilt", TransitionKind::FadeBL, 0.5}, "kit", before));
    // The request asked for FadeBL, but the trace shows a plain fade: the fallback does not take
    // over the requested kind. Exactly one replacement happens, the one to the menu.
    EXPECT_EQ(handOvers(), std::vector<std::string>{"fade"});
    EXPECT_EQ(builds[screen_kit::kMenuScreen], 1);
    // The callback runs once for each destination tried, first the requested one and then the
    // menu, and its flag is true only when the menu stands in for another screen.
    EXPECT_EQ(built, (std::vector<std::string>{"SceneNobodyBuilt", "SceneMenu instead"}));
    EXPECT_EQ(logLines("kit", "SceneNobodyBuilt could not be built, going to the menu"), 1u);
    const auto scenes = engine::Recorder::instance().events("scene");
    EXPECT_DOUBLE_EQ(scenes.back().num("duration"), 0.5);
}

TEST_F(ScreenKitTest, WithoutAMenuNothingIsReplacedAndTheMenuIsAskedForOnce) {
    menuMissing = true;
    // Three ways to end without a scene: an unregistered name, the menu itself, and no name at
    // all. Each must fail after a single request to the menu.
    const screen_kit::Destination cases[] = {
        {"SceneNobodyBuilt", TransitionKind::Fade, 1.0},
        {screen_kit::kMenuScreen, TransitionKind::Fade, 1.0},
        {nullptr, TransitionKind::Fade, 1.0},
    };
    for (const screen_kit::Destination& to : cases) {
        // Reset for each case, so that the check below sees the requests of this call alone. For
        // the menu as the destination a count of 2 would mean that it was tried again as its own
        // fallback.
        builds[screen_kit::kMenuScreen] = 0;
        EXPECT_FALSE(screen_kit::handOverTo(to, "kit"));
        EXPECT_EQ(builds[screen_kit::kMenuScreen], 1) << (to.screen ? to.screen : "(none)");
    }
    EXPECT_TRUE(handOvers().empty());
    EXPECT_EQ(logLines("kit", "no main menu to go back to"), 3u);
    // A failing menu is reported by the "no main menu" line alone, not also as a screen that could
    // not be built.
    EXPECT_EQ(logLines("kit", "SceneMenu could not be built"), 0u);
}

TEST_F(ScreenKitTest, AHandOverIsClaimedOnceUntilItIsReleased) {
    screen_kit::HandOver handOver;
    EXPECT_TRUE(handOver.claim());
    EXPECT_FALSE(handOver.claim());
    // A hand-over already claimed refuses this form too, and the refusal leaves the shared flag
    // alone, as the check after release() shows.
    EXPECT_FALSE(handOver.claimWithReplacable());
    handOver.release();
    EXPECT_TRUE(CustomVar::isReplacable);
    // Success needs both an unclaimed hand-over and a true replace flag, and it sets the flag to
    // false.
    EXPECT_TRUE(handOver.claimWithReplacable());
    EXPECT_FALSE(CustomVar::isReplacable);
    EXPECT_TRUE(handOver.isClaimed());

    // A button of another screen part took the replace flag first.
    screen_kit::HandOver other;
    EXPECT_FALSE(other.claimWithReplacable());
    // Losing the shared flag must not leave this object claimed, or it would stay blocked although
    // it never handed over.
    EXPECT_FALSE(other.isClaimed());
}

TEST_F(ScreenKitTest, AButtonIsHitInItsParentsSpaceAndAsDrawn) {
    engine::Node* panel = engine::Node::create();
    panel->setPosition(100, 200);
    director->getRunningScene()->addChild(panel);
    engine::Sprite* button = engine::Sprite::create();
    button->setContentSize(engine::Size(40, 20));
    button->setPosition(10, 10);  // centred: the box spans (-10, 0) to (30, 20) in the panel
    panel->addChild(button);

    // Points are in window coordinates, and the panel stands at (100, 200). So (125, 215) becomes
    // (25, 15) and lies in the box, (85, 210) becomes (-15, 10) and falls left of -10, and (90,
    // 210) lands on the edge, which counts as a hit.
    const struct {
        const char* what;
        engine::Vec2 at;
        bool hit;
    } points[] = {{"inside, in the window", {125, 215}, true},
                  {"inside, in the panel's own space", {25, 15}, false},
                  {"left of it", {85, 210}, false},
                  {"on its left edge", {90, 210}, true}};
    for (const auto& p : points) EXPECT_EQ(screen_kit::hits(button, p.at), p.hit) << p.what;
    EXPECT_FALSE(screen_kit::hits(nullptr, {0, 0}));

    EXPECT_TRUE(screen_kit::hitsAsDrawn(button, {125, 215}));
    button->setScale(0);
    // (110, 210) is the button's own position in the window, the point it shrinks to. The plain
    // test ignores the scale and still hits, while the drawn test finds no area.
    EXPECT_TRUE(screen_kit::hits(button, {110, 210}));
    EXPECT_FALSE(screen_kit::hitsAsDrawn(button, {110, 210}));
    button->setScale(1);
    // The scale is back at 1, so the miss that follows comes from visibility alone.
    button->setVisible(false);
    EXPECT_FALSE(screen_kit::hitsAsDrawn(button, {125, 215}));
}

TEST_F(ScreenKitTest, AMissingPictureIsABlankSpriteAndALogLine) {
    engine::Sprite* blank = screen_kit::placedPicture({"SceneKit/NoSuchPicture.png", {3, 4}}, "kit");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getPosition(), engine::Vec2(3, 4));
    EXPECT_EQ(logLines("kit", "missing picture \"SceneKit/NoSuchPicture.png\""), 1u);
    EXPECT_NE(screen_kit::fileOrBlank("internal/NoSuchPicture.png"), nullptr);

    // A button of a missing file or of a frame no loaded pack has.
    using MakeButton = engine::MenuItemSprite* (*)(const char*, const screen_kit::ButtonCallback&, int, const char*);
    // Both factories share one signature, so a function pointer lets the same checks run on a file
    // button and a pack button.
    const struct {
        MakeButton make;
        const char* name;
    } buttons[] = {{screen_kit::fileButtonOrBlank, "internal/NoSuchButton.png"},
                   {screen_kit::packButtonOrBlank, "NoSuchButtonFrame.png"}};
    for (const auto& b : buttons) {
        int taps = 0;
        // The callback holds a reference to the loop's counter, so the button may be activated
        // only within this round.
        engine::MenuItemSprite* blankButton = b.make(b.name, [&taps](engine::Ref*) { ++taps; }, 0, "kit");
        ASSERT_NE(blankButton, nullptr) << b.name;
        // A blank button has no size but is otherwise complete: it has a disabled image and still
        // runs its callback when activated.
        EXPECT_EQ(blankButton->getContentSize(), engine::Size(0, 0));
        EXPECT_NE(blankButton->getDisabledImage(), nullptr);
        EXPECT_EQ(logLines("kit", std::string("missing button picture \"") + b.name + "\""), 1u);
        blankButton->activate();
        EXPECT_EQ(taps, 1) << "its action still runs";
    }

    // A null callback is accepted here, and the button is still put in its fixed place.
    engine::MenuItemSprite* home = screen_kit::makeHomeButton(nullptr, "kit");
    EXPECT_EQ(home->getPosition(), screen_kit::kHomeButtonPlace);
}

}  // namespace
