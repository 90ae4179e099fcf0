#include "engine/director/director.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/actions/action_manager.h"
#include "engine/base/log.h"
#include "engine/base/recorder.h"
#include "engine/base/ref.h"
#include "engine/director/scheduler.h"
#include "engine/director/transition.h"
#include "engine/director/view.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// Made on first use, which may be a Java callback's thread before launch.
std::atomic<Director*> g_director{nullptr};
std::mutex g_directorMutex;

std::mutex g_frameStartHookMutex;
// Shared, so a frame takes the hook with a count and no copy of the function.
std::shared_ptr<const std::function<void(double)>>& frameStartHook() {
    static std::shared_ptr<const std::function<void(double)>> hook;
    return hook;
}
std::map<std::string, std::function<void(double)>>& namedFrameStartHooks() {
    static std::map<std::string, std::function<void(double)>> hooks;
    return hooks;
}
// The named hooks in name order, made anew when one changes, shared like the hook.
using HookList = std::vector<std::function<void(double)>>;
std::shared_ptr<const HookList>& namedFrameStartHookList() {
    static std::shared_ptr<const HookList> list;
    return list;
}
}  // namespace

Director* Director::getInstance() {
    Director* director = g_director.load(std::memory_order_acquire);
    if (director) return director;
    std::lock_guard<std::mutex> lock(g_directorMutex);
    director = g_director.load(std::memory_order_relaxed);
    if (!director) {
        director = new Director();
        g_director.store(director, std::memory_order_release);
    }
    return director;
}

Director* Director::peekInstance() { return g_director.load(std::memory_order_acquire); }

void Director::resetInstance() {
    Director* director = g_director.load(std::memory_order_acquire);
    if (!director) return;
    director->purge();
    delete director;  // the destructor clears g_director
    AutoreleasePool::instance().drain();
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    ActionManager* actions = actionManager_.get();
    scheduler_->addSystemUpdate("actions", [actions](double dt) { actions->update(dt); });
    Recorder::instance().setClock([this] { return totalTime_.load(); });
}

Director::~Director() {
    // Scenes and nodes release themselves through the services; keep them alive until then.
    purge();
    AutoreleasePool::instance().drain();
    Recorder::instance().setClock(nullptr);
    actionManager_->removeAllActions();
    eventDispatcher_->removeAllEventListeners();
    if (view_) {
        view_->release();
        view_ = nullptr;
    }
    Director* self = this;
    g_director.compare_exchange_strong(self, nullptr);
}

void Director::setOpenGLView(View* view) {
    if (view == view_) return;
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0.0) animationInterval_ = seconds;
}

Size Director::getWinSize() const {
    if (!view_) return View::getDeviceScreenSize();
    return view_->getDesignResolutionSize();
}

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : getWinSize(); }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2::ZERO; }

void Director::recordSceneChange(const char* op, Scene* scene) {
    auto* transition = dynamic_cast<TransitionScene*>(scene);
    Scene* shown = transition ? transition->getInScene() : scene;
    Recorder::instance().record(TraceKind::kScene,
                                {{"op", op},
                                 {"transition", transition ? transitionKindName(transition->getKind()) : "none"},
                                 {"duration", transition ? transition->getDuration() : 0.0},
                                 {"scene", shown ? shown->getScreenName() : std::string()}});
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (runningScene_ || !sceneStack_.empty()) {
        log("Director::runWithScene: a scene runs already; replacing it");
        replaceScene(scene);
        return;
    }
    recordSceneChange("run", scene);
    scene->retain();
    sceneStack_.push_back(scene);
    nextScene_ = scene;
    sendCleanupToScene_ = false;
    // The first scene enters at once, so its actions count from the first frame.
    setNextScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (sceneStack_.empty()) {
        runWithScene(scene);
        return;
    }
    if (scene == nextScene_ || scene == runningScene_) return;
    recordSceneChange("replace", scene);
    if (nextScene_) {
        // A scene asked for earlier in this frame never gets to run.
        if (nextScene_ != runningScene_ && nextScene_->isRunning()) nextScene_->onExit();
        if (nextScene_ != runningScene_) nextScene_->cleanup();
        nextScene_ = nullptr;
    }
    scene->retain();
    sceneStack_.back()->release();
    sceneStack_.back() = scene;
    sendCleanupToScene_ = true;
    nextScene_ = scene;
}

