// PercentageTarget: a node whose look is set by a percentage (a bar progress
// timer). `ProgressTo` reaches its target through this interface, so the
// actions need not know the node class.
#pragma once

namespace engine {

class PercentageTarget {
public:
    virtual ~PercentageTarget() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

}  // namespace engine
