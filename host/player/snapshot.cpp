/*
 * Flattens the visible part of a scene into rows, records them as one trace event, and turns such
 * an event back into structs or readable text. recordSnapshot drives the writing side: collect
 * walks the nodes, collectWebViews walks them again for the pages on show, and snapshotFields
 * packs the node rows. On the reading side readSnapshot and readWebViews undo the packing and
 * snapshotTree prints the result. Node rows in both directions go through the one table in
 * columns(), while web view rows have a fixed order of values that recordSnapshot and readWebViews
 * must share.
 */
#include "host/player/snapshot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/network/web_view.h"
#include "engine/platform/file_utils.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item.h"

namespace player {

namespace {

// Eight bytes hold exactly "#", six digits and the closing null. Red 255, green 128, blue 0 gives
// "#ff8000".
std::string hexColour(const engine::Color3B& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// The inverse of hexColour: "#ff8000" gives 255, 128, 0. Text of another length or without three
// hex numbers gives white, the colour treeLine leaves out.
engine::Color3B colourFromHex(const std::string& text) {
    unsigned int r = 255, g = 255, b = 255;
    if (text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3)
        return engine::Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
    return engine::Color3B::WHITE;
}

// Only a leading "engine::" goes, so "engine::Sprite" becomes "Sprite" and a class outside that
// namespace keeps its full name.
std::string withoutEngineNamespace(std::string name) {
    static const std::string prefix = "engine::";
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    return name;
}

// What a sprite shows: its frame's name in the frame cache, else the plain
// picture file it was made from (relative to the asset folder).
std::string pictureOf(const engine::Sprite& sprite) {
    const engine::SpriteFrame* frame = sprite.getSpriteFrame();
    if (!frame) return std::string();
    std::string name = engine::SpriteFrameCache::getInstance()->getSpriteFrameName(frame);
    // The frame's name wins. Without one the texture's path is used, and without a texture the
    // result is empty, which treeLine prints as nothing.
    if (!name.empty() || !frame->getTexture()) return name;
    name = frame->getTexture()->getPath();
    std::string root = engine::FileUtils::getInstance()->getAssetRoot();
    // The closing slash makes the prefix end at a folder: with root "/data/assets",
    // "/data/assets/ui/a.png" becomes "ui/a.png", while "/data/assets2/a.png" stays whole.
    if (!root.empty() && root.back() != '/') root += '/';
    if (!root.empty() && name.compare(0, root.size(), root) == 0) name.erase(0, root.size());
    return name;
}

// One column: its name, how a node's value goes into a row and back.
struct Column {
    const char* name;
    // The two functions have to mirror each other: what write puts into a row, read must take back
    // as the same type, or a snapshot read from a trace differs from the one taken.
    std::function<engine::TraceValue(const SnapshotNode&)> write;
    std::function<void(SnapshotNode&, const engine::TraceValue&)> read;
};

float asFloat(const engine::TraceValue& v) { return static_cast<float>(v.asNumber()); }
int asInt(const engine::TraceValue& v) { return static_cast<int>(v.asInt()); }

// The order of this table is the order of the values in each recorded row, and snapshotColumns
// takes its names from it as well. To record another value, add a field to SnapshotNode, an entry
// here, and the line in collect that fills it. Renaming an entry makes readSnapshot skip that
// column in traces that carry the former name.
const std::vector<Column>& columns() {
    using V = engine::TraceValue;
    using N = SnapshotNode;
    // Static, so readSnapshot can hold pointers to the entries.
    static const std::vector<Column> table = {
        {"depth", [](const N& n) { return V(n.depth); }, [](N& n, const V& v) { n.depth = asInt(v); }},
        {"class", [](const N& n) { return V(n.className); }, [](N& n, const V& v) { n.className = v.asString(); }},
        {"name", [](const N& n) { return V(n.name); }, [](N& n, const V& v) { n.name = v.asString(); }},
        {"tag", [](const N& n) { return V(n.tag); }, [](N& n, const V& v) { n.tag = asInt(v); }},
        {"x", [](const N& n) { return V(n.position.x); }, [](N& n, const V& v) { n.position.x = asFloat(v); }},
        {"y", [](const N& n) { return V(n.position.y); }, [](N& n, const V& v) { n.position.y = asFloat(v); }},
        {"anchorX", [](const N& n) { return V(n.anchor.x); }, [](N& n, const V& v) { n.anchor.x = asFloat(v); }},
        {"anchorY", [](const N& n) { return V(n.anchor.y); }, [](N& n, const V& v) { n.anchor.y = asFloat(v); }},
        {"width", [](const N& n) { return V(n.size.width); }, [](N& n, const V& v) { n.size.width = asFloat(v); }},
        {"height", [](const N& n) { return V(n.size.height); },
         [](N& n, const V& v) { n.size.height = asFloat(v); }},
        {"scaleX", [](const N& n) { return V(n.scaleX); }, [](N& n, const V& v) { n.scaleX = asFloat(v); }},
        {"scaleY", [](const N& n) { return V(n.scaleY); }, [](N& n, const V& v) { n.scaleY = asFloat(v); }},
        {"rotation", [](const N& n) { return V(n.rotation); }, [](N& n, const V& v) { n.rotation = asFloat(v); }},
        {"opacity", [](const N& n) { return V(n.opacity); }, [](N& n, const V& v) { n.opacity = asInt(v); }},
        {"colour", [](const N& n) { return V(hexColour(n.colour)); },
         [](N& n, const V& v) { n.colour = colourFromHex(v.asString()); }},
        {"z", [](const N& n) { return V(n.z); }, [](N& n, const V& v) { n.z = asInt(v); }},
        {"flipX", [](const N& n) { return V(n.flipX); }, [](N& n, const V& v) { n.flipX = v.asBool(); }},
        {"picture", [](const N& n) { return V(n.picture); }, [](N& n, const V& v) { n.picture = v.asString(); }},
        {"text", [](const N& n) { return V(n.text); }, [](N& n, const V& v) { n.text = v.asString(); }},
        {"textColour", [](const N& n) { return V(n.textColour); },
         [](N& n, const V& v) { n.textColour = v.asString(); }},
        {"button", [](const N& n) { return V(n.button); }, [](N& n, const V& v) { n.button = v.asBool(); }},
    };
    return table;
}

// Adds the node before its children, so a row's parent is the nearest row above it with a depth
// one smaller; depth and row order together are enough to rebuild the tree. A hidden node leaves
// out its whole subtree, and the caller must not pass null.
void collect(const engine::Node* node, int depth, std::vector<SnapshotNode>& out) {
    if (!node->isVisible()) return;
    SnapshotNode entry;
    entry.depth = depth;
    entry.className = withoutEngineNamespace(node->getClassName());
    entry.name = node->getName();
    entry.tag = node->getTag();
    const engine::Node* parent = node->getParent();
    // A node's position is counted in its parent's space, so the parent converts it; a node
    // without a parent has nothing to convert. Size, scale and rotation are stored as the node
    // gives them, without conversion, so they are not world values as the position is.
    entry.position = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    entry.anchor = node->getAnchorPoint();
    entry.size = node->getContentSize();
    entry.scaleX = node->getScaleX();
    entry.scaleY = node->getScaleY();
    entry.rotation = node->getRotation();
    entry.opacity = node->getDisplayedOpacity();
    entry.colour = node->getDisplayedColor();
    entry.z = node->getLocalZOrder();
    entry.flipX = node->isFlippedX();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) entry.picture = pictureOf(*sprite);
    // For a node that is no label, text and textColour are left as they are in a new entry. The
    // text colour's alpha is dropped, since the hex form holds three channels.
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        entry.text = label->getString();
        const engine::Color4B& c = label->getTextColor();
        entry.textColour = hexColour(engine::Color3B(c.r, c.g, c.b));
    }
    // A menu item directly inside another one is not marked, so a button built from nested items
    // counts once. With no parent the second cast gives null, and a lone item counts.
    entry.button = dynamic_cast<const engine::MenuItem*>(node) && !dynamic_cast<const engine::MenuItem*>(parent);
    out.push_back(std::move(entry));
    for (const engine::Node* child : node->getChildren()) collect(child, depth + 1, out);
}

// Converts two opposite corners, which fixes the rectangle as long as the node is not rotated. The
// smaller coordinates and absolute differences set a mirrored axis right: corners (30, 50) and
// (10, 90) give origin (10, 50) and size 20 by 40.
engine::Rect worldRect(const engine::Node& node, const engine::Rect& r) {
    const engine::Vec2 a = node.convertToWorldSpace(r.origin);
    const engine::Vec2 b = node.convertToWorldSpace(engine::Vec2(r.getMaxX(), r.getMaxY()));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: 0 to 10 and 10
// to 20 are apart.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// Takes each box through two conversions, page to view and view to world. The test against the
// visible area happens between them, in the view's own coordinates, where that area is simply its
// content size from the origin.
SnapshotWebView webViewEntry(const engine::WebView& view, const engine::WebPageDrawing& page) {
    SnapshotWebView entry;
    entry.name = view.getName();
    entry.scrollOffset = view.getScrollOffset();
    entry.mostScrollOffset = view.getMostScrollOffset();
    const engine::Rect shown(engine::Vec2::ZERO, view.getContentSize());
    const float scale = view.getPageScale();
    for (const engine::WebPageDrawing::Item& item : page.items) {
        // Items that are no text are left out of the snapshot.
        const auto* text = std::get_if<engine::WebPageDrawing::Text>(&item);
        if (!text) continue;
        const engine::Rect box = view.pageToView(text->box());
        if (!overlaps(box, shown)) continue;
        // A text that is partly in view is kept with its full rectangle, not a clipped one. Its
        // size is scaled from page to view: 16 at a page scale of 1.5 is stored as 24.
        entry.texts.push_back({text->text, worldRect(view, box), text->size * scale,
                               hexColour(engine::Color3B(text->colour.r, text->colour.g, text->colour.b))});
    }
    for (const engine::WebPageDrawing::Link& link : page.links) {
        const engine::Rect box = view.pageToView(link.rect);
        if (overlaps(box, shown)) entry.links.push_back({link.address, worldRect(view, box)});
    }
    return entry;
}

// Follows the same visibility rule as collect, so a view under a hidden node is not listed. A view
// without a page drawing adds no entry, but its children are still visited.
void collectWebViews(const engine::Node* node, std::vector<SnapshotWebView>& out) {
    if (!node->isVisible()) return;
    if (const auto* view = dynamic_cast<const engine::WebView*>(node)) {
        if (const engine::WebPageDrawing* page = view->getPageDrawing()) out.push_back(webViewEntry(*view, *page));
    }
    for (const engine::Node* child : node->getChildren()) collectWebViews(child, out);
}

engine::TraceValue::Array rectValues(const engine::Rect& r) {
    return {r.origin.x, r.origin.y, r.size.width, r.size.height};
}

// Undoes rectValues, starting at index first because the rows begin with a text or an address. A
// value past the end of the row reads as 0.
engine::Rect rectFrom(const engine::TraceValue::Array& row, std::size_t first) {
    auto at = [&](std::size_t k) { return k < row.size() ? static_cast<float>(row[k].asNumber()) : 0.0f; };
    return engine::Rect(at(first), at(first + 1), at(first + 2), at(first + 3));
}

// Numbers as a person reads them: at most two places, no trailing zeros.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string out = text;
    // The two places are printed before the zeros are cut, so the cut stops at the point and
    // leaves a whole number's own zeros alone: 100 goes "100.00", "100.", "100", and 12.5 goes
    // "12.50", "12.5".
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    // A small negative such as -0.001 prints as "-0.00" and is cut down to "-0".
    if (out == "-0") out = "0";
    return out;
}

// Newlines are escaped so that a label of several lines still takes one line of the tree, and
// quotes so that the end of the text stays clear.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    return out + "\"";
}

