#include "engine/actions/move_actions.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

void PositionChange::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    lastSet_ = target->getPosition();
    startX_ = lastSet_.x;
    startY_ = lastSet_.y;
}

void PositionChange::update(double t) {
    if (!target_) return;
    // Whatever moved the node since our last update stays.
    const Vec2 now = target_->getPosition();
    const double startX = startX_ + (static_cast<double>(now.x) - lastSet_.x);
    const double startY = startY_ + (static_cast<double>(now.y) - lastSet_.y);
    startX_ = startX;
    startY_ = startY;
    lastSet_ = positionAt(t, startX, startY);
    target_->setPosition(lastSet_);
}

MoveBy::MoveBy(double duration, const Vec2& delta) : PositionChange(duration), deltaX_(delta.x), deltaY_(delta.y) {}

MoveBy* MoveBy::create(double duration, const Vec2& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

Vec2 MoveBy::positionAt(double t, double startX, double startY) const {
    return Vec2(static_cast<float>(startX + deltaX_ * t), static_cast<float>(startY + deltaY_ * t));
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
    const double g = phase - std::floor(phase);
    return Vec2(static_cast<float>(startX + deltaX_ * t),
                static_cast<float>(startY + (deltaY_ * t + 4.0 * height_ * g * (1.0 - g))));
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
