/*
 * Corrects the input once at creation, so playback can rely on non-null frames, a delay of at
 * least 0 and at least one loop.
 */
#include "engine/actions/animation.h"

#include "engine/base/log.h"

namespace engine {

Animation* Animation::create(const std::vector<Ref*>& frames, double delayPerUnit, unsigned int loops) {
    auto* animation = new Animation();
    animation->autorelease();
    for (Ref* frame : frames) {
        if (frame) animation->frames_.emplace_back(frame);
        else log("Animation::create: a null frame was left out");
    }
    // Written as a negated comparison so that NaN is replaced too.
    if (!(delayPerUnit >= 0.0)) {
        log("Animation::create: delay %f is below 0; using 0", delayPerUnit);
        delayPerUnit = 0.0;
    }
    if (loops == 0) {
        log("Animation::create: 0 loops; using 1");
        loops = 1;
    }
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

// 3 frames at 0.1 s with 2 loops take 0.6 s.
double Animation::getDuration() const { return static_cast<double>(frames_.size()) * delayPerUnit_ * loops_; }

}  // namespace engine
