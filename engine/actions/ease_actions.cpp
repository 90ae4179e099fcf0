#include "engine/actions/ease_actions.h"

#include "engine/actions/easing.h"
#include "engine/base/log.h"

namespace engine {

namespace {
bool hasInner(const char* name, const ActionInterval* inner) {
    if (!inner) log("%s::create: null action", name);
    return inner != nullptr;
}
}  // namespace

ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), inner_(inner) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void ActionEase::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(double t) {
    if (t == 0.0 || t == 1.0) inner_->update(t);
    else inner_->update(curve(t));
}

EaseRateAction::EaseRateAction(ActionInterval* inner, double rate) : ActionEase(inner), rate_(rate) {
    if (!(rate_ > 0.0)) {
        log("ease: rate %f is not > 0; using 1", rate_);
        rate_ = 1.0;
    }
}

EaseIn* EaseIn::create(ActionInterval* action, double rate) {
    return hasInner("EaseIn", action) ? autoreleased(new EaseIn(action, rate)) : nullptr;
}
double EaseIn::curve(double f) const { return easing::easeIn(f, rate_); }

EaseOut* EaseOut::create(ActionInterval* action, double rate) {
    return hasInner("EaseOut", action) ? autoreleased(new EaseOut(action, rate)) : nullptr;
}
double EaseOut::curve(double f) const { return easing::easeOut(f, rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, double rate) {
    return hasInner("EaseInOut", action) ? autoreleased(new EaseInOut(action, rate)) : nullptr;
}
double EaseInOut::curve(double f) const { return easing::easeInOut(f, rate_); }

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    return hasInner("EaseSineIn", action) ? autoreleased(new EaseSineIn(action)) : nullptr;
}
double EaseSineIn::curve(double f) const { return easing::sineIn(f); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    return hasInner("EaseSineOut", action) ? autoreleased(new EaseSineOut(action)) : nullptr;
}
double EaseSineOut::curve(double f) const { return easing::sineOut(f); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    return hasInner("EaseSineInOut", action) ? autoreleased(new EaseSineInOut(action)) : nullptr;
}
double EaseSineInOut::curve(double f) const { return easing::sineInOut(f); }

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return hasInner("EaseBackIn", action) ? autoreleased(new EaseBackIn(action)) : nullptr;
}
double EaseBackIn::curve(double f) const { return easing::backIn(f); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return hasInner("EaseBackOut", action) ? autoreleased(new EaseBackOut(action)) : nullptr;
}
double EaseBackOut::curve(double f) const { return easing::backOut(f); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return hasInner("EaseBounceOut", action) ? autoreleased(new EaseBounceOut(action)) : nullptr;
}
double EaseBounceOut::curve(double f) const { return easing::bounceOut(f); }

}  // namespace engine
