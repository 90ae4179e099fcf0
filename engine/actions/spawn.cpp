/*
 * Runs several parts side by side on one target. The first advance after a start begins all of
 * them, and later ones pass the frame time to the parts still running, until none is left.
 */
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
        if (part) parts_.emplace_back(part);
        else log("Spawn::create: a null part was left out");
    }
}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    partsStarted_ = false;
    elapsed_ = 0.0;
    for (ChildAction& part : parts_) part.forget();
}

void Spawn::stop() {
    for (ChildAction& part : parts_) part.stop();
    FiniteTimeAction::stop();
}

double Spawn::advance(double dt) {
    if (done_ || !target_) return dt;
    const unsigned long long run = getRunGeneration();
    if (!partsStarted_) {
        partsStarted_ = true;
        // All parts are started in list order before the first of them is run.
        for (ChildAction& part : parts_) part.start(target_);
    }
    elapsed_ += dt;
    bool allDone = true;
    for (ChildAction& part : parts_) {
        if (!part.running()) continue;  // ended early: stays where it ended
        // A fresh copy of dt for each part, so the time one part uses up is not missing from the
        // next.
        double time = dt;
        const ChildAction::Round round = part.run(*this, run, target_, time);
        if (round == ChildAction::Round::ParentStopped) return 0.0;
        if (round == ChildAction::Round::Running) allDone = false;
    }
    if (!allDone) return 0.0;
    done_ = true;
    // Measured against the longest part: with parts of 1 s and 3 s and frames of 2 s, elapsed_ is
    // 4 after the second frame, so 1 is left over. A spawn without parts has length 0 and hands
    // back all of dt.
    return elapsed_ - duration_;
}

}  // namespace engine
