#include "engine/director/transition.h"

#include <algorithm>

#include "engine/director/director.h"
#include "engine/director/scheduler.h"
#include "engine/input/event_dispatcher.h"

namespace engine {

namespace {
const char* const kFinishKey = "transition.finish";

template <typename T>
T* makeTransition(double duration, Scene* scene, const char* kind) {
    T* transition = new T();
    if (!transition->initWithDuration(duration, scene, kind)) {
        transition->release();
        return nullptr;
    }
    transition->autorelease();
    return transition;
}
}  // namespace

TransitionScene::~TransitionScene() {
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

bool TransitionScene::initWithDuration(double duration, Scene* scene, const std::string& kind) {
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
    schedule([this](float dt) {
        elapsed_ += dt;
        if (elapsed_ + 1e-7 >= duration_) finish();
    }, 0.0f, kFinishKey);
    if (duration_ <= 0.0) finish();
}

void TransitionScene::finish() {
    if (finished_) return;
    finished_ = true;
    unschedule(kFinishKey);
    Director::getInstance()->replaceSceneAfterTransition(this, inScene_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    if (outScene_->isRunning()) outScene_->onExit();
    if (finished_) {
        inScene_->onEnterTransitionDidFinish();
    } else if (inScene_->isRunning()) {
        // Replaced before it ended: the incoming scene never takes over.
        inScene_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (sendCleanupToOutScene_) outScene_->cleanup();
    if (!finished_) inScene_->cleanup();
}

TransitionFade* TransitionFade::create(double duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(double duration, Scene* scene, const Color3B& color) {
    auto* t = makeTransition<TransitionFade>(duration, scene, "fade");
    if (t) t->fadeColor_ = color;
    return t;
}

TransitionFadeBL* TransitionFadeBL::create(double duration, Scene* scene) {
    return makeTransition<TransitionFadeBL>(duration, scene, "fade_bl");
}

TransitionFadeUp* TransitionFadeUp::create(double duration, Scene* scene) {
    return makeTransition<TransitionFadeUp>(duration, scene, "fade_up");
}

TransitionFadeDown* TransitionFadeDown::create(double duration, Scene* scene) {
    return makeTransition<TransitionFadeDown>(duration, scene, "fade_down");
}

TransitionPageTurn* TransitionPageTurn::create(double duration, Scene* scene, bool backwards) {
    auto* t = makeTransition<TransitionPageTurn>(duration, scene, backwards ? "page_turn_back" : "page_turn");
    if (t) t->backwards_ = backwards;
    return t;
}

TransitionMoveInT* TransitionMoveInT::create(double duration, Scene* scene) {
    return makeTransition<TransitionMoveInT>(duration, scene, "move_in_t");
}

}  // namespace engine