// Class, position and size are always printed; the rest appears only where it differs from the
// plain case, which keeps the tree short. The indent is two spaces a level, starting at two: depth
// 0 gets 2, depth 2 gets 6.
std::string treeLine(const SnapshotNode& n) {
    std::string line(static_cast<std::size_t>(2 * (n.depth + 1)), ' ');
    line += n.className;
    if (n.button) line += " [button]";
    if (!n.name.empty()) line += " " + quoted(n.name);
    if (n.tag != engine::Node::INVALID_TAG) line += " tag " + std::to_string(n.tag);
    if (!n.picture.empty()) line += " " + n.picture;
    if (!n.text.empty()) line += " " + quoted(n.text);
    line += "  at (" + number(n.position.x) + ", " + number(n.position.y) + ")";
    line += " size " + number(n.size.width) + "x" + number(n.size.height);
    if (n.anchor.x != 0.5f || n.anchor.y != 0.5f)
        line += " anchor (" + number(n.anchor.x) + ", " + number(n.anchor.y) + ")";
    // Equal scales print once and a scale of 1 not at all: 2 and 2 give "scale 2", while 1 and 2
    // give "scale 1x2".
    if (n.scaleX == n.scaleY && n.scaleX != 1.0f) line += " scale " + number(n.scaleX);
    if (n.scaleX != n.scaleY) line += " scale " + number(n.scaleX) + "x" + number(n.scaleY);
    if (n.rotation != 0.0f) line += " rotation " + number(n.rotation);
    if (n.opacity != 255) line += " opacity " + std::to_string(n.opacity);
    if (n.colour != engine::Color3B::WHITE) line += " colour " + hexColour(n.colour);
    if (!n.textColour.empty()) line += " text " + n.textColour;
    if (n.z != 0) line += " z " + std::to_string(n.z);
    if (n.flipX) line += " flipped";
    return line;
}

}  // namespace

