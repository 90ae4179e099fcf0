/*
 * Restarts the elapsed time at zero on each start, so one object can run again.
 */
#include "engine/actions/action_interval.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

DelayTime* DelayTime::create(double duration) {
    return autoreleased(new DelayTime(duration));
}

}  // namespace engine
