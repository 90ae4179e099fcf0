/*
 * Feeds touches and keys straight into the event dispatcher and checks which listeners hear them
 * and in what order. Fixed priorities below zero come first, then listeners tied to nodes from the
 * front of the scene to the back, then fixed priorities above zero. A listener whose began handler
 * returns true claims that finger and gets its later phases; if it also swallows, the listeners
 * behind it are not asked. Touch handlers write to a shared log that the tests compare whole.
 * Frames are run only where a scene change has to take effect or finish.
 */
#include "engine/input/event_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/recorder.h"
#include "engine/director/transition.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;
using Phase = EventDispatcher::TouchPhase;

namespace {

// Each listener writes "<name>:<phase>[<finger>]" to one shared log.
class DispatcherTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director->runWithScene(scene);
        dispatcher = director->getEventDispatcher();
    }

    // The size does not limit which touches arrive: a later test sends a finger at x 900 and a
    // listener on such a node still claims it. Testing the position is up to the handler.
    Node* addNode(Node* parent, int z = 0) {
        Node* node = Node::create();
        node->setContentSize(Size(100, 100));
        parent->addChild(node, z);
        return node;
    }

    // Builds a listener without registering it, so that a test can choose a fixed priority or a
    // node for it.
    EventListenerTouchOneByOne* makeListener(const std::string& name, bool claim, bool swallow) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name and the claim are captured by copy because the handlers run long after this
        // function has returned.
        listener->onTouchBegan = [this, name, claim](Touch* t, Event*) {
            log.push_back(name + ":began" + finger(t));
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch* t, Event*) { log.push_back(name + ":moved" + finger(t)); };
        listener->onTouchEnded = [this, name](Touch* t, Event*) { log.push_back(name + ":ended" + finger(t)); };
        listener->onTouchCancelled = [this, name](Touch* t, Event*) { log.push_back(name + ":cancelled" + finger(t)); };
        return listener;
    }

    // Registers at the node's place in the scene. The returned pointer lets a test swap a handler
    // or disable the listener afterwards.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim = true, bool swallow = true) {
        auto* listener = makeListener(name, claim, swallow);
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    static std::string finger(Touch* t) { return "[" + std::to_string(t->getID()) + "]"; }

    void touch(Phase phase, int id = 0, Vec2 at = Vec2(10, 10)) { dispatcher->dispatchTouch(phase, id, at); }
    // Both phases go out with no frame between them, so no scene change can take effect in the
    // middle.
    void tap(int id = 0, Vec2 at = Vec2(10, 10)) {
        touch(Phase::Began, id, at);
        touch(Phase::Ended, id, at);
    }

    Scene* scene = nullptr;
    EventDispatcher* dispatcher = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(DispatcherTest, WhatIsDrawnInFrontHearsFirst) {
    Node* page = addNode(scene);
    Node* behindPage = addNode(page, -1);
    Node* menuOnPage = addNode(page, 1);
    Node* laterSibling = addNode(scene);  // same z as the page, added later: drawn over it
    Node* lowSibling = addNode(scene, -5);
    // Registered in an order unlike the one expected, so only the drawing order can explain the
    // result. Nobody claims, so swallowing hides nothing and the whole chain is heard. A child
    // with a negative z lies behind its own parent, which is why the page hears before it.
    listen(lowSibling, "low", false);
    listen(page, "page", false);
    listen(behindPage, "behind", false);
    listen(menuOnPage, "menu", false);
    listen(laterSibling, "later", false);
    dispatcher->addEventListenerWithFixedPriority(makeListener("fixed+2", false, true), 2);
    dispatcher->addEventListenerWithFixedPriority(makeListener("fixed-1", false, true), -1);
    dispatcher->addEventListenerWithFixedPriority(makeListener("fixed-3", false, true), -3);

    touch(Phase::Began);
    EXPECT_EQ(log, (Log{"fixed-3:began[0]", "fixed-1:began[0]", "later:began[0]", "menu:began[0]", "page:began[0]",
                        "behind:began[0]", "low:began[0]", "fixed+2:began[0]"}));

    // Raising a node's z moves it to the front.
    log.clear();
    // The listener is not registered again, so the dispatcher has to notice the new z by itself.
    // Index 2 is the first place after the two negative fixed priorities.
    lowSibling->setLocalZOrder(9);
    touch(Phase::Began, 1);
    EXPECT_EQ(log.at(2), "low:began[1]");
}

