// ProgressTo: changes a progress timer's percentage from its value when the
// action starts to a target, ending exactly on it.
//
// The target must implement `PercentageTarget`; on any other node the action
// only takes its time (and logs once when it starts).
#pragma once

#include "engine/actions/action_interval.h"

namespace engine {

class PercentageTarget;

class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(double duration, float percentage);
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    ProgressTo(double duration, float percentage) : ActionInterval(duration), end_(percentage) {}

private:
    PercentageTarget* bar_ = nullptr;
    double start_ = 0.0;
    double end_;
};

}  // namespace engine
