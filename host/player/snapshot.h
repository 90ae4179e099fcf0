// A snapshot of what the running scene shows, since nothing is drawn: its
// visible nodes (an invisible node hides its subtree) in draw order, each
// parent before its children, recorded as one "snapshot" trace event.
//
// The event holds {"screen", "columns", "nodes"}, and "webViews" when a web
// view with a laid-out page is on show: "columns" names the
// values of each row of "nodes", one row a node, so a reader looks a value
// up by its column name. The rows are the tree depth first; "depth" is 0 for
// the scene. See snapshotColumns() for the columns and player usage() for
// what each holds. Each entry of "webViews" is [name, scroll offset, most
// scroll offset, texts, links]: the text runs and links drawn at least partly
// inside the view, texts as [text, x, y, width, height, size, "#rrggbb"] and
// links as [address, x, y, width, height], rectangles in world space (x, y
// their bottom-left corner) as shown, scaled and scrolled.
#pragma once

#include <string>
#include <vector>

#include "engine/base/recorder.h"
#include "engine/base/types.h"

namespace engine {
class Node;
}

namespace player {

struct SnapshotNode {
    int depth = 0;
    std::string className;  // "Sprite", "Label", ...; a screen layer's class is its screen name
    std::string name;
    int tag = -1;
    engine::Vec2 position;  // of the node's anchor, in world space
    engine::Vec2 anchor;
    engine::Size size;  // content size
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    int opacity = 255;           // as shown, with what the parents pass down
    engine::Color3B colour;      // as shown, with what the parents pass down
    int z = 0;                   // local z order
    bool flipX = false;
    std::string picture;  // a sprite's frame name, or its plain picture file
    std::string text;     // a label's text
    std::string textColour;  // a label's text colour, "#rrggbb"
    bool button = false;     // a menu item a finger can tap (a toggle's state is part of its toggle)
};

struct SnapshotWebText {
    std::string text;
    engine::Rect rect;
    float size = 0.0f;  // design units, as shown
    std::string colour;
};
struct SnapshotWebLink {
    std::string address;
    engine::Rect rect;
};
struct SnapshotWebView {
    std::string name;
    float scrollOffset = 0.0f;
    float mostScrollOffset = 0.0f;
    std::vector<SnapshotWebText> texts;
    std::vector<SnapshotWebLink> links;
};

// The columns of a row, in order.
const std::vector<std::string>& snapshotColumns();

// The visible tree under root (root included, at depth 0); empty for null.
std::vector<SnapshotNode> takeSnapshot(const engine::Node* root);

// The event's fields for the nodes.
engine::Recorder::Fields snapshotFields(const std::string& screen, const std::vector<SnapshotNode>& nodes);

// Records one "snapshot" of the running scene (an empty one when there is none).
void recordSnapshot();

// The web views on show under root, with what their pages draw inside them.
std::vector<SnapshotWebView> takeWebViews(const engine::Node* root);
std::vector<SnapshotWebView> readWebViews(const engine::TraceEvent& event);

// The nodes read back from a snapshot event (what another tool would read).
std::vector<SnapshotNode> readSnapshot(const engine::TraceEvent& event);

// The snapshot as an indented tree, one line a node, values at their
// defaults left out and control characters escaped.
std::string snapshotTree(const engine::TraceEvent& event);

}  // namespace player
