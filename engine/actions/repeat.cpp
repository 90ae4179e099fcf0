/*
 * Runs one inner action round after round, handing the time a finished round leaves over to the
 * next. Repeat counts its rounds and returns what is left after the last, while RepeatForever goes
 * on until it is stopped.
 */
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

// Reads the action's length, so it must not be null; create checks that. With times = 0 the length
// is 0 and the first advance ends with all of dt left over.
Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : FiniteTimeAction(action->getDuration() * times), inner_(action), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    round_ = 0;
    inner_.forget();
}

void Repeat::stop() {
    inner_.stop();
    FiniteTimeAction::stop();
}

double Repeat::advance(double dt) {
    if (done_ || !target_) return dt;
    const unsigned long long run = getRunGeneration();
    double time = dt;
    // round_ is a member, so the next frame goes on in the same round. With rounds of 1 s, a dt of
    // 2.5 ends two and gives 0.5 to the third.
    for (; round_ < times_; ++round_) {
        if (inner_.run(*this, run, target_, time) != ChildAction::Round::Ended) return 0.0;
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
    inner_.forget();
}

void RepeatForever::stop() {
    inner_.stop();
    Action::stop();
}

void RepeatForever::step(double dt) {
    if (!target_) return;
    const unsigned long long run = getRunGeneration();
    double time = dt;
    // Most frames the round goes on; the next rounds are kept out of this path.
    if (inner_.run(*this, run, target_, time) == ChildAction::Round::Ended) nextRounds(run, time);
}

void RepeatForever::nextRounds(unsigned long long run, double time) {
    do {
        // Without this check an inner action of no length would end again and again with the time
        // unused, and the loop would not leave the frame.
        if (inner_->getDuration() <= kActionTimeEpsilon) return;  // no time passes in a round: once a frame
    } while (inner_.run(*this, run, target_, time) == ChildAction::Round::Ended);
}

}  // namespace engine
