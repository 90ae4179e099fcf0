// The snapshot of a scene: which nodes it holds, where they are in the
// world, what they show, and that what it records reads back the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"
#include "engine/ui/menu_item_toggle.h"
#include "host/player/player.h"
#include "host/player/snapshot.h"
#include "support/engine_fixture.h"

namespace player {
namespace {

// Builds sprites that have a frame name but no texture, and finds snapshot nodes by name, so the
// tests can check pictures without loading image files.
class SnapshotTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The frame cache is a singleton that outlives a test, so names added by framed() would
        // otherwise be found by the next one. It is emptied before the base class takes down its
        // own set-up.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
    }

    // A sprite showing a frame cached under the name.
    engine::Sprite* framed(const std::string& frameName) {
        // The frame has a null texture; its 20 by 10 rect is what gives the sprite the size the
        // tests expect. Calling this again with the same name adds a new frame under that name, as
        // the menu test does for "Home.png".
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        cache->addSpriteFrame(engine::SpriteFrame::create(nullptr, engine::Rect(0, 0, 20, 10)), frameName);
        return engine::Sprite::createWithSpriteFrameName(frameName);
    }

    // Returns the first match as a pointer into the caller's vector, so that vector must be kept
    // in a variable and left unchanged while the pointer is used. A missing name fails the test
    // but does not stop it; the caller has to check for null before reading through the pointer.
    const SnapshotNode* byName(const std::vector<SnapshotNode>& nodes, const std::string& name) {
        for (const SnapshotNode& node : nodes) {
            if (node.name == name) return &node;
        }
        ADD_FAILURE() << "no node named " << name;
        return nullptr;
    }
};