TEST_F(DispatcherTest, TwoListenersOnOneNodeHearInRegistrationOrder) {
    Node* page = addNode(scene);
    listen(page, "first", false);
    listen(page, "second", false);
    touch(Phase::Began);
    EXPECT_EQ(log, (Log{"first:began[0]", "second:began[0]"}));
}

TEST_F(DispatcherTest, SwallowingClaimHidesTheFingerFromWhatLiesBehind) {
    struct Case {
        bool frontClaims;
        bool frontSwallows;
        Log expected;
    };
    const Case cases[] = {
        {true, true, {"front:began[0]", "front:ended[0]"}},
        {true, false, {"front:began[0]", "back:began[0]", "front:ended[0]", "back:ended[0]"}},
        {false, true, {"front:began[0]", "back:began[0]", "back:ended[0]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "claims " << c.frontClaims << " swallows " << c.frontSwallows);
        Node* back = addNode(scene);
        // Same z but added later, so this node lies in front of the other. In the third case it
        // would swallow but does not claim, and the touch goes on to the back.
        Node* front = addNode(scene);
        listen(back, "back");
        listen(front, "front", c.frontClaims, c.frontSwallows);
        log.clear();
        tap();
        EXPECT_EQ(log, c.expected);
        // Takes the listeners away with their nodes; otherwise the next case would hear those of
        // this one too.
        scene->removeAllChildren();
    }
}

TEST_F(DispatcherTest, MovesAndEndReachOnlyTheClaimerAndCarryLocations) {
    Node* back = addNode(scene);
    Node* front = addNode(scene);
    auto* backListener = listen(back, "back", true);
    listen(front, "front", false);
    std::vector<Vec2> seen;  // location, previous, start at the end
    // Handlers can be replaced after registration. This one logs without the finger, hence the
    // plain "back:ended" below.
    backListener->onTouchEnded = [&](Touch* t, Event*) {
        log.push_back("back:ended");
        seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation()};
    };

    touch(Phase::Began, 0, Vec2(10, 20));
    touch(Phase::Moved, 0, Vec2(30, 40));
    touch(Phase::Ended, 0, Vec2(35, 45));
    EXPECT_EQ(log, (Log{"front:began[0]", "back:began[0]", "back:moved[0]", "back:ended"}));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], Vec2(35, 45));
    // The previous location is that of the last move, not of the landing, which is kept apart as
    // the start.
    EXPECT_EQ(seen[1], Vec2(30, 40));
    EXPECT_EQ(seen[2], Vec2(10, 20));
    EXPECT_EQ(dispatcher->activeTouchCount(), 0u);
}

TEST_F(DispatcherTest, EachFingerIsClaimedOnItsOwn) {
    Node* page = addNode(scene);
    Node* button = addNode(scene);
    listen(page, "page");
    // The button takes only fingers on the left half.
    auto* buttonListener = listen(button, "button");
    // Finger 1 lands at x 100, is claimed and swallowed, and never reaches the page. Finger 2
    // lands at x 900, is refused here and falls through to the page. From then on each finger goes
    // to its own claimer, even with the two interleaved.
    buttonListener->onTouchBegan = [this](Touch* t, Event*) {
        log.push_back("button:began" + finger(t));
        return t->getLocation().x < 512;
    };

    touch(Phase::Began, 1, Vec2(100, 100));
    touch(Phase::Began, 2, Vec2(900, 100));
    EXPECT_TRUE(buttonListener->isClaimingTouch(1));
    EXPECT_FALSE(buttonListener->isClaimingTouch(2));
    log.clear();
    touch(Phase::Moved, 1, Vec2(110, 100));
    touch(Phase::Moved, 2, Vec2(910, 100));
    touch(Phase::Ended, 2, Vec2(910, 100));
    touch(Phase::Ended, 1, Vec2(110, 100));
    EXPECT_EQ(log, (Log{"button:moved[1]", "page:moved[2]", "page:ended[2]", "button:ended[1]"}));
}