const std::vector<std::string>& snapshotColumns() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Column& c : columns()) out.push_back(c.name);
        return out;
    }();
    return names;
}

// A null root, as when no scene is running, gives an empty list.
std::vector<SnapshotNode> takeSnapshot(const engine::Node* root) {
    std::vector<SnapshotNode> nodes;
    if (root) collect(root, 0, nodes);
    return nodes;
}

// The names are stored once and each node as a bare array of values in the same order, which saves
// repeating every name in every row. Both loops run over columns(), so names and values stay in
// step.
engine::Recorder::Fields snapshotFields(const std::string& screen, const std::vector<SnapshotNode>& nodes) {
    engine::TraceValue::Array names;
    for (const std::string& name : snapshotColumns()) names.emplace_back(name);
    engine::TraceValue::Array rows;
    rows.reserve(nodes.size());
    for (const SnapshotNode& node : nodes) {
        engine::TraceValue::Array row;
        row.reserve(columns().size());
        for (const Column& c : columns()) row.push_back(c.write(node));
        rows.emplace_back(std::move(row));
    }
    return {{"screen", screen}, {"columns", std::move(names)}, {"nodes", std::move(rows)}};
}

std::vector<SnapshotWebView> takeWebViews(const engine::Node* root) {
    std::vector<SnapshotWebView> views;
    if (root) collectWebViews(root, views);
    return views;
}

