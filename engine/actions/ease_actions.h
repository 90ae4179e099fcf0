// Ease actions: a timed change whose progress follows an easing curve.
//
// An ease wraps one interval action (a move, jump, rotation, scaling, fade,
// progress or frame animation) and hands it curve(f) instead of the even
// time fraction f; it lasts as long as the action it wraps. The first and
// last progress are exactly 0 and 1, so "to" actions still land exactly.
// Sequences, spawns and repeats are not interval actions and cannot be
// eased; ease their steps instead. The curves are in easing.h.
#pragma once

#include "engine/actions/action_interval.h"
#include "engine/actions/easing.h"
#include "engine/actions/move_actions.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return inner_.get(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

protected:
    explicit ActionEase(ActionInterval* inner);
    virtual double curve(double f) const = 0;
    // Hands the inner action its progress at t: exactly 0 and 1 at the ends, the curve between.
    template <typename Curve>
    void updateInner(double t, Curve&& curve) {
        const double p = t == 0.0 || t == 1.0 ? t : curve(t);
        if (innerMove_) {
            innerMove_->moveBy(p);
        } else {
            inner_->update(p);
        }
    }
    // False, with a log line, for a null action.
    static bool hasInner(const ActionInterval* inner);

private:
    RefPtr<ActionInterval> inner_;
    // The inner action when it is a plain move (by or to), whose update is
    // then called directly: the most common eased action, on many nodes.
    MoveBy* innerMove_ = nullptr;
    bool innerRunning_ = false;
};

// A curve with a rate (the power of the ease-in/out family); a rate <= 0 is
// replaced by 1 (even progress), with a log line.
class EaseRateAction : public ActionEase {
public:
    double getRate() const { return rate_; }

protected:
    EaseRateAction(ActionInterval* inner, double rate);

    double rate_;
};

// One eased action per curve of easing.h; `create` logs and returns null for a null action.
template <double (*Curve)(double)>
class Ease final : public ActionEase {
public:
    static Ease* create(ActionInterval* action) { return hasInner(action) ? autoreleased(new Ease(action)) : nullptr; }
    // The curve and this update called directly: this runs for every eased node in every frame.
    void update(double t) override { updateInner(t, Curve); }
    double advance(double dt) override { return advanceWith(dt, [this](double t) { Ease::update(t); }); }

protected:
    explicit Ease(ActionInterval* inner) : ActionEase(inner) {}
    double curve(double f) const override { return Curve(f); }
};

template <double (*Curve)(double, double)>
class EaseWithRate final : public EaseRateAction {
public:
    static EaseWithRate* create(ActionInterval* action, double rate) {
        return hasInner(action) ? autoreleased(new EaseWithRate(action, rate)) : nullptr;
    }
    void update(double t) override {
        updateInner(t, [this](double f) { return Curve(f, rate_); });
    }
    double advance(double dt) override { return advanceWith(dt, [this](double t) { EaseWithRate::update(t); }); }

protected:
    EaseWithRate(ActionInterval* inner, double rate) : EaseRateAction(inner, rate) {}
    double curve(double f) const override { return Curve(f, rate_); }
};

// p = f^rate
using EaseIn = EaseWithRate<easing::easeIn>;
// p = f^(1 / rate): ease-out(0.4) gives f^2.5, a fall that speeds up
using EaseOut = EaseWithRate<easing::easeOut>;
// p = (2f)^rate / 2, then 1 - (2 - 2f)^rate / 2
using EaseInOut = EaseWithRate<easing::easeInOut>;
// p = 1 - cos(f * 90 degrees)
using EaseSineIn = Ease<easing::sineIn>;
// p = sin(f * 90 degrees)
using EaseSineOut = Ease<easing::sineOut>;
// p = (1 - cos(f * 180 degrees)) / 2
using EaseSineInOut = Ease<easing::sineInOut>;
// Pulls back (overshoot 1.70158) before it goes.
using EaseBackIn = Ease<easing::backIn>;
// Overshoots (1.70158) and settles back.
using EaseBackOut = Ease<easing::backOut>;
// Penner's bounce-out: lands, bounces three times lower each time.
using EaseBounceOut = Ease<easing::bounceOut>;

}  // namespace engine
