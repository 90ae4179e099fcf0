/*
 * Makes shape nodes and appends segments to their list, turning away bad values before they are
 * stored.
 */
#include "engine/scene/draw_node.h"

#include <cmath>

#include "engine/base/log.h"

namespace engine {

DrawNode* DrawNode::create(float defaultLineWidth) {
    auto* node = new DrawNode();
    node->lineWidth_ = defaultLineWidth;
    node->autorelease();
    return node;
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    // A NaN radius would pass the radius < 0 test, hence isfinite; radius 0 and equal ends are
    // accepted.
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y) ||
        !std::isfinite(radius) || radius < 0.0f) {
        log("DrawNode: ignored a segment that is not a segment");
        return;
    }
    segments_.push_back(Segment{from, to, radius, color});
}

}  // namespace engine
