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

private:
    RefPtr<ActionInterval> inner_;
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

// p = f^rate
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, double rate);

protected:
    EaseIn(ActionInterval* inner, double rate) : EaseRateAction(inner, rate) {}
    double curve(double f) const override;
};

// p = f^(1 / rate): ease-out(0.4) gives f^2.5, a fall that speeds up
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, double rate);

protected:
    EaseOut(ActionInterval* inner, double rate) : EaseRateAction(inner, rate) {}
    double curve(double f) const override;
};

// p = (2f)^rate / 2, then 1 - (2 - 2f)^rate / 2
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, double rate);

protected:
    EaseInOut(ActionInterval* inner, double rate) : EaseRateAction(inner, rate) {}
    double curve(double f) const override;
};

// p = 1 - cos(f * 90 degrees)
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);

protected:
    explicit EaseSineIn(ActionInterval* inner) : ActionEase(inner) {}
    double curve(double f) const override;
};

// p = sin(f * 90 degrees)
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);

protected:
    explicit EaseSineOut(ActionInterval* inner) : ActionEase(inner) {}
    double curve(double f) const override;
};

// p = (1 - cos(f * 180 degrees)) / 2
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);

protected:
    explicit EaseSineInOut(ActionInterval* inner) : ActionEase(inner) {}
    double curve(double f) const override;
};

// Pulls back (overshoot 1.70158) before it goes.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);

protected:
    explicit EaseBackIn(ActionInterval* inner) : ActionEase(inner) {}
    double curve(double f) const override;
};

// Overshoots (1.70158) and settles back.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

protected:
    explicit EaseBackOut(ActionInterval* inner) : ActionEase(inner) {}
    double curve(double f) const override;
};

// Penner's bounce-out: lands, bounces three times lower each time.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);

protected:
    explicit EaseBounceOut(ActionInterval* inner) : ActionEase(inner) {}
    double curve(double f) const override;
};

}  // namespace engine
