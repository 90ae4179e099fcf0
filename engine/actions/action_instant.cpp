#include "engine/actions/action_instant.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

double ActionInstant::advance(double dt) {
    if (done_) return dt;
    done_ = true;
    if (target_) perform();
    return dt;
}

Place* Place::create(const Vec2& position) {
    auto* action = new Place(position);
    action->autorelease();
    return action;
}

void Place::perform() { target_->setPosition(position_); }

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

void Show::perform() { target_->setVisible(true); }

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::perform() { target_->setVisible(false); }

FlipX* FlipX::create(bool flipped) {
    auto* action = new FlipX(flipped);
    action->autorelease();
    return action;
}

void FlipX::perform() { target_->setFlippedX(flipped_); }

CallFunc* CallFunc::create(std::function<void()> function) {
    if (!function) log("CallFunc::create: empty function; the step will do nothing");
    auto* action = new CallFunc(std::move(function));
    action->autorelease();
    return action;
}

void CallFunc::perform() {
    if (function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    if (!function) log("CallFuncN::create: empty function; the step will do nothing");
    auto* action = new CallFuncN(std::move(function));
    action->autorelease();
    return action;
}

void CallFuncN::perform() {
    if (function_) function_(target_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf(cleanup);
    action->autorelease();
    return action;
}

void RemoveSelf::perform() { target_->removeFromParentAndCleanup(cleanup_); }

}  // namespace engine
