// DrawNode: a node that keeps simple shapes to draw, here segments (a line
// with round ends, as wide as twice its radius). Shapes are in the node's
// own space and stay until clear(). Headless, the shapes are only kept for a
// renderer or a test to read.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

class DrawNode : public Node {
public:
    struct Segment {
        Vec2 from;
        Vec2 to;
        float radius = 0.0f;
        Color4F color;
    };

    // The line width applies to thin lines a renderer draws; segments carry their own radius.
    static DrawNode* create(float defaultLineWidth = 2.0f);

    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void clear() { segments_.clear(); }
    const std::vector<Segment>& getSegments() const { return segments_; }

    void setLineWidth(float width) { lineWidth_ = width; }
    float getLineWidth() const { return lineWidth_; }

protected:
    DrawNode() = default;

private:
    std::vector<Segment> segments_;
    float lineWidth_ = 2.0f;
};

}  // namespace engine
