// Director: runs one scene at a time on the virtual clock.
//
// Time never comes from the wall clock: the host calls `mainLoop(dt)` once per
// frame (dt defaults to the frame interval, 1/60 s). A frame: drain the
// queue of work posted from other threads; unless drawing is stopped, advance
// the clock, update the scheduler (actions first, then timers), switch to a
// scene requested during the frame, and release the frame's autoreleased
// objects.
//
// Scene changes requested during a frame take effect at its end, in the order
// asked: a pop followed by a replace replaces the scene the pop uncovers. A
// scene that is replaced or popped is cleaned up and released; a pushed-under
// scene is paused (actions, timers, listeners) until it is uncovered again.
// While stopped (`stopAnimation`) no time passes; the first frame after
// `startAnimation` advances by zero so nothing jumps.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;
class View;

class Director {
public:
    static Director* getInstance();
    // The director if one exists (never creates one).
    static Director* peekInstance();
    // Destroys the director and everything it runs (tests start each case afresh).
    static void resetInstance();

    View* getOpenGLView() const { return view_; }
    void setOpenGLView(View* view);

    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }

    // Window size in design units (the frame size when no design resolution is set).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    // Used by a transition when it ends: its incoming scene takes its place.
    void replaceSceneAfterTransition(Scene* transition, Scene* inScene);
    Scene* getRunningScene() const { return runningScene_; }
    std::size_t getSceneStackSize() const { return sceneStack_.size(); }
    bool isSendCleanupToScene() const { return sendCleanupToScene_; }

    void setDepthTest(bool on);
    bool isDepthTest() const { return depthTest_; }

    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // Ends the director at the end of the current frame: the running scene
    // exits and everything is released. The host stops looping once isEnded().
    void end();
    bool isEnded() const { return ended_; }

    void mainLoop();
    void mainLoop(double dt);

    // Work that belongs between two frames, run on the main thread at the
    // start of every frame, before the queue, with the clock's time (the
    // network hands over the outcomes due by then). One hook for all
    // directors; any thread may set it; an empty function removes it.
    static void setFrameStartHook(std::function<void(double now)> hook);
    // More such work under a name of its own (the native-ad timer's ticks):
    // named hooks run after the one above, in the order of their names. An
    // empty function removes the name.
    static void setFrameStartHook(const std::string& name, std::function<void(double now)> hook);

    double getTotalTime() const { return totalTime_.load(); }
    unsigned long long getTotalFrames() const { return totalFrames_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    ~Director();

private:
    Director();
    void setNextScene();
    void purge();
    void recordSceneChange(const char* op, Scene* scene);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;

    View* view_ = nullptr;
    bool displayStats_ = true;
    double animationInterval_ = 1.0 / 60.0;
    bool depthTest_ = false;
    bool animating_ = true;
    bool nextDeltaZero_ = false;
    bool purgePending_ = false;
    bool ended_ = false;

    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    std::vector<Scene*> sceneStack_;
    bool sendCleanupToScene_ = false;

    std::atomic<double> totalTime_{0.0};
    unsigned long long totalFrames_ = 0;
};

}  // namespace engine