TEST_F(DispatcherTest, UnknownFingersAndRefusedFingersGoNowhere) {
    listen(addNode(scene), "page", false);
    touch(Phase::Moved, 7);
    touch(Phase::Ended, 7);
    // Finger 7 never landed, so its move and end have no one to go to. Finger 3 did land but was
    // refused: the listener hears the landing and nothing after it, and the finger is still
    // forgotten when it lifts.
    touch(Phase::Began, 3);
    touch(Phase::Moved, 3);
    touch(Phase::Ended, 3);
    EXPECT_EQ(log, (Log{"page:began[3]"}));
    EXPECT_EQ(dispatcher->activeTouchCount(), 0u);
}

TEST_F(DispatcherTest, ASecondBeganOnAHeldFingerCancelsTheFirst) {
    listen(addNode(scene), "page");
    touch(Phase::Began, 4);
    // The host never reported the lift of the first touch. The claimer gets a cancel before the
    // new landing, so each began it hears is closed by an ended or a cancelled.
    touch(Phase::Began, 4, Vec2(50, 50));
    touch(Phase::Ended, 4, Vec2(50, 50));
    EXPECT_EQ(log, (Log{"page:began[4]", "page:cancelled[4]", "page:began[4]", "page:ended[4]"}));
}

TEST_F(DispatcherTest, PausedNodesAndNodesOffTheRunningSceneHearNothing) {
    Node* page = addNode(scene);
    listen(page, "page");
    Node* loose = Node::create();  // never added to the scene
    listen(loose, "loose");
    page->pause();
    tap();
    EXPECT_TRUE(log.empty());
    page->resume();
    tap();
    EXPECT_EQ(log, (Log{"page:began[0]", "page:ended[0]"}));

    // Taken out of the scene without clean-up: its listener stays but hears nothing.
    log.clear();
    // Leaving the scene drops the scene's reference to the page. This one keeps it alive so that
    // it can be added back.
    RefPtr<Node> keep(page);
    // Without clean-up the listener stays registered and works again as soon as the page is back,
    // with no new registration.
    page->removeFromParentAndCleanup(false);
    tap();
    EXPECT_TRUE(log.empty());
    scene->addChild(page);
    tap();
    EXPECT_EQ(log, (Log{"page:began[0]", "page:ended[0]"}));
}

TEST_F(DispatcherTest, APushedUnderSceneHearsNothingUntilItIsUncovered) {
    listen(addNode(scene), "under");
    touch(Phase::Began, 1);  // held across the push

    Scene* top = Scene::create();
    listen(addNode(top), "top");
    director->pushScene(top);
    frames(1);
    tap(2);
    // Finger 1 was claimed by the scene that is now covered. Its lift reaches neither that scene
    // nor the top one, and it is not delivered late after the pop either.
    touch(Phase::Ended, 1);
    EXPECT_EQ(log, (Log{"under:began[1]", "top:began[2]", "top:ended[2]"}));

    log.clear();
    director->popScene();
    frames(1);
    tap(3);
    EXPECT_EQ(log, (Log{"under:began[3]", "under:ended[3]"}));
}

TEST_F(DispatcherTest, NothingIsHeardDuringATransitionAndHeldFingersAreCancelled) {
    Node* page = addNode(scene);
    listen(page, "out");
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode, Event*) { log.push_back("out:key"); };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, page);
    touch(Phase::Began, 1, Vec2(5, 5));

    Scene* next = Scene::create();
    listen(addNode(next), "in");
    director->replaceScene(TransitionFade::create(1.0, next));
    // Starting the transition turns the dispatcher off, and the claimer of the held finger is told
    // with a cancel, as it will not hear the lift.
    frames(1);  // the transition starts
    ASSERT_FALSE(dispatcher->isEnabled());
    EXPECT_EQ(log, (Log{"out:began[1]", "out:cancelled[1]"}));

    log.clear();
    touch(Phase::Ended, 1);          // the held finger lifts during the transition
    touch(Phase::Began, 2);          // a finger lands during the transition...
    dispatcher->dispatchKey(KeyCode::Back, true);
    frames(60);                      // ...and lifts after it
    ASSERT_EQ(director->getRunningScene(), next);
    ASSERT_TRUE(dispatcher->isEnabled());
    // Finger 2 landed while nothing was listening, so nobody claimed it. Its lift must not reach
    // the new scene, which never saw it begin.
    touch(Phase::Ended, 2);
    EXPECT_TRUE(log.empty());

    tap(3);
    EXPECT_EQ(log, (Log{"in:began[3]", "in:ended[3]"}));

    // The trace shows the synthesised cancel between the host's own touches.
    std::vector<std::string> phases;
    // Recording does not depend on delivery: the lift of finger 1 during the transition is in the
    // trace though no listener heard it.
    for (const TraceEvent& e : Recorder::instance().events("touch")) {
        if (e.integer("id") == 1) phases.push_back(e.str("phase"));
    }
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "cancelled", "ended"}));
}

