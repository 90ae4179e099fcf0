/*
 * Drives the wrapped action by progress alone: it is started, updated and stopped here but not
 * advanced, so the ease's own elapsed time sets the pace.
 */
#include "engine/actions/ease_actions.h"

#include <typeinfo>

#include "engine/base/log.h"

namespace engine {

bool ActionEase::hasInner(const ActionInterval* inner) {
    if (!inner) log("Ease::create: null action");
    return inner != nullptr;
}

// Reads the inner action's duration at once, so create must rule out null through hasInner first.
ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), inner_(inner) {
    // Only the exact kinds: a subclass may have its own update.
    if (typeid(*inner) == typeid(MoveBy) || typeid(*inner) == typeid(MoveTo)) innerMove_ = static_cast<MoveBy*>(inner);
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void ActionEase::stop() {
    // A second stop, or one before the first start, leaves the inner action alone.
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(double t) {
    updateInner(t, [this](double f) { return curve(f); });
}

EaseRateAction::EaseRateAction(ActionInterval* inner, double rate) : ActionEase(inner), rate_(rate) {
    // The negated test catches NaN as well.
    if (!(rate_ > 0.0)) {
        log("ease: rate %f is not > 0; using 1", rate_);
        rate_ = 1.0;
    }
}

}  // namespace engine
