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

Sequence::Sequence(const std::vector<FiniteTimeAction*>& steps) : FiniteTimeAction(totalDuration(steps)) {
    for (FiniteTimeAction* step : steps) {
        if (step) steps_.emplace_back(step);
        else log("Sequence::create: a null step was left out");
    }
}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < steps_.size()) steps_[current_]->stop();
    currentStarted_ = false;
    FiniteTimeAction::stop();
}

double Sequence::advance(double dt) {
    if (done_ || !target_) return dt;
    const unsigned long long run = getRunGeneration();
    double time = dt;
    while (current_ < steps_.size()) {
        FiniteTimeAction* step = steps_[current_].get();
        if (!currentStarted_) {
            currentStarted_ = true;
            step->startWithTarget(target_);
        }
        time = step->advance(time);
        if (getRunGeneration() != run) return 0.0;  // a callback stopped (or restarted) us
        if (!step->isDone()) return 0.0;
        currentStarted_ = false;
        step->stop();
        ++current_;
    }
    done_ = true;
    return time;
}

}  // namespace engine
