// Spawn: parts that run together on one node.
//
// Every part starts in the spawn's first step and gets the same frame times;
// a part that ends early stays where it ended. The spawn ends when its
// longest part ends.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/child_action.h"

namespace engine {

class Spawn : public FiniteTimeAction {
public:
    // Null parts are left out (with a log line).
    static Spawn* create(std::initializer_list<FiniteTimeAction*> parts);
    static Spawn* create(const std::vector<FiniteTimeAction*>& parts);

    std::size_t getPartCount() const { return parts_.size(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

protected:
    explicit Spawn(const std::vector<FiniteTimeAction*>& parts);

private:
    std::vector<ChildAction> parts_;
    bool partsStarted_ = false;
    double elapsed_ = 0.0;
};

}  // namespace engine