TEST_F(SnapshotTest, NodesComeDepthFirstInDrawOrderAndAnInvisibleNodeHidesItsSubtree) {
    engine::Scene* scene = engine::Scene::create();
    engine::Node* back = engine::Node::create();
    back->setName("back");
    engine::Node* front = engine::Node::create();
    front->setName("front");
    engine::Node* hidden = engine::Node::create();
    hidden->setName("hidden");
    hidden->setVisible(false);
    engine::Node* insideHidden = engine::Node::create();
    insideHidden->setName("insideHidden");
    hidden->addChild(insideHidden);
    engine::Node* child = engine::Node::create();
    child->setName("child");
    front->addChild(child);
    // The children are added in the reverse of their z order, so a snapshot that followed the
    // order of adding would give front before back.
    scene->addChild(front, 2);
    scene->addChild(hidden, 1);
    scene->addChild(back, -1);

    std::vector<std::string> order;
    std::vector<int> depths;
    for (const SnapshotNode& node : takeSnapshot(scene)) {
        order.push_back(node.name);
        depths.push_back(node.depth);
    }
    // The empty name is the scene itself, at depth 0. By its z of 1, hidden would stand between
    // back and front; neither it nor insideHidden may appear, although insideHidden is itself left
    // visible.
    EXPECT_EQ(order, (std::vector<std::string>{"", "back", "front", "child"}));
    EXPECT_EQ(depths, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_TRUE(takeSnapshot(nullptr).empty());
}

TEST_F(SnapshotTest, PositionsAreInWorldSpaceAndOpacityAndColourAsShown) {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setPosition(100.0f, 0.0f);
    layer->setScale(2.0f);
    // The cascade switches let the layer's opacity and colour reach its children. The sprite sets
    // neither, so the 128 and the red expected of it below can only come from the layer.
    layer->setCascadeOpacityEnabled(true);
    layer->setCascadeColorEnabled(true);
    layer->setOpacity(128);
    layer->setColor(engine::Color3B(255, 0, 0));
    engine::Sprite* sprite = framed("Ayam.png");
    sprite->setName("ayam");
    sprite->setPosition(10.0f, 10.0f);
    sprite->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    sprite->setRotation(30.0f);
    sprite->setScale(0.5f, 0.25f);
    sprite->setFlippedX(true);
    sprite->setTag(7);
    layer->addChild(sprite, 3);
    scene->addChild(layer);

    const std::vector<SnapshotNode> nodes = takeSnapshot(scene);
    const SnapshotNode* ayam = byName(nodes, "ayam");
    ASSERT_NE(ayam, nullptr);
    EXPECT_EQ(ayam->className, "Sprite");
    EXPECT_EQ(ayam->picture, "Ayam.png");
    // The layer sits at (100, 0) with scale 2 and the sprite at (10, 10) inside it: 100 + 2 * 10 =
    // 120 and 0 + 2 * 10 = 20.
    EXPECT_FLOAT_EQ(ayam->position.x, 120.0f);
    EXPECT_FLOAT_EQ(ayam->position.y, 20.0f);
    EXPECT_EQ(ayam->anchor.x, 0.0f);
    EXPECT_EQ(ayam->anchor.y, 1.0f);
    EXPECT_EQ(ayam->size.width, 20.0f);
    EXPECT_EQ(ayam->size.height, 10.0f);
    // Unlike the position, scale and rotation are the node's own values: the layer's 2 is not
    // multiplied in, which would give 1.0 here. The size above is likewise the 20 by 10 of the
    // frame before any scaling.
    EXPECT_EQ(ayam->scaleX, 0.5f);
    EXPECT_EQ(ayam->scaleY, 0.25f);
    EXPECT_EQ(ayam->rotation, 30.0f);
    EXPECT_EQ(ayam->opacity, 128);
    EXPECT_EQ(ayam->colour, engine::Color3B(255, 0, 0));
    EXPECT_EQ(ayam->z, 3);
    EXPECT_TRUE(ayam->flipX);
    EXPECT_EQ(ayam->tag, 7);
}

// A toggle is one button; the state it shows is part of it, not another.
TEST_F(SnapshotTest, MenuItemsAreButtonsAndLabelsShowTheirText) {
    engine::Scene* scene = engine::Scene::create();
    engine::MenuItemSprite* home = engine::MenuItemSprite::create(framed("Home.png"), framed("Home.png"));
    // Each state of the toggle is a full menu item with pictures of its own, so the tree holds
    // more menu items than there are buttons to press.
    engine::MenuItemToggle* voice = engine::MenuItemToggle::createWithCallback(
        nullptr, engine::MenuItemSprite::create(framed("Voice1.png"), framed("Voice1.png")),
        engine::MenuItemSprite::create(framed("Voice2.png"), framed("Voice2.png")));
    scene->addChild(engine::Menu::create(home, voice, nullptr));
    engine::Label* line = engine::Label::createWithTTF("Pada zaman dahulu", "fonts/Dimbo.ttf", 20);
    line->setTextColor(engine::Color4B(255, 0, 0, 255));
    scene->addChild(line);

    int buttons = 0;
    std::vector<std::string> pictures;
    const SnapshotNode* label = nullptr;
    // The snapshot is kept in a variable because label points into it and is read after the loop.
    // Looping over the returned vector directly would leave that pointer dangling.
    const std::vector<SnapshotNode> nodes = takeSnapshot(scene);
    for (const SnapshotNode& node : nodes) {
        if (node.button) ++buttons;
        if (!node.picture.empty()) pictures.push_back(node.picture);
        if (node.className == "Label") label = &node;
    }
    // The two are home and the toggle. Counting the state item on show as well would give 3.
    EXPECT_EQ(buttons, 2);
    // The selected pictures are hidden until a finger holds the button.
    EXPECT_EQ(pictures, (std::vector<std::string>{"Home.png", "Voice1.png"}));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Pada zaman dahulu");
    // The text colour is recorded as a string of red, green and blue in hex; the alpha of 255 does
    // not appear in it.
    EXPECT_EQ(label->textColour, "#ff0000");
}

TEST_F(SnapshotTest, WhatIsRecordedReadsBackTheSame) {
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* sprite = framed("Ayam.png");
    // The quotes here and the line break in the label below have to survive recording unchanged,
    // and must come out escaped in the tree text at the end.
    sprite->setName("ayam \"satu\"");
    sprite->setPosition(1.25f, -3.5f);
    sprite->setOpacity(40);
    sprite->setColor(engine::Color3B(1, 2, 3));
    scene->addChild(sprite, -2);
    scene->addChild(engine::Label::createWithTTF("baris\nkedua", "fonts/Dimbo.ttf", 20));
    const std::vector<SnapshotNode> taken = takeSnapshot(scene);

    // The round trip: snapshotFields turns the nodes into trace fields, the recorder keeps them as
    // an event, and readSnapshot builds nodes from that event again.
    engine::Recorder::instance().record(engine::TraceKind::kSnapshot, snapshotFields("SceneX", taken));
    const std::vector<engine::TraceEvent> events = engine::Recorder::instance().events(engine::TraceKind::kSnapshot);
    // The recorder is shared, so this holds only if no snapshot was recorded before this test's
    // own. The event is then read as events[0].
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].str("screen"), "SceneX");
    const std::vector<SnapshotNode> read = readSnapshot(events[0]);
    // The loop uses one index for both vectors, so a difference in length has to end the test
    // here.
    ASSERT_EQ(read.size(), taken.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].depth, taken[i].depth);
        EXPECT_EQ(read[i].className, taken[i].className);
        EXPECT_EQ(read[i].name, taken[i].name);
        EXPECT_EQ(read[i].position.x, taken[i].position.x);
        EXPECT_EQ(read[i].position.y, taken[i].position.y);
        EXPECT_EQ(read[i].size.width, taken[i].size.width);
        EXPECT_EQ(read[i].opacity, taken[i].opacity);
        EXPECT_EQ(read[i].colour, taken[i].colour);
        EXPECT_EQ(read[i].z, taken[i].z);
        EXPECT_EQ(read[i].picture, taken[i].picture);
        EXPECT_EQ(read[i].text, taken[i].text);
    }
    const std::string tree = snapshotTree(events[0]);
    // rfind with position 0 tests whether the tree starts with this text. It stops after the
    // label's "size " because the size that follows depends on the font. The scene line has no
    // opacity, colour or z, while the sprite's 40, #010203 and -2 are written out. The sprite
    // comes before the label because its z is -2 against 0.
    EXPECT_EQ(tree.rfind("  Scene  at (0, 0) size 1024x768\n"
                         "    Sprite \"ayam \\\"satu\\\"\" Ayam.png  at (1.25, -3.5) size 20x10 opacity 40 colour "
                         "#010203 z -2\n"
                         "    Label \"baris\\nkedua\"  at (0, 0) size ",
                         0),
              0u)
        << tree;
}

