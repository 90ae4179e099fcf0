// Instant actions: things done at one moment, in the step that reaches them.
//
// `Place`, `Show`, `Hide`, `FlipX`, `CallFunc`, `CallFuncN` and `RemoveSelf`
// take no time: in a sequence they run in the frame where the sequence gets
// to them, one after the other, and pass the whole frame time on to the next
// step. A callback may remove its own node, stop the action it runs in, or
// start new actions on the node (those begin counting next frame).
#pragma once

#include <functional>

#include "engine/actions/action.h"
#include "engine/base/types.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    double advance(double dt) override;

protected:
    ActionInstant() : FiniteTimeAction(0.0) {}
    // What the action does, once per run.
    virtual void perform() = 0;
};

// Sets the position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);

protected:
    explicit Place(const Vec2& position) : position_(position) {}
    void perform() override;

private:
    Vec2 position_;
};

// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create();

protected:
    Show() = default;
    void perform() override;
};

// Makes the node invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();

protected:
    Hide() = default;
    void perform() override;
};

// Mirrors the node horizontally (true) or not (false).
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);

protected:
    explicit FlipX(bool flipped) : flipped_(flipped) {}
    void perform() override;

private:
    bool flipped_;
};

// Calls a function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);

protected:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    void perform() override;

private:
    std::function<void()> function_;
};

// Calls a function with the action's node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);

protected:
    explicit CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}
    void perform() override;

private:
    std::function<void(Node*)> function_;
};

// Removes the node from its parent, by default with clean-up (its actions,
// this one included, and its scheduled callbacks stop).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

protected:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    void perform() override;

private:
    bool cleanup_;
};

}  // namespace engine
