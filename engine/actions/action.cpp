/*
 * Keeps the run state that starting and stopping change, and replaces a length that cannot be
 * timed with 0.
 */
#include "engine/actions/action.h"

#include <cmath>

#include "engine/base/log.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    ++runGeneration_;
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() {
    ++runGeneration_;
    target_ = nullptr;
}

void Action::step(double) {}

void Action::update(double) {}

FiniteTimeAction::FiniteTimeAction(double duration) {
    // Written as a negated >= so that NaN, for which the comparison is false, is caught along with
    // negative values.
    if (!(duration >= 0.0) || std::isinf(duration)) {
        log("action: duration %f is not a finite time >= 0; using 0", duration);
        duration = 0.0;
    }
    duration_ = duration;
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

}  // namespace engine
