#include "engine/actions/action_interval.h"

#include <algorithm>

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

double ActionInterval::advance(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ + kActionTimeEpsilon >= duration_) {
        done_ = true;
        const double leftover = elapsed_ - duration_;
        update(1.0);
        return leftover;
    }
    update(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    return 0.0;
}

DelayTime* DelayTime::create(double duration) {
    return autoreleased(new DelayTime(duration));
}

}  // namespace engine