void recordSnapshot() {
    // Without a running scene the event is still recorded, with an empty screen name and no rows.
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Recorder::Fields fields =
        snapshotFields(scene ? scene->getScreenName() : std::string(), takeSnapshot(scene));
    const std::vector<SnapshotWebView> views = takeWebViews(scene);
    // The field is left out when no page is on show, and readWebViews takes its absence as an
    // empty list.
    if (!views.empty()) {
        engine::TraceValue::Array entries;
        for (const SnapshotWebView& view : views) {
            engine::TraceValue::Array texts, links;
            for (const SnapshotWebText& t : view.texts) {
                // Seven values: the text, x, y, width, height, the size and the colour.
                // readWebViews picks them by index, so a new value belongs at the end.
                engine::TraceValue::Array row{t.text};
                for (engine::TraceValue& v : rectValues(t.rect)) row.push_back(std::move(v));
                row.emplace_back(t.size);
                row.emplace_back(t.colour);
                texts.emplace_back(std::move(row));
            }
            for (const SnapshotWebLink& l : view.links) {
                // Five values: the address, then x, y, width and height.
                engine::TraceValue::Array row{l.address};
                for (engine::TraceValue& v : rectValues(l.rect)) row.push_back(std::move(v));
                links.emplace_back(std::move(row));
            }
            entries.emplace_back(engine::TraceValue::Array{view.name, view.scrollOffset, view.mostScrollOffset,
                                                           std::move(texts), std::move(links)});
        }
        fields.emplace_back("webViews", std::move(entries));
    }
    engine::Recorder::instance().record(engine::TraceKind::kSnapshot, std::move(fields));
}

