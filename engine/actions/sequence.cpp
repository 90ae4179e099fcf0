/*
 * Plays its steps in order, with current_ marking the one in progress across frames. advance hands
 * the frame's time to that step and passes on what it leaves over, until a step is still running
 * or the list is done.
 */
#include "engine/actions/sequence.h"

#include "engine/base/log.h"

namespace engine {

namespace {
double totalDuration(const std::vector<FiniteTimeAction*>& steps) {
    double total = 0.0;
    for (FiniteTimeAction* step : steps) {
        if (step) total += step->getDuration();
    }
    return total;
}
}  // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> steps) {
    return create(std::vector<FiniteTimeAction*>(steps));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& steps) {
    return autoreleased(new Sequence(steps));
}

// The length comes from the raw list before steps_ is filled, so both passes skip null steps.
Sequence::Sequence(const std::vector<FiniteTimeAction*>& steps) : FiniteTimeAction(totalDuration(steps)) {
    for (FiniteTimeAction* step : steps) {
        if (step) steps_.emplace_back(step);
        else log("Sequence::create: a null step was left out");
    }
}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // current_ equals steps_.size() after a full run and in an empty sequence, so it is checked
    // before it is used as an index.
    if (current_ < steps_.size()) steps_[current_].forget();
    current_ = 0;
}

void Sequence::stop() {
    if (current_ < steps_.size()) steps_[current_].stop();
    FiniteTimeAction::stop();
}

double Sequence::advance(double dt) {
    if (done_ || !target_) return dt;
    const unsigned long long run = getRunGeneration();
    double time = dt;
    for (; current_ < steps_.size(); ++current_) {
        // With steps of 1 s and 2 s, a dt of 1.5 ends the first and gives 0.5 to the second.
        if (steps_[current_].run(*this, run, target_, time) != ChildAction::Round::Ended) return 0.0;
    }
    done_ = true;
    return time;
}

}  // namespace engine
