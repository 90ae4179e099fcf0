/*
 * Turns a table of scale steps into one sequence, a ScaleTo for each step in table order and then
 * the optional callback.
 */
#include "core/scale_steps.h"

#include <vector>

#include "engine/actions/actions.h"

engine::Sequence* scaleSequence(const ScaleStep* steps, std::size_t count, const std::function<void()>& then) {
    std::vector<engine::FiniteTimeAction*> actions;
    // The extra slot is for the callback.
    actions.reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i) actions.push_back(engine::ScaleTo::create(steps[i].seconds, steps[i].scale));
    if (then) actions.push_back(engine::CallFunc::create(then));
    return engine::Sequence::create(actions);
}
