/*
 * Sends touches through the director's event dispatcher and reads from one log who answered them.
 * Under the menu lies a page whose listener takes what reaches it, so "page" in the log means that
 * the menu let a touch through, and a button's name means that its callback ran. The page logs
 * when a finger goes down and a button when it lifts, which decides the order of entries when two
 * fingers are in play. ToggleTest adds a two-state item to the same set-up, and some tests call
 * activate() directly, without a touch.
 */
#include "engine/ui/menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/director/transition.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item_sprite.h"
#include "engine/ui/menu_item_toggle.h"
#include "support/engine_fixture.h"

using namespace engine;
using Phase = EventDispatcher::TouchPhase;
using Log = std::vector<std::string>;

namespace {

// A bare node with a size is enough for a picture here, as hit areas and placement depend on the
// size and no texture has to be loaded.
Node* picture(float w, float h) {
    Node* node = Node::create();
    node->setContentSize(Size(w, h));
    return node;
}

// A page layer with its own swallowing listener and, above it, a menu at (0, 0).
class MenuTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director->runWithScene(scene);
        page = Layer::create();
        scene->addChild(page);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // Returning true claims the touch, and with swallowing on it goes no further. Only the
        // start is logged, so a whole tap on the page leaves one entry.
        listener->onTouchBegan = [this](Touch*, Event*) {
            log.push_back("page");
            return true;
        };
        // The listener's turn follows the page's place in the drawing order, so the menu, drawn
        // above the page, is asked first.
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, page);
        menu = Menu::create();
        // A new menu sits at the window centre. At (0, 0) the items' positions are also window
        // positions, which the touch points in the tests count on.
        menu->setPosition(0, 0);
        page->addChild(menu, 1);
    }

    // A 100 x 60 button centred at (x, y): it covers (x - 50, y - 30) to (x + 50, y + 30).
    MenuItemSprite* button(const std::string& name, float x, float y, Node* disabled = nullptr) {
        // The callback keeps its own copy of the name, as the caller's string may be gone by the
        // time of the tap.
        auto* item = MenuItemSprite::create(picture(100, 60), picture(100, 60), disabled,
                                            [this, name](Ref*) { log.push_back(name); });
        item->setPosition(x, y);
        menu->addChild(item);
        return item;
    }

    // The id tells fingers apart: a touch has to keep the same one from Began to Ended, and the
    // default suits tests with a single finger.
    void touch(Phase phase, Vec2 at, int id = 0) { director->getEventDispatcher()->dispatchTouch(phase, id, at); }
    void tap(Vec2 at) {
        touch(Phase::Began, at);
        touch(Phase::Ended, at);
    }

    Scene* scene = nullptr;
    Layer* page = nullptr;
    Menu* menu = nullptr;
    Log log;
};

