// Moves and jumps: position changes that add up.
//
// Each update adds only this action's own change since its previous update
// to wherever the node is now, so moves and jumps that run on one node at the
// same time add up, and a `Place` or a `setPosition` in between is kept. A
// move-to takes its change from where the node is when it starts and ends
// exactly on its target when nothing else moves the node.
//
// A jump of height h with n jumps: at time fraction f the offset is
// (dx f, dy f + 4 h g (1 - g)), g the fractional part of n f. A negative
// height dips below the straight path.
#pragma once

#include "engine/actions/action_interval.h"
#include "engine/base/types.h"
#include "engine/scene/node.h"

namespace engine {

// The shared rule: the node's position is where it was when the action
// started, plus what others moved it since, plus this action's offset.
class PositionChange : public ActionInterval {
public:
    void startWithTarget(Node* target) override;

protected:
    explicit PositionChange(double duration) : ActionInterval(duration) {}
    // Moves the node to positionAt(t, startX, startY): the start plus the
    // action's own offset, in double, rounded to float once. Each kind calls
    // it from its update with its own positionAt, called directly; the
    // position comes back whole in a register (an offset handed back in two
    // halves was read back from the stack and stalled every frame of every
    // moving node on store forwarding).
    template <typename PositionAt>
    void moveTarget(double t, const PositionAt& positionAt);

    double startX_ = 0.0;
    double startY_ = 0.0;

private:
    Vec2 lastSet_;
};

class MoveBy : public PositionChange {
public:
    static MoveBy* create(double duration, const Vec2& delta);
    void update(double t) override { MoveBy::moveBy(t); }
    // The update without a virtual call, for an ease that knows it wraps a plain move.
    void moveBy(double t) {
        moveTarget(t, [this](double f, double startX, double startY) { return positionAt(f, startX, startY); });
    }

protected:
    MoveBy(double duration, const Vec2& delta);
    Vec2 positionAt(double t, double startX, double startY) const {
        return Vec2(static_cast<float>(startX + deltaX_ * t), static_cast<float>(startY + deltaY_ * t));
    }

    double deltaX_ = 0.0;
    double deltaY_ = 0.0;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(double duration, const Vec2& position);
    void startWithTarget(Node* target) override;

protected:
    MoveTo(double duration, const Vec2& position) : MoveBy(duration, Vec2::ZERO), end_(position) {}

private:
    Vec2 end_;
};

class JumpBy : public PositionChange {
public:
    static JumpBy* create(double duration, const Vec2& delta, float height, int jumps);
    void update(double t) override;

protected:
    JumpBy(double duration, const Vec2& delta, float height, int jumps);
    Vec2 positionAt(double t, double startX, double startY) const;

    double deltaX_ = 0.0;
    double deltaY_ = 0.0;
    double height_ = 0.0;
    int jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(double duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;

protected:
    JumpTo(double duration, const Vec2& position, float height, int jumps)
        : JumpBy(duration, Vec2::ZERO, height, jumps), end_(position) {}

private:
    Vec2 end_;
};

template <typename PositionAt>
void PositionChange::moveTarget(double t, const PositionAt& positionAt) {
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

}  // namespace engine
