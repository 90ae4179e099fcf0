/*
 * Sets rotation, scale and opacity from a start value read off the node and an end or delta kept
 * in the action. startWithTarget takes the start value, and update computes the new one from it
 * and the progress t, without reading the node again. The derived kinds call the base start first
 * and then work out their delta or end from what it stored.
 */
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
    return autoreleased(new RotateBy(duration, deltaAngle));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(double t) {
    if (target_) target_->setRotation(static_cast<float>(start_ + delta_ * t));
}

RotateTo* RotateTo::create(double duration, float angle) {
    return autoreleased(new RotateTo(duration, angle));
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // Taken in double, so that start_ + delta_ comes back to end_ at t = 1. From 350 to 10 degrees
    // this is -340, a turn the long way round.
    delta_ = static_cast<double>(end_) - start_;
}

// ------------------------------------------------------------------ scaling

ScaleTo* ScaleTo::create(double duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(double duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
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
    return autoreleased(new ScaleBy(duration, factorX, factorY));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Rounded to float first, so the end is a value the node can hold. The factors stay as they
    // are and the end is worked out on each start: scale 2 with factor 1.5 ends at 3, and a second
    // run from there ends at 4.5.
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
    return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(double t) {
    if (!target_) return;
    // An overshooting ease can pass a t beyond 1: from 0 to 255, t = 1.1 gives 280.5, which is
    // held at 255. lround then takes 127.5 to 128, where a plain cast would give 127.
    const double value = std::clamp(lerp(start_, end_, t), 0.0, 255.0);
    target_->setOpacity(static_cast<int>(std::lround(value)));
}

FadeIn* FadeIn::create(double duration) {
    return autoreleased(new FadeIn(duration));
}

FadeOut* FadeOut::create(double duration) {
    return autoreleased(new FadeOut(duration));
}

}  // namespace engine
