// ProgressTimer: shows part of a sprite according to a percentage, as a
// loading bar does.
//
// Bar type: the midpoint is where the bar grows from (0..1 in each axis of
// the sprite: (0, 0) grows from the left or bottom edge), and the bar change
// rate says which axes grow ((1, 0): only the width, so the bar fills from
// left to right). The percentage is clamped to 0..100; a progress action
// sets it through setPercentage. Headless, the part shown is reported by
// getVisibleRect for a renderer or a test.
//
// The timer keeps its sprite (not as a child) and takes its content size.
#pragma once

#include "engine/base/ref.h"
#include "engine/actions/percentage_target.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace engine {

class ProgressTimer : public Node, public PercentageTarget {
public:
    enum class Type { RADIAL, BAR };

    // Null, logged, without a sprite.
    static ProgressTimer* create(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }

    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    // For the bar type: the shown part of the content rectangle, in the
    // timer's own space. A radial timer reports the whole rectangle.
    Rect getVisibleRect() const;

protected:
    ProgressTimer() = default;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::RADIAL;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.0f, 1.0f};
    float percentage_ = 0.0f;
};

}  // namespace engine