std::vector<SnapshotWebView> readWebViews(const engine::TraceEvent& event) {
    std::vector<SnapshotWebView> views;
    const engine::TraceValue* entries = event.find("webViews");
    if (!entries) return views;
    for (const engine::TraceValue& value : entries->asArray()) {
        const engine::TraceValue::Array& e = value.asArray();
        // The least sizes here and below match what recordSnapshot writes: 5 for a view, 7 for a
        // text, 5 for a link. A shorter row is skipped; a longer one is read and its extra values
        // ignored.
        if (e.size() < 5) continue;
        SnapshotWebView view;
        view.name = e[0].asString();
        view.scrollOffset = static_cast<float>(e[1].asNumber());
        view.mostScrollOffset = static_cast<float>(e[2].asNumber());
        for (const engine::TraceValue& t : e[3].asArray()) {
            const engine::TraceValue::Array& row = t.asArray();
            if (row.size() < 7) continue;
            // Index 0 is the text, 1 to 4 the rectangle, 5 the size and 6 the colour.
            view.texts.push_back({row[0].asString(), rectFrom(row, 1), static_cast<float>(row[5].asNumber()),
                                  row[6].asString()});
        }
        for (const engine::TraceValue& l : e[4].asArray()) {
            const engine::TraceValue::Array& row = l.asArray();
            if (row.size() < 5) continue;
            view.links.push_back({row[0].asString(), rectFrom(row, 1)});
        }
        views.push_back(std::move(view));
    }
    return views;
}

std::vector<SnapshotNode> readSnapshot(const engine::TraceEvent& event) {
    std::vector<SnapshotNode> nodes;
    const engine::TraceValue* names = event.find("columns");
    const engine::TraceValue* rows = event.find("nodes");
    // Without both fields the rows cannot be matched to columns, so the result is empty.
    if (!names || !rows) return nodes;
    // Columns by the names the event gives, so a reader survives added columns.
    std::vector<const Column*> order;
    for (const engine::TraceValue& name : names->asArray()) {
        const Column* found = nullptr;
        for (const Column& c : columns()) {
            if (name.asString() == c.name) found = &c;
        }
        // A name this table does not have is kept as null, not dropped, so the later names still
        // line up with their values.
        order.push_back(found);
    }
    for (const engine::TraceValue& row : rows->asArray()) {
        SnapshotNode node;
        const engine::TraceValue::Array& values = row.asArray();
        // Stops at the shorter of the two lists. A column the event lacks leaves that member as a
        // new SnapshotNode has it.
        for (std::size_t i = 0; i < values.size() && i < order.size(); ++i) {
            if (order[i]) order[i]->read(node, values[i]);
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}

// Works from the event alone, not from the running scene, so it can also print a snapshot taken
// earlier. The line breaks are added after terminalText has run, so it is given the content of one
// line at a time.
std::string snapshotTree(const engine::TraceEvent& event) {
    std::string out;
    for (const SnapshotNode& node : readSnapshot(event)) out += engine::terminalText(treeLine(node)) + "\n";
    auto place = [](const engine::Rect& r) {
        return "  at (" + number(r.origin.x) + ", " + number(r.origin.y) + ") size " + number(r.size.width) + "x" +
               number(r.size.height);
    };
    // The pages follow after all the nodes instead of standing under their view's line, so the
    // quoted name is what links a page to its node.
    for (const SnapshotWebView& view : readWebViews(event)) {
        out += engine::terminalText("  page of " + quoted(view.name) + " scrolled " + number(view.scrollOffset) +
                                    " of " + number(view.mostScrollOffset)) +
               "\n";
        for (const SnapshotWebText& t : view.texts) {
            out += engine::terminalText("    text " + quoted(t.text) + place(t.rect) + " " + number(t.size) + " " +
                                        t.colour) +
                   "\n";
        }
        for (const SnapshotWebLink& l : view.links) {
            out += engine::terminalText("    link " + l.address + place(l.rect)) + "\n";
        }
    }
    return out;
}

}  // namespace player
