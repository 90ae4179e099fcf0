#include "engine/actions/repeat.h"

#include "engine/base/log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log("Repeat::create: null action");
        return nullptr;
    }
    return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : FiniteTimeAction(action->getDuration() * times), inner_(action), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    round_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    FiniteTimeAction::stop();
}

double Repeat::advance(double dt) {
    if (done_ || !target_) return dt;
    const unsigned long long run = getRunGeneration();
    double time = dt;
    while (round_ < times_) {
        if (!innerRunning_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
        }
        time = inner_->advance(time);
        if (getRunGeneration() != run) return 0.0;  // a callback stopped (or restarted) us
        if (!inner_->isDone()) return 0.0;
        innerRunning_ = false;
        inner_->stop();
        ++round_;
    }
    done_ = true;
    return time;
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        log("RepeatForever::create: null action");
        return nullptr;
    }
    return autoreleased(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    innerRunning_ = false;
}

void RepeatForever::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    Action::stop();
}

void RepeatForever::step(double dt) {
    if (!target_) return;
    const unsigned long long run = getRunGeneration();
    double time = dt;
    for (;;) {
        if (!innerRunning_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
        }
        time = inner_->advance(time);
        if (getRunGeneration() != run) return;  // a callback stopped (or restarted) us
        if (!inner_->isDone()) return;
        innerRunning_ = false;
        inner_->stop();
        if (inner_->getDuration() <= kActionTimeEpsilon) return;  // no time passes in a round: once a frame
    }
}

}  // namespace engine