TEST_F(DispatcherTest, AHandlerMayRemoveItsOwnNode) {
    Node* back = addNode(scene);
    auto* backListener = listen(back, "back");
    Node* front = addNode(scene);
    auto* frontListener = listen(front, "front", false);
    frontListener->onTouchBegan = [this, front](Touch*, Event* event) {
        log.push_back("front:began");
        EXPECT_EQ(event->getCurrentTarget(), front);
        // The node and its listener are removed while this very handler is running, so the
        // dispatcher must not rely on either being registered once the handler returns.
        front->removeFromParent();  // the scene held the only reference
        return true;                // a claim by a removed listener holds nothing...
    };
    touch(Phase::Began);
    // Carries out any release the pool had put off, so the lift below comes after the node has
    // been let go.
    AutoreleasePool::instance().drain();
    touch(Phase::Ended);
    // ...but it swallowed the finger all the same.
    EXPECT_EQ(log, (Log{"front:began"}));
    // Only the back listener is left, and it heard nothing: the claim was swallowed, though it was
    // dropped along with its listener.
    EXPECT_EQ(dispatcher->listenerCount(), 1u);
    EXPECT_EQ(dispatcher->activeTouchCount(), 0u);

    // Removal from inside an end handler, with the scene replaced as well.
    log.clear();
    backListener->onTouchEnded = [this, back](Touch*, Event*) {
        log.push_back("back:ended");
        back->removeFromParent();
        // The node goes at once, but the scene change waits for the frame below.
        director->replaceScene(Scene::create());
    };
    tap();
    frames(1);
    EXPECT_EQ(log, (Log{"back:began[0]", "back:ended"}));
    EXPECT_EQ(dispatcher->listenerCount(), 0u);
}

TEST_F(DispatcherTest, RemovingAClaimerEndsItsClaim) {
    Node* page = addNode(scene);
    auto* pageListener = listen(page, "page");
    touch(Phase::Began, 1);
    // The claim goes with the listener. It gets no cancel, and the finger's later phases are
    // delivered to no one.
    dispatcher->removeEventListener(pageListener);
    touch(Phase::Moved, 1);
    touch(Phase::Ended, 1);
    EXPECT_EQ(log, (Log{"page:began[1]"}));
    EXPECT_EQ(dispatcher->activeTouchCount(), 0u);
}

TEST_F(DispatcherTest, AListenerAddedDuringARoundHearsTheNextOne) {
    Node* page = addNode(scene);
    auto* pageListener = listen(page, "page", false);
    bool added = false;
    pageListener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("page:began");
        // The handler runs once for each landing, so without the flag the second one would add
        // another node.
        if (!added) {
            added = true;
            listen(addNode(scene), "newcomer", false);
        }
        return false;
    };
    // The newcomer is added during this round and is left out of it. Its node lies over the page,
    // so in the second round it hears before the page does.
    touch(Phase::Began, 1);
    touch(Phase::Began, 2);
    EXPECT_EQ(log, (Log{"page:began", "newcomer:began[2]", "page:began"}));
}

TEST_F(DispatcherTest, DisabledListenersArePassedOver) {
    Node* back = addNode(scene);
    Node* front = addNode(scene);
    listen(back, "back");
    // The disabled listener would claim and swallow, yet the back hears the touch as if the front
    // were not there.
    listen(front, "front")->setEnabled(false);
    tap();
    EXPECT_EQ(log, (Log{"back:began[0]", "back:ended[0]"}));
}