TEST_F(MenuTest, AMenuIsPlacedByItsLowerLeftCornerAndStartsAtTheWindowCentre) {
    Menu* fresh = Menu::create();
    const Size window = director->getWinSize();
    EXPECT_EQ(fresh->getPosition(), Vec2(window.width / 2, window.height / 2));
    // With the anchor ignored the position is that of the lower-left corner, so an item at (0, 0)
    // in a fresh menu appears at the window centre.
    EXPECT_TRUE(fresh->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(fresh->getContentSize(), window);
}

TEST_F(MenuTest, AMenuDrawnAboveThePageTakesTheTapBeforeThePage) {
    button("home", 200, 200);
    tap(Vec2(200, 200));
    // No "page" entry: the menu also kept the tap from going on to the page below.
    EXPECT_EQ(log, (Log{"home"}));
    tap(Vec2(600, 600));  // off the button: the page takes it
    EXPECT_EQ(log, (Log{"home", "page"}));
}

TEST_F(MenuTest, TheHitAreaIsTheItemsOwnRectangleEdgesIncluded) {
    struct Case {
        const char* name;
        std::function<void(MenuItem*)> change;
        Vec2 at;
        bool hits;
    };
    // The button covers x 150 to 250 and y 170 to 230. Scaled by 2 it reaches from (100, 140) to
    // (300, 260), and by 0.5 its left edge is at 175, so 170 misses. Turned by 90 degrees it
    // covers x 170 to 230 and y 150 to 250, which lets (200, 245) in and leaves (240, 200) out.
    const Case cases[] = {
        {"centre", nullptr, {200, 200}, true},
        {"lower-left corner", nullptr, {150, 170}, true},
        {"upper-right corner", nullptr, {250, 230}, true},
        {"just left", nullptr, {149.5f, 200}, false},
        {"just above", nullptr, {200, 230.5f}, false},
        {"scaled 2: inside the grown edge", [](MenuItem* i) { i->setScale(2.0f); }, {100, 140}, true},
        {"scaled 0.5: outside the shrunk edge", [](MenuItem* i) { i->setScale(0.5f); }, {170, 200}, false},
        {"scale 0", [](MenuItem* i) { i->setScale(0.0f); }, {200, 200}, false},
        {"x scale 0", [](MenuItem* i) { i->setScaleX(0.0f); }, {200, 200}, false},
        {"rotated 90: tall now", [](MenuItem* i) { i->setRotation(90.0f); }, {200, 245}, true},
        {"rotated 90: narrow now", [](MenuItem* i) { i->setRotation(90.0f); }, {240, 200}, false},
        {"a big child does not enlarge it",
         [](MenuItem* i) { i->addChild(picture(500, 500)); }, {400, 400}, false},
        {"transparent still hits", [](MenuItem* i) { i->setOpacity(0); }, {200, 200}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuItemSprite* item = button("hit", 200, 200);
        // Cases without a change hold an empty std::function, and calling one would throw.
        if (c.change) c.change(item);
        log.clear();
        tap(c.at);
        EXPECT_EQ(log, c.hits ? Log{"hit"} : Log{"page"});
        // The next case adds its own button at the same place, so this one must not stay to catch
        // the tap.
        menu->removeAllChildren();
    }
}

TEST_F(MenuTest, ItemsThatCannotTakeTouchesLetThemThrough) {
    struct Case {
        const char* name;
        std::function<void(Layer*, Menu*, MenuItem*)> change;
    };
    const Case cases[] = {
        {"hidden item", [](Layer*, Menu*, MenuItem* i) { i->setVisible(false); }},
        {"disabled item", [](Layer*, Menu*, MenuItem* i) { i->setEnabled(false); }},
        {"disabled menu", [](Layer*, Menu* m, MenuItem*) { m->setEnabled(false); }},
        {"hidden menu", [](Layer*, Menu* m, MenuItem*) { m->setVisible(false); }},
        {"menu inside a hidden node",
         [](Layer* p, Menu* m, MenuItem*) {
             // The page keeps hearing; only the menu's holder is hidden.
             RefPtr<Menu> keep(m);
             // Moved without clean-up, so the menu is not shut down on the way. Between the two
             // parents only keep holds it.
             m->removeFromParentAndCleanup(false);
             Node* holder = Node::create();
             holder->addChild(m);
             p->addChild(holder, 1);
             holder->setVisible(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes stick to the menu and page, so each case gets a new set-up. The pointers are
        // replaced too, which is why the button is made after this. The test's own TearDown() then
        // matches the last SetUp().
        TearDown();
        SetUp();
        // SetUp() does not empty the log, so entries of the case before would still be in it.
        log.clear();
        MenuItemSprite* item = button("home", 200, 200);
        c.change(page, menu, item);
        tap(Vec2(200, 200));
        EXPECT_EQ(log, (Log{"page"}));
    }
}

TEST_F(MenuTest, ColourLayersTakeNoTouches) {
    button("home", 200, 200);
    // Order 5 puts the layer above the menu's 1. It covers the button on screen but must not stop
    // the tap.
    page->addChild(LayerColor::create(Color4B(0, 0, 0, 125)), 5);  // a dimmer drawn over the menu
    tap(Vec2(200, 200));
    EXPECT_EQ(log, (Log{"home"}));
}

TEST_F(MenuTest, TheFrontItemWinsWhereItemsOverlap) {
    button("back", 200, 200);
    // The buttons cover x 150 to 250 and 170 to 270, so 210 lies in both. With equal order the one
    // added later is in front.
    MenuItemSprite* front = button("front", 220, 200);
    tap(Vec2(210, 200));
    front->setLocalZOrder(-1);  // now drawn first, so behind
    tap(Vec2(210, 200));
    EXPECT_EQ(log, (Log{"front", "back"}));
}

TEST_F(MenuTest, ThePressedPictureShowsWhileAFingerHoldsTheItem) {
    Node* disabled = picture(100, 60);
    MenuItemSprite* item = button("home", 200, 200, disabled);
    Node* normal = item->getNormalImage();
    Node* pressed = item->getSelectedImage();
    // Names every visible picture, so two showing at once would give "np" and fail, as would none.
    auto shown = [&] {
        return std::string(normal->isVisible() ? "n" : "") + (pressed->isVisible() ? "p" : "") +
               (disabled->isVisible() ? "d" : "");
    };
    EXPECT_EQ(shown(), "n");
    touch(Phase::Began, Vec2(200, 200));
    EXPECT_EQ(shown(), "p");
    EXPECT_TRUE(item->isSelected());
    touch(Phase::Moved, Vec2(400, 400));  // off the item
    // Leaving the item only lets go of the picture. The menu still follows the finger, or coming
    // back could not press the item again.
    EXPECT_EQ(shown(), "n");
    touch(Phase::Moved, Vec2(200, 200));  // back on it
    EXPECT_EQ(shown(), "p");
    touch(Phase::Ended, Vec2(200, 200));
    EXPECT_EQ(shown(), "n");
    item->setEnabled(false);
    EXPECT_EQ(shown(), "d");
    // Without a disabled picture a disabled item shows its normal one.
    RefPtr<Node> keep(disabled);
    item->setDisabledImage(nullptr);
    // Clearing the picture also takes it off the item. The extra reference keeps it alive for this
    // check.
    EXPECT_EQ(disabled->getParent(), nullptr);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
}

TEST_F(MenuTest, PicturesAreAnchoredAtTheLowerLeftAndKeepTheirPlaces) {
    Node* normal = picture(100, 60);
    Node* pressed = picture(100, 60);
    pressed->setScale(0.9f);
    pressed->setPosition(5, 3);  // shrunk toward the centre by its maker
    auto* item = MenuItemSprite::create(normal, pressed);
    EXPECT_EQ(item->getContentSize(), Size(100, 60));
    EXPECT_EQ(normal->getParent(), item);
    EXPECT_EQ(normal->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(pressed->getAnchorPoint(), Vec2(0, 0));
    // At 0.9 the picture is 90 x 54, so (5, 3) centres it in 100 x 60. The item may change the
    // anchor but not this position.
    EXPECT_EQ(pressed->getPosition(), Vec2(5, 3));
    EXPECT_EQ(item->getAnchorPoint(), Vec2(0.5f, 0.5f));
    item->setPosition(200, 200);
    // The item is centred at (200, 200) and is 100 x 60, so its lower-left corner is at (200 - 50,
    // 200 - 30).
    EXPECT_EQ(normal->convertToWorldSpace(Vec2::ZERO), Vec2(150, 170));
}

TEST_F(MenuTest, ReinitialisingTakesNewPicturesAndCallbackAndDropsTheOldOnes) {
    MenuItemSprite* item = button("old", 200, 200);
    // The references keep the old pictures alive after the item drops them, so their parents can
    // be checked.
    RefPtr<Node> oldNormal(item->getNormalImage());
    RefPtr<Node> oldPressed(item->getSelectedImage());
    Node* badge = picture(10, 10);
    oldNormal->addChild(badge);
    int badgeTicks = 0;
    badge->schedule([&](float) { ++badgeTicks; }, 0.0f, "tick");
    Node* shadow = picture(100, 60);
    // A child that is not one of the item's pictures. It must survive, so the item cannot simply
    // remove all its children.
    item->addChild(shadow, -1);

    Node* newNormal = picture(80, 40);
    Node* newPressed = picture(80, 40);
    item->initWithNormalSprite(newNormal, newPressed, nullptr, [this](Ref*) { log.push_back("new"); });
    EXPECT_EQ(oldNormal->getParent(), nullptr);
    EXPECT_EQ(oldPressed->getParent(), nullptr);
    EXPECT_EQ(newNormal->getParent(), item);
    EXPECT_EQ(shadow->getParent(), item);
    EXPECT_EQ(item->getContentSize(), Size(80, 40));
    // The first frames since the badge was scheduled. An interval of 0 runs it every frame, so a
    // timer left behind would have counted by now.
    frames(2);
    EXPECT_EQ(badgeTicks, 0);  // cleaned up with its picture

    tap(Vec2(200, 200));
    tap(Vec2(245, 200));  // inside the old 100-wide rectangle, outside the new 80-wide one
    EXPECT_EQ(log, (Log{"new", "page"}));
}

TEST_F(MenuTest, APictureOfAnotherParentIsRefused) {
    Node* taken = picture(100, 60);
    page->addChild(taken);
    auto* item = MenuItemSprite::create(taken, picture(100, 60));
    // A node has one parent at most, so the picture stays on the page and the item goes without a
    // normal image.
    EXPECT_EQ(item->getNormalImage(), nullptr);
    EXPECT_EQ(taken->getParent(), page);
}

TEST_F(MenuTest, RemovingAPictureFromOutsideLeavesNoDanglingImage) {
    MenuItemSprite* item = button("home", 200, 200);
    item->getSelectedImage()->removeFromParent();
    // The item has to notice that its child is gone, or it would keep a pointer to a freed node.
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    touch(Phase::Began, Vec2(200, 200));
    // With no pressed picture to switch to, the normal one stays, so the item does not vanish
    // under the finger.
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    touch(Phase::Ended, Vec2(200, 200));
    EXPECT_EQ(log, (Log{"home"}));
}

// --- begin on one item, end on another ----------------------------------------

TEST_F(MenuTest, TheItemUnderTheFingerFiresOnlyIfTheFingerTravelledThere) {
    struct Case {
        const char* name;
        std::vector<std::pair<Phase, Vec2>> path;
        Log fired;
    };
    const Vec2 onA(200, 200), onB(500, 200), off(350, 500);
    // An item fires when it was selected by the last Began or Moved and the finger lifts on it. In
    // the jump A is still selected when the finger lifts on B, so neither fires. Lifting on A
    // after sliding to B fails in the same way, with B selected.
    const Case cases[] = {
        {"tap A", {{Phase::Began, onA}, {Phase::Ended, onA}}, {"A"}},
        {"jump from A to B", {{Phase::Began, onA}, {Phase::Ended, onB}}, {}},
        {"slide from A to B", {{Phase::Began, onA}, {Phase::Moved, onB}, {Phase::Ended, onB}}, {"B"}},
        {"slide off", {{Phase::Began, onA}, {Phase::Moved, off}, {Phase::Ended, off}}, {}},
        {"slide to B and back", {{Phase::Began, onA}, {Phase::Moved, onB}, {Phase::Moved, onA}, {Phase::Ended, onA}}, {"A"}},
        {"slide to B, lift on A", {{Phase::Began, onA}, {Phase::Moved, onB}, {Phase::Ended, onA}}, {}},
        {"cancelled on A", {{Phase::Began, onA}, {Phase::Cancelled, onA}}, {}},
    };
    MenuItemSprite* a = button("A", onA.x, onA.y);
    MenuItemSprite* b = button("B", onB.x, onB.y);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        for (const auto& step : c.path) touch(step.first, step.second);
        EXPECT_EQ(log, c.fired);
        // Nothing may stay selected after any path, cancelled ones included, as the next case uses
        // the same two buttons.
        EXPECT_FALSE(a->isSelected());
        EXPECT_FALSE(b->isSelected());
        EXPECT_EQ(menu->getSelectedItem(), nullptr);
    }
}

TEST_F(MenuTest, ASecondFingerPassesThroughToThePage) {
    button("home", 200, 200);
    button("next", 500, 200);
    touch(Phase::Began, Vec2(200, 200), 1);
    touch(Phase::Began, Vec2(500, 200), 2);
    touch(Phase::Ended, Vec2(500, 200), 2);
    touch(Phase::Ended, Vec2(200, 200), 1);
    // The menu follows one finger, so the second goes to the page even though it is on a button.
    // "page" comes first because it is logged on Began, while "home" waits for finger 1 to lift.
    EXPECT_EQ(log, (Log{"page", "home"}));
}

TEST_F(MenuTest, AMenuDisabledOrHiddenWhileHeldFiresNothing) {
    const std::function<void(Menu*)> changes[] = {[](Menu* m) { m->setEnabled(false); },
                                                  [](Menu* m) { m->setVisible(false); }};
    button("home", 200, 200);
    for (const auto& change : changes) {
        // Both rounds use the same menu, so what the round before switched off is put back first.
        menu->setEnabled(true);
        menu->setVisible(true);
        touch(Phase::Began, Vec2(200, 200));
        change(menu);
        touch(Phase::Ended, Vec2(200, 200));
    }
    // Not even "page" is there: the menu had claimed the touch while it was still active, so the
    // page is not offered the end of it.
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuTest, AnItemDisabledWhileHeldFiresNothing) {
    MenuItemSprite* item = button("home", 200, 200);
    touch(Phase::Began, Vec2(200, 200));
    item->setEnabled(false);
    touch(Phase::Ended, Vec2(200, 200));
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuTest, ATransitionCancelsAHeldItem) {
    MenuItemSprite* item = button("home", 200, 200);
    touch(Phase::Began, Vec2(200, 200));
    director->replaceScene(TransitionFade::create(1.0, Scene::create()));
    // The new scene takes over in the next frame. The fade lasts 1 s, so the old scene and its
    // item are still alive to be checked.
    frames(1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    touch(Phase::Ended, Vec2(200, 200));
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuTest, AMenuPushedUnderForgetsItsHeldItemAndWorksAfterThePop) {
    MenuItemSprite* item = button("home", 200, 200);
    touch(Phase::Began, Vec2(200, 200), 1);
    director->pushScene(Scene::create());
    frames(1);
    EXPECT_FALSE(item->isSelected());
    // The finger lifts while the menu is off screen and does not hear it, so the push itself must
    // have dropped the hold. Otherwise the menu would wait for finger 1 after the pop.
    touch(Phase::Ended, Vec2(200, 200), 1);
    director->popScene();
    frames(1);
    tap(Vec2(200, 200));
    EXPECT_EQ(log, (Log{"home"}));
}

TEST_F(MenuTest, AMenuPausedWhileHeldRecoversForTheNextFinger) {
    button("home", 200, 200);
    touch(Phase::Began, Vec2(200, 200), 1);
    menu->pause();
    // The paused menu misses this end. Once resumed it has to take a new finger, with id 0, rather
    // than go on waiting for finger 1.
    touch(Phase::Ended, Vec2(200, 200), 1);
    menu->resume();
    tap(Vec2(200, 200));
    EXPECT_EQ(log, (Log{"home"}));
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenuOrReplaceTheScene) {
    MenuItemSprite* item = button("home", 200, 200);
    item->setCallback([this](Ref* sender) {
        // Compared before the page is removed, as the menu may be gone afterwards.
        log.push_back(sender == menu->getChildren().front() ? "home" : "?");
        page->removeFromParent();  // takes the menu and the item with it
        // By now the item whose callback is running has lost its parents, so neither item nor menu
        // may rely on still being in the tree when the callback returns.
        director->replaceScene(Scene::create());
    });
    tap(Vec2(200, 200));
    frames(1);
    EXPECT_EQ(log, (Log{"home"}));
    // Neither the page's listener nor the menu's may outlive its node, as it would then be called
    // for something that no longer exists.
    EXPECT_EQ(director->getEventDispatcher()->listenerCount(), 0u);
}

TEST_F(MenuTest, ACleanedUpMenuAddedAgainStillHearsTouches) {
    button("home", 200, 200);
    RefPtr<Menu> keep(menu);
    // Removal cleans the menu up and with it its listening, so being added again has to start that
    // anew. The reference keeps the menu alive in between.
    menu->removeFromParent();
    page->addChild(menu, 1);
    tap(Vec2(200, 200));
    EXPECT_EQ(log, (Log{"home"}));
}

TEST_F(MenuTest, CreateTakesItemsWithOrWithoutATrailingNull) {
    auto* a = MenuItem::create();
    auto* b = MenuItemSprite::create(picture(10, 10), picture(10, 10));
    Menu* m = Menu::create(a, b, nullptr);
    // The closing null ends the list and adds no child.
    ASSERT_EQ(m->getChildrenCount(), 2u);
    EXPECT_EQ(m->getChildren()[0], a);
    EXPECT_EQ(Menu::create(MenuItem::create())->getChildrenCount(), 1u);
}

// --- activation from code --------------------------------------------------------

TEST_F(MenuTest, ActivateRunsTheCallbackOnlyWhileEnabled) {
    Ref* sender = nullptr;
    int calls = 0;
    auto* item = MenuItem::create([&](Ref* s) {
        sender = s;
        ++calls;
    });
    item->setEnabled(false);
    item->activate();
    EXPECT_EQ(calls, 0);
    item->setEnabled(true);
    item->activate();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sender, item);
}

TEST_F(MenuTest, ACallbackMayReplaceItselfWhileItRuns) {
    MenuItemSprite* item = button("home", 200, 200);
    int count = 0;
    item->setCallback([this, item, &count](Ref*) {
        ++count;
        // Giving a std::function a new value destroys the old one with all it captured, here while
        // it is still running. activate() therefore has to keep the running callback alive until
        // it returns, and must not put it back over the new one.
        item->setCallback([this](Ref*) { log.push_back("second"); });
    });
    item->activate();
    item->activate();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(log, (Log{"second"}));

    // One that leaves itself alone keeps its own state between runs.
    int runs = 0;
    // The counter lives inside the callback. Were each run made on a fresh copy, it would start at
    // 0 every time and runs would stay at 1.
    item->setCallback([&runs, seen = 0](Ref*) mutable { runs = ++seen; });
    item->activate();
    item->activate();
    EXPECT_EQ(runs, 2);
}

// --- toggles -------------------------------------------------------------------

class ToggleTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        on = MenuItemSprite::create(picture(80, 80), picture(80, 80));
        off = MenuItemSprite::create(picture(80, 80), picture(80, 80));
        toggle = MenuItemToggle::createWithCallback(
            [this](Ref* sender) {
                // The index is read inside the callback, so the logged number shows whether the
                // state had changed before the call.
                log.push_back("toggle:" + std::to_string(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()));
            },
            on, off, nullptr);
        // At 80 x 80 the toggle covers (830, 550) to (910, 630).
        toggle->setPosition(870, 590);
        menu->addChild(toggle);
    }
    MenuItemSprite* on = nullptr;
    MenuItemSprite* off = nullptr;
    MenuItemToggle* toggle = nullptr;
};

TEST_F(ToggleTest, ATapSwitchesTheStateBeforeTheCallbackRuns) {
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(on->getParent(), toggle);
    tap(Vec2(870, 590));
    EXPECT_EQ(toggle->getSelectedItem(), off);
    EXPECT_EQ(off->getParent(), toggle);
    // Only the shown state is a child. The toggle has to hold the other one itself, or the second
    // tap would have nothing to switch back to.
    EXPECT_EQ(on->getParent(), nullptr);
    tap(Vec2(870, 590));
    EXPECT_EQ(log, (Log{"toggle:1", "toggle:0"}));
}

TEST_F(ToggleTest, SettingTheStateFromCodeRunsNoCallback) {
    toggle->setSelectedIndex(1);
    EXPECT_EQ(toggle->getSelectedItem(), off);
    // There are just the states 0 and 1, and an index beyond them leaves the current one alone.
    toggle->setSelectedIndex(5);  // refused
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_TRUE(log.empty());
    // A tap on the last state goes round to the first, so index 1 is followed by 0.
    tap(Vec2(870, 590));
    EXPECT_EQ(log, (Log{"toggle:0"}));
}

TEST_F(ToggleTest, TheShownStateFillsTheToggleAndShowsItsPressedPicture) {
    EXPECT_EQ(toggle->getContentSize(), Size(80, 80));
    EXPECT_EQ(on->getPosition(), Vec2(40, 40));
    // The state's centre is at (40, 40) in the toggle, so both have the same lower-left corner:
    // (870 - 40, 590 - 40).
    EXPECT_EQ(on->getNormalImage()->convertToWorldSpace(Vec2::ZERO), Vec2(830, 550));
    touch(Phase::Began, Vec2(830, 550));  // the corner
    EXPECT_TRUE(on->getSelectedImage()->isVisible());
    touch(Phase::Ended, Vec2(830, 550));
    // The tap has already switched to the other state, so the one that was pressed must be let go
    // as it is hidden, or it would come back looking pressed.
    EXPECT_FALSE(on->isSelected());
    EXPECT_EQ(log, (Log{"toggle:1"}));
}

TEST_F(ToggleTest, ADisabledOrHiddenToggleNeitherSwitchesNorCalls) {
    toggle->setEnabled(false);
    EXPECT_FALSE(on->isEnabled());
    toggle->activate();
    tap(Vec2(870, 590));
    // Enabled again before it is hidden, so that being hidden is the one thing that stops the
    // second tap.
    toggle->setEnabled(true);
    toggle->setVisible(false);
    tap(Vec2(870, 590));
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    // One entry for each tap, both passed through to the page. The call to activate() left none.
    EXPECT_EQ(log, (Log{"page", "page"}));
}

TEST_F(ToggleTest, ActivateFromCodeSwitchesThenCalls) {
    toggle->activate();
    EXPECT_EQ(log, (Log{"toggle:1"}));
}

// An action that never ends, so a missing clean-up shows.
class Endless : public Action {
public:
    static Endless* create() {
        // Handed to the autorelease pool, so the action lives on only if a node that runs it keeps
        // it.
        auto* action = new Endless();
        action->autorelease();
        return action;
    }
    bool isDone() const override { return false; }
};

TEST_F(ToggleTest, AHiddenStateIsCleanedUpWithTheToggle) {
    RefPtr<MenuItemSprite> keepOff(off);
    // This state is not shown and so has no parent. Clean-up that goes from parent to child would
    // miss it, and the toggle has to pass it on to its hidden states itself.
    off->runAction(Endless::create());
    ASSERT_EQ(off->getNumberOfRunningActions(), 1u);
    toggle->removeFromParent();
    EXPECT_EQ(off->getNumberOfRunningActions(), 0u);
}

}  // namespace
