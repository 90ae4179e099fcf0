/*
 * Start-up and jump curves for the position changes. startWithTarget records where the node is,
 * the "to" kinds then turn their end point into a delta, and each update goes through moveTarget,
 * which asks positionAt for the new place. The base start must run first, because the deltas are
 * taken from the startX_ and startY_ it stores.
 */
#include "engine/actions/move_actions.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

void PositionChange::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Must match the node's real position here, since moveTarget counts a difference from lastSet_
    // as movement made by others.
    lastSet_ = target->getPosition();
    startX_ = lastSet_.x;
    startY_ = lastSet_.y;
}

MoveBy::MoveBy(double duration, const Vec2& delta) : PositionChange(duration), deltaX_(delta.x), deltaY_(delta.y) {}

MoveBy* MoveBy::create(double duration, const Vec2& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

MoveTo* MoveTo::create(double duration, const Vec2& position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Differences of floats are exact in double, so start + delta is the target.
    deltaX_ = static_cast<double>(end_.x) - startX_;
    deltaY_ = static_cast<double>(end_.y) - startY_;
}

JumpBy::JumpBy(double duration, const Vec2& delta, float height, int jumps)
    : PositionChange(duration), deltaX_(delta.x), deltaY_(delta.y), height_(height), jumps_(jumps) {
    // Zero jumps keep phase at 0, which leaves a straight move.
    if (jumps_ < 0) {
        log("JumpBy: %d jumps is negative; using 0", jumps_);
        jumps_ = 0;
    }
}

JumpBy* JumpBy::create(double duration, const Vec2& delta, float height, int jumps) {
    return autoreleased(new JumpBy(duration, delta, height, jumps));
}

Vec2 JumpBy::positionAt(double t, double startX, double startY) const {
    const double phase = jumps_ * t;
    // g runs from 0 to 1 within a jump and is 0 again at t = 1, so the node lands on the straight
    // path. With 2 jumps, t = 0.25 gives phase 0.5 and g = 0.5, and 4 * 0.5 * 0.5 = 1 is the full
    // height.
    const double g = phase - std::floor(phase);
    return Vec2(static_cast<float>(startX + deltaX_ * t),
                static_cast<float>(startY + (deltaY_ * t + 4.0 * height_ * g * (1.0 - g))));
}

void JumpBy::update(double t) {
    moveTarget(t, [this](double f, double startX, double startY) { return positionAt(f, startX, startY); });
}

JumpTo* JumpTo::create(double duration, const Vec2& position, float height, int jumps) {
    return autoreleased(new JumpTo(duration, position, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    deltaX_ = static_cast<double>(end_.x) - startX_;
    deltaY_ = static_cast<double>(end_.y) - startY_;
}

}  // namespace engine