TEST_F(DispatcherTest, TouchesAreRecorded) {
    // 12.5 is exact in a float, so it still compares equal after being read back as a double.
    touch(Phase::Began, 2, Vec2(12.5f, 30));
    touch(Phase::Moved, 2, Vec2(13, 31));
    const auto events = Recorder::instance().events("touch");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].str("phase"), "began");
    EXPECT_EQ(events[0].integer("id"), 2);
    EXPECT_DOUBLE_EQ(events[0].num("x"), 12.5);
    EXPECT_DOUBLE_EQ(events[0].num("y"), 30.0);
    EXPECT_EQ(events[1].str("phase"), "moved");
}

// --- keys ------------------------------------------------------------------

TEST_F(DispatcherTest, BackKeyArrivesAsSixPressedAndReleased) {
    // Checked at compile time, since the expectations below use the plain number 6.
    static_assert(static_cast<int>(KeyCode::Back) == 6, "the device's Back key is 6");
    Node* page = addNode(scene);
    std::vector<std::pair<int, bool>> keys;
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&](KeyCode code, Event*) { keys.emplace_back(static_cast<int>(code), true); };
    listener->onKeyReleased = [&](KeyCode code, Event*) { keys.emplace_back(static_cast<int>(code), false); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, page);
    auto* fixed = EventListenerKeyboard::create();
    // Adding 100 tells this listener's calls from those of the page. It has no released handler,
    // so the release shows up once, as 6.
    fixed->onKeyPressed = [&](KeyCode code, Event*) { keys.emplace_back(100 + static_cast<int>(code), true); };
    dispatcher->addEventListenerWithFixedPriority(fixed, 1);

    dispatcher->dispatchKey(KeyCode::Back, true);
    dispatcher->dispatchKey(KeyCode::Back, false);
    EXPECT_EQ(keys, (std::vector<std::pair<int, bool>>{{6, true}, {106, true}, {6, false}}));

    keys.clear();
    page->pause();
    // Pausing the page silences only the listener tied to it; the fixed one has no node that could
    // be paused.
    dispatcher->dispatchKey(KeyCode::Back, true);
    EXPECT_EQ(keys, (std::vector<std::pair<int, bool>>{{106, true}}));

    const auto events = Recorder::instance().events("key");
    // Three keys were sent and three are recorded, including the one the paused page did not hear.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].integer("code"), 6);
    EXPECT_TRUE(events[0].flag("pressed"));
    EXPECT_FALSE(events[1].flag("pressed"));
}

TEST_F(DispatcherTest, StopPropagationKeepsAKeyFromLaterListeners) {
    Node* back = addNode(scene);
    Node* front = addNode(scene);
    int backHeard = 0;
    auto* backKeys = EventListenerKeyboard::create();
    backKeys->onKeyPressed = [&](KeyCode, Event*) { ++backHeard; };
    dispatcher->addEventListenerWithSceneGraphPriority(backKeys, back);
    auto* frontKeys = EventListenerKeyboard::create();
    // Key handlers return nothing, so they cannot claim as touch handlers do. Stopping the event
    // is how a listener in front keeps a key to itself.
    frontKeys->onKeyPressed = [&](KeyCode, Event* e) { e->stopPropagation(); };
    dispatcher->addEventListenerWithSceneGraphPriority(frontKeys, front);
    dispatcher->dispatchKey(KeyCode::Back, true);
    EXPECT_EQ(backHeard, 0);
}

TEST_F(DispatcherTest, ARegisteredListenerCannotRegisterTwice) {
    Node* page = addNode(scene);
    auto* listener = listen(page, "page");
    // Both further calls have to leave the first registration as it is. A second entry would show
    // in the count, or as doubled lines in the log.
    dispatcher->addEventListenerWithFixedPriority(listener, -1);
    dispatcher->addEventListenerWithSceneGraphPriority(listener, page);
    EXPECT_EQ(dispatcher->listenerCount(), 1u);
    tap();
    EXPECT_EQ(log, (Log{"page:began[0]", "page:ended[0]"}));
}

TEST_F(DispatcherTest, CleanupRemovesTheListenersOfTheWholeSubtree) {
    Node* page = addNode(scene);
    listen(page, "page");
    listen(addNode(page), "child");
    ASSERT_EQ(dispatcher->listenerCount(), 2u);
    // Unlike removal with clean-up turned off, this drops the page's listener and its child's too,
    // though only the page was named.
    page->removeFromParent();
    EXPECT_EQ(dispatcher->listenerCount(), 0u);
}

}  // namespace
