/*
 * Builds transition scenes and runs them from entry to handover. A factory takes the scene now
 * running as the outgoing one and retains both scenes until the transition is destroyed. Entering
 * switches input off, starts the incoming scene and counts frame time; once the duration is
 * reached, the director is asked to put the incoming scene in the transition's place. Exit and
 * cleanup then depend on whether that point was reached or the transition was itself replaced
 * early.
 */
#include "engine/director/transition.h"

#include <algorithm>

#include "engine/director/director.h"
#include "engine/director/scheduler.h"
#include "engine/input/event_dispatcher.h"

namespace engine {

namespace {
// Scheduling and unscheduling must use this same key, or the per-frame timer would outlive
// finish().
const char* const kFinishKey = "transition.finish";

// Returns an autoreleased object, so a caller that keeps it must retain it. When init refuses, the
// release runs the destructor, which gives back whatever scenes init had already retained.
template <typename T>
T* makeTransition(double duration, Scene* scene, TransitionKind kind) {
    T* transition = new T();
    if (!transition->initWithDuration(duration, scene, kind)) {
        transition->release();
        return nullptr;
    }
    transition->autorelease();
    return transition;
}
}  // namespace

const char* transitionKindName(TransitionKind kind) {
    switch (kind) {
        case TransitionKind::Fade: return "fade";
        case TransitionKind::FadeBL: return "fade_bl";
        case TransitionKind::FadeUp: return "fade_up";
        case TransitionKind::FadeDown: return "fade_down";
        case TransitionKind::PageTurn: return "page_turn";
        case TransitionKind::PageTurnBack: return "page_turn_back";
        case TransitionKind::MoveInT: return "move_in_t";
    }
    return "fade";
}

TransitionScene::~TransitionScene() {
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

// Fails for a null scene and for one that is already running, since a scene cannot be both sides
// of a transition. The outgoing scene is fixed here, at creation, not when the transition enters.
bool TransitionScene::initWithDuration(double duration, Scene* scene, TransitionKind kind) {
    if (!scene) return false;
    Director* director = Director::getInstance();
    duration_ = std::max(0.0, duration);
    kind_ = kind;
    inScene_ = scene;
    inScene_->retain();
    outScene_ = director->getRunningScene();
    if (!outScene_) {
        // Nothing to transition from: an empty scene stands in.
        outScene_ = Scene::create();
    }
    outScene_->retain();
    return inScene_ != outScene_;
}

// A zero duration counts as complete, which also avoids dividing by zero. With a duration of 2,
// 0.5 s elapsed gives 0.25; the cap covers a last frame that overshoots.
double TransitionScene::getProgress() const { return duration_ > 0.0 ? std::min(1.0, elapsed_ / duration_) : 1.0; }

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director* director = Director::getInstance();
    // A pushed transition leaves the scene under it alive.
    sendCleanupToOutScene_ = director->isSendCleanupToScene();
    director->getEventDispatcher()->setEnabled(false);
    outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    elapsed_ = 0.0;
    // Interval 0 runs this every frame with that frame's dt. The small margin absorbs rounding in
    // the sum, so 0.05 s ends on the third frame of 1/60 s.
    schedule([this](float dt) {
        elapsed_ += dt;
        if (elapsed_ + 1e-7 >= duration_) finish();
    }, 0.0f, kFinishKey);
    // Comes after schedule() so that finish() can remove the timer just added.
    if (duration_ <= 0.0) finish();
}

void TransitionScene::finish() {
    if (finished_) return;
    // Set before the director is called, because onExit() and cleanup() read it to decide the
    // incoming scene's fate.
    finished_ = true;
    unschedule(kFinishKey);
    Director::getInstance()->replaceSceneAfterTransition(this, inScene_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Undoes the disabling in onEnter() on both paths, finished or replaced early; without it
    // input would stay dead.
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    if (outScene_->isRunning()) outScene_->onExit();
    if (finished_) {
        inScene_->onEnterTransitionDidFinish();
    } else if (inScene_->isRunning()) {
        // Replaced before it ended: the incoming scene never takes over.
        inScene_->onExit();
    }
}

// A finished transition leaves the incoming scene alone, as it lives on. The outgoing scene is
// spared when the director was not sending cleanup at entry.
void TransitionScene::cleanup() {
    Scene::cleanup();
    if (sendCleanupToOutScene_) outScene_->cleanup();
    if (!finished_) inScene_->cleanup();
}

TransitionFade* TransitionFade::create(double duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(double duration, Scene* scene, const Color3B& color) {
    auto* t = makeTransition<TransitionFade>(duration, scene, TransitionKind::Fade);
    if (t) t->fadeColor_ = color;
    return t;
}

TransitionFadeBL* TransitionFadeBL::create(double duration, Scene* scene) {
    return makeTransition<TransitionFadeBL>(duration, scene, TransitionKind::FadeBL);
}

TransitionFadeUp* TransitionFadeUp::create(double duration, Scene* scene) {
    return makeTransition<TransitionFadeUp>(duration, scene, TransitionKind::FadeUp);
}

TransitionFadeDown* TransitionFadeDown::create(double duration, Scene* scene) {
    return makeTransition<TransitionFadeDown>(duration, scene, TransitionKind::FadeDown);
}

TransitionPageTurn* TransitionPageTurn::create(double duration, Scene* scene, bool backwards) {
    const TransitionKind kind = backwards ? TransitionKind::PageTurnBack : TransitionKind::PageTurn;
    auto* t = makeTransition<TransitionPageTurn>(duration, scene, kind);
    // The result is null when init refused the scene, so the flag is stored only on a real object.
    if (t) t->backwards_ = backwards;
    return t;
}

TransitionMoveInT* TransitionMoveInT::create(double duration, Scene* scene) {
    return makeTransition<TransitionMoveInT>(duration, scene, TransitionKind::MoveInT);
}

TransitionScene* createTransition(TransitionKind kind, double duration, Scene* scene) {
    switch (kind) {
        case TransitionKind::Fade: return TransitionFade::create(duration, scene);
        case TransitionKind::FadeBL: return TransitionFadeBL::create(duration, scene);
        case TransitionKind::FadeUp: return TransitionFadeUp::create(duration, scene);
        case TransitionKind::FadeDown: return TransitionFadeDown::create(duration, scene);
        case TransitionKind::PageTurn: return TransitionPageTurn::create(duration, scene, false);
        case TransitionKind::PageTurnBack: return TransitionPageTurn::create(duration, scene, true);
        case TransitionKind::MoveInT: return TransitionMoveInT::create(duration, scene);
    }
    // Reached only by a value outside the enumerators, which falls back to a fade just as
    // transitionKindName() does.
    return TransitionFade::create(duration, scene);
}

}  // namespace engine
