#include "engine/actions/spawn.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

namespace {
double longestDuration(const std::vector<FiniteTimeAction*>& parts) {
    double longest = 0.0;
    for (FiniteTimeAction* part : parts) {
        if (part) longest = std::max(longest, part->getDuration());
    }
    return longest;
}
}  // namespace

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> parts) {
    return create(std::vector<FiniteTimeAction*>(parts));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& parts) {
    return autoreleased(new Spawn(parts));
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& parts) : FiniteTimeAction(longestDuration(parts)) {
    for (FiniteTimeAction* part : parts) {
        if (part) parts_.push_back({RefPtr<FiniteTimeAction>(part), false});
        else log("Spawn::create: a null part was left out");
    }
}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    partsStarted_ = false;
    elapsed_ = 0.0;
    for (Part& part : parts_) part.running = false;
}

void Spawn::stop() {
    for (Part& part : parts_) {
        if (part.running) {
            part.running = false;
            part.action->stop();
        }
    }
    FiniteTimeAction::stop();
}

double Spawn::advance(double dt) {
    if (done_ || !target_) return dt;
    const unsigned long long run = getRunGeneration();
    if (!partsStarted_) {
        partsStarted_ = true;
        for (Part& part : parts_) {
            part.running = true;
            part.action->startWithTarget(target_);
        }
    }
    elapsed_ += dt;
    bool allDone = true;
    for (Part& part : parts_) {
        if (!part.running) continue;
        part.action->advance(dt);
        if (getRunGeneration() != run) return 0.0;  // a callback stopped (or restarted) us
        if (part.action->isDone()) {
            part.running = false;
            part.action->stop();
        } else {
            allDone = false;
        }
    }
    if (!allDone) return 0.0;
    done_ = true;
    return elapsed_ - duration_;
}

}  // namespace engine
