// Rotations, scalings and fades: values set from where they started.
//
// Each of these remembers the node's value when it starts and sets
// start + (end - start) * progress every update, whatever else changed the
// value in between. So when two of one kind run on a node at once, the one
// updated last in the frame decides: a node's actions update in the order
// they were started, so that is the one started later. "To" actions end
// exactly on their value.
//
// Angles are degrees, positive clockwise. Opacity is 0..255; eased values
// beyond that range are clamped, never wrapped, and rounded to the nearest
// step.
#pragma once

#include "engine/actions/action_interval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(double duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    RotateBy(double duration, float deltaAngle) : ActionInterval(duration), delta_(deltaAngle) {}

    double start_ = 0.0;
    double delta_ = 0.0;
};

// Turns to the angle as given (no shortest-way folding), ending exactly on it.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(double duration, float angle);
    void startWithTarget(Node* target) override;

protected:
    RotateTo(double duration, float angle) : RotateBy(duration, 0.0f), end_(angle) {}

private:
    float end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(double duration, float scale);
    static ScaleTo* create(double duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    ScaleTo(double duration, float scaleX, float scaleY) : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

    double startX_ = 1.0;
    double startY_ = 1.0;
    double endX_ = 1.0;
    double endY_ = 1.0;
};

// Scales by factors of the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(double duration, float factor);
    static ScaleBy* create(double duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

protected:
    ScaleBy(double duration, float factorX, float factorY)
        : ScaleTo(duration, 1.0f, 1.0f), factorX_(factorX), factorY_(factorY) {}

private:
    double factorX_;
    double factorY_;
};

class FadeTo : public ActionInterval {
public:
    // opacity 0..255; values outside are clamped (with a log line).
    static FadeTo* create(double duration, int opacity);
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    FadeTo(double duration, int opacity);

    double start_ = 255.0;
    double end_ = 255.0;
};

// Fades to full opacity from wherever the node's opacity is.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(double duration);

protected:
    explicit FadeIn(double duration) : FadeTo(duration, 255) {}
};

// Fades to nothing from wherever the node's opacity is.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(double duration);

protected:
    explicit FadeOut(double duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
