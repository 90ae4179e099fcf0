/*
 * Runs each instant action through the one advance() of the base class, which marks it done and
 * then calls the subclass's perform() on the target.
 */
#include "engine/actions/action_instant.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

double ActionInstant::advance(double dt) {
    // A step after the end performs nothing and hands all of its time back.
    if (done_) return dt;
    // Set before perform(), because a callback may start this action again, which clears done_;
    // setting it afterwards would end that new run unperformed.
    done_ = true;
    // After stop() the target is null, so the perform() methods can use target_ without a check.
    if (target_) perform();
    return dt;
}

Place* Place::create(const Vec2& position) {
    return autoreleased(new Place(position));
}

void Place::perform() { target_->setPosition(position_); }

Show* Show::create() {
    return autoreleased(new Show());
}

void Show::perform() { target_->setVisible(true); }

Hide* Hide::create() {
    return autoreleased(new Hide());
}

void Hide::perform() { target_->setVisible(false); }

FlipX* FlipX::create(bool flipped) {
    return autoreleased(new FlipX(flipped));
}

void FlipX::perform() { target_->setFlippedX(flipped_); }

CallFunc* CallFunc::create(std::function<void()> function) {
    if (!function) log("CallFunc::create: empty function; the step will do nothing");
    return autoreleased(new CallFunc(std::move(function)));
}

void CallFunc::perform() {
    if (function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    if (!function) log("CallFuncN::create: empty function; the step will do nothing");
    return autoreleased(new CallFuncN(std::move(function)));
}

void CallFuncN::perform() {
    if (function_) function_(target_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return autoreleased(new RemoveSelf(cleanup));
}

void RemoveSelf::perform() { target_->removeFromParentAndCleanup(cleanup_); }

}  // namespace engine
