#include "engine/actions/property_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// start + (end - start) * t, exactly end at t == 1 (float inputs make the
// difference exact in double).
double lerp(double start, double end, double t) { return t == 1.0 ? end : start + (end - start) * t; }
}  // namespace

// ----------------------------------------------------------------- rotation

RotateBy* RotateBy::create(double duration, float deltaAngle) {
    auto* action = new RotateBy(duration, deltaAngle);
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(double t) {
    if (target_) target_->setRotation(static_cast<float>(start_ + delta_ * t));
}

RotateTo* RotateTo::create(double duration, float angle) {
    auto* action = new RotateTo(duration, angle);
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    delta_ = static_cast<double>(end_) - start_;
}

// ------------------------------------------------------------------ scaling

ScaleTo* ScaleTo::create(double duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(double duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(double t) {
    if (!target_) return;
    target_->setScaleX(static_cast<float>(lerp(startX_, endX_, t)));
    target_->setScaleY(static_cast<float>(lerp(startY_, endY_, t)));
}

ScaleBy* ScaleBy::create(double duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(double duration, float factorX, float factorY) {
    auto* action = new ScaleBy(duration, factorX, factorY);
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = static_cast<double>(static_cast<float>(startX_ * factorX_));
    endY_ = static_cast<double>(static_cast<float>(startY_ * factorY_));
}

// ------------------------------------------------------------------ opacity

FadeTo::FadeTo(double duration, int opacity) : ActionInterval(duration) {
    if (opacity < 0 || opacity > 255) {
        log("FadeTo: opacity %d is outside 0..255; clamped", opacity);
        opacity = std::clamp(opacity, 0, 255);
    }
    end_ = opacity;
}

FadeTo* FadeTo::create(double duration, int opacity) {
    auto* action = new FadeTo(duration, opacity);
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(double t) {
    if (!target_) return;
    const double value = std::clamp(lerp(start_, end_, t), 0.0, 255.0);
    target_->setOpacity(static_cast<int>(std::lround(value)));
}

FadeIn* FadeIn::create(double duration) {
    auto* action = new FadeIn(duration);
    action->autorelease();
    return action;
}

FadeOut* FadeOut::create(double duration) {
    auto* action = new FadeOut(duration);
    action->autorelease();
    return action;
}

}  // namespace engine
