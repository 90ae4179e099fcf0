/*
 * Turns progress into a unit number, counted across all loops, and hands the target a frame only
 * when that number changes. The target's own frame is saved on start, because stop may have to put
 * it back.
 */
#include "engine/actions/animate.h"

#include <cmath>

#include "engine/actions/frame_display.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        log("Animate::create: null animation");
        return nullptr;
    }
    return autoreleased(new Animate(animation));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared so that a new run shows its first frame even if the last run ended on the same unit.
    shownUnit_ = kNoneShown;
    display_ = dynamic_cast<FrameDisplay*>(target);
    if (!display_) {
        log("Animate: %s shows no frames; nothing will change", target->getClassName().c_str());
        originalFrame_.reset();
        return;
    }
    originalFrame_ = RefPtr<Ref>(display_->getDisplayFrame());
}

void Animate::stop() {
    if (target_ && display_ && animation_->getRestoreOriginalFrame() && originalFrame_) {
        display_->setDisplayFrame(originalFrame_.get());
    }
    display_ = nullptr;
    originalFrame_.reset();
    ActionInterval::stop();
}

void Animate::update(double t) {
    const std::size_t frames = animation_->getFrameCount();
    if (!display_ || !target_ || frames == 0) return;
    const std::size_t units = frames * animation_->getLoops();
    std::size_t unit = units - 1;
    const double delay = animation_->getDelayPerUnit();
    if (t < 1.0 && delay > 0.0) {
        // The epsilon keeps a time just short of a boundary from showing the previous frame. With
        // 3 frames, 2 loops and a 0.1 s delay, t = 0.5 is 0.3 s, so unit 3, which is frame 0 of
        // the second loop.
        const double position = std::floor((t * duration_ + kActionTimeEpsilon) / delay);
        if (position < 0.0) unit = 0;
        else if (position < static_cast<double>(units)) unit = static_cast<std::size_t>(position);
    }
    if (unit == shownUnit_) return;
    shownUnit_ = unit;
    display_->setDisplayFrame(animation_->getFrame(unit % frames));
}

}  // namespace engine