void Director::replaceSceneAfterTransition(Scene* transition, Scene* inScene) {
    if (sceneStack_.empty() || sceneStack_.back() != transition) return;  // replaced meanwhile
    inScene->retain();
    sceneStack_.back()->release();
    sceneStack_.back() = inScene;
    sendCleanupToScene_ = true;
    nextScene_ = inScene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    recordSceneChange("push", scene);
    sendCleanupToScene_ = false;
    scene->retain();
    sceneStack_.push_back(scene);
    nextScene_ = scene;
}

void Director::popScene() {
    if (sceneStack_.empty()) return;
    Scene* top = sceneStack_.back();
    sceneStack_.pop_back();
    if (sceneStack_.empty()) {
        recordSceneChange("pop", nullptr);
        top->release();
        end();
        return;
    }
    sendCleanupToScene_ = true;
    nextScene_ = sceneStack_.back();
    recordSceneChange("pop", nextScene_);
    // The popped scene stays alive as the running scene until the switch.
    if (top != runningScene_) {
        if (top->isRunning()) top->onExit();
        top->cleanup();
    }
    top->release();
}

void Director::setNextScene() {
    Scene* next = nextScene_;
    nextScene_ = nullptr;
    if (!next || next == runningScene_) return;
    const bool runningIsTransition = dynamic_cast<TransitionScene*>(runningScene_) != nullptr;
    const bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;

    // A transition starts with the outgoing scene still running; it exits the
    // outgoing scene itself when it ends.
    Scene* previous = runningScene_;
    if (previous && !nextIsTransition) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        if (sendCleanupToScene_) previous->cleanup();
    }
    next->retain();
    runningScene_ = next;
    if (previous) previous->release();
    if (!runningIsTransition) {
        runningScene_->onEnter();
        runningScene_->onEnterTransitionDidFinish();
    }
}

void Director::setDepthTest(bool on) {
    depthTest_ = on;
    Recorder::instance().record(TraceKind::kDepthTest, {{"on", on}});
}

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() {
    if (!animating_) nextDeltaZero_ = true;
    animating_ = true;
}

void Director::end() { purgePending_ = true; }

void Director::mainLoop() { mainLoop(animationInterval_); }

void Director::setFrameStartHook(std::function<void(double now)> hook) {
    auto shared = hook ? std::make_shared<const std::function<void(double)>>(std::move(hook)) : nullptr;
    std::lock_guard<std::mutex> lock(g_frameStartHookMutex);
    frameStartHook() = std::move(shared);
}

void Director::setFrameStartHook(const std::string& name, std::function<void(double now)> hook) {
    std::lock_guard<std::mutex> lock(g_frameStartHookMutex);
    if (hook) {
        namedFrameStartHooks()[name] = std::move(hook);
    } else {
        namedFrameStartHooks().erase(name);
    }
    auto list = std::make_shared<HookList>();
    for (const auto& entry : namedFrameStartHooks()) list->push_back(entry.second);
    namedFrameStartHookList() = list->empty() ? nullptr : std::move(list);
}

void Director::mainLoop(double dt) {
    if (ended_) return;
    std::shared_ptr<const std::function<void(double)>> hook;
    std::shared_ptr<const HookList> named;
    {
        std::lock_guard<std::mutex> lock(g_frameStartHookMutex);
        hook = frameStartHook();
        named = namedFrameStartHookList();
    }
    if (hook) (*hook)(totalTime_.load());
    if (named) {
        for (const auto& next : *named) next(totalTime_.load());
    }
    scheduler_->drainMainThreadQueue();
    if (animating_ && !purgePending_) {
        if (nextDeltaZero_) {
            dt = 0.0;
            nextDeltaZero_ = false;
        }
        totalTime_.store(totalTime_.load() + dt);
        ++totalFrames_;
        scheduler_->update(dt);
        if (nextScene_) setNextScene();
    }
    AutoreleasePool::instance().drain();
    if (purgePending_) {
        Recorder::instance().record(TraceKind::kEnd, {});
        purge();
        ended_ = true;
        AutoreleasePool::instance().drain();
    }
}

void Director::purge() {
    purgePending_ = false;
    if (nextScene_ && nextScene_ != runningScene_) {
        nextScene_->cleanup();
    }
    nextScene_ = nullptr;
    if (runningScene_) {
        Scene* running = runningScene_;
        runningScene_ = nullptr;
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
        running->release();
    }
    for (Scene* scene : sceneStack_) {
        scene->cleanup();
        scene->release();
    }
    sceneStack_.clear();
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setEnabled(true);
}

}  // namespace engine