// A label or picture name from a server shows its control characters
// escaped, each node still on a line of its own in the summary.
TEST_F(SnapshotTest, TheSummarysTreeShowsControlCharactersEscaped) {
    // The event is put together by hand, so the text form is checked without a scene or the
    // recorder. The columns leave out position and size, which then read as 0 in the expected
    // lines.
    engine::TraceEvent event;
    event.kind = engine::TraceKind::kSnapshot;
    event.time = 2.0;
    // In C++ a \x escape swallows every hex digit that follows it. Here "[", "]" and "." end the
    // escapes; a letter from a to f or a digit in their place would change the character.
    event.fields = {{"screen", "SceneX\x1b[2J"},
                    {"columns", engine::TraceValue::Array{"depth", "class", "picture", "text", "anchorX", "anchorY"}},
                    {"nodes", engine::TraceValue::Array{
                                  engine::TraceValue::Array{0, "Scene", "", "", 0.5, 0.5},
                                  engine::TraceValue::Array{1, "Sprite", "unit_\x1b]0;owned\x07.png", "", 0.5, 0.5},
                                  engine::TraceValue::Array{1, "Label", "", "Toko\r   9.000  url  javascript:x", 0.5,
                                                            0.5}}}};
    // The time is printed with three decimals, padded to eight characters. The "\r" in the label's
    // text must come out as a backslash and an r, because the words after it look like a summary
    // line of their own.
    EXPECT_EQ(summaryLine(event),
              "   2.000  snapshot  SceneX\\x1b[2J\n"
              "  Scene  at (0, 0) size 0x0\n"
              "    Sprite unit_\\x1b]0;owned\\x07.png  at (0, 0) size 0x0\n"
              "    Label \"Toko\\r   9.000  url  javascript:x\"  at (0, 0) size 0x0");
}

// A reader goes by the column names, so columns added later or put in
// another order do not shift the values.
TEST_F(SnapshotTest, AReaderGoesByColumnNames) {
    engine::TraceEvent event;
    event.kind = engine::TraceKind::kSnapshot;
    // A value belongs to the column name at the same index: "A.png" to picture, 5 to later, 1 to
    // depth. The reader has to skip the 5, since it knows no such column; going by position, it
    // would take "A.png" for the depth.
    event.fields = {{"screen", "SceneX"},
                    {"columns", engine::TraceValue::Array{"picture", "later", "depth", "class"}},
                    {"nodes", engine::TraceValue::Array{engine::TraceValue::Array{"A.png", 5, 1, "Sprite"}}}};
    const std::vector<SnapshotNode> nodes = readSnapshot(event);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].picture, "A.png");
    EXPECT_EQ(nodes[0].depth, 1);
    EXPECT_EQ(nodes[0].className, "Sprite");
}

}  // namespace
}  // namespace player
