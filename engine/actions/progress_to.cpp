/*
 * Blends a percentage from the value read at the start to a fixed end, through an interface looked
 * up once per start and used by the updates.
 */
#include "engine/actions/progress_to.h"

#include "engine/actions/percentage_target.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

ProgressTo* ProgressTo::create(double duration, float percentage) {
    return autoreleased(new ProgressTo(duration, percentage));
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A failed cast also clears the bar_ of an earlier run, so update then does nothing.
    bar_ = dynamic_cast<PercentageTarget*>(target);
    if (!bar_) {
        log("ProgressTo: %s has no percentage; nothing will change", target->getClassName().c_str());
        return;
    }
    start_ = bar_->getPercentage();
}

void ProgressTo::update(double t) {
    if (!bar_ || !target_) return;
    bar_->setPercentage(static_cast<float>(t == 1.0 ? end_ : start_ + (end_ - start_) * t));
}

}  // namespace engine
