/*
 * Exercises the GlobalVar helpers on real engine nodes: label texts, anchors and boxes, button
 * decorations, layer clean-up and random draws. Most tests run a table of rows, build new nodes
 * for each row and compare the result with values worked out by hand. ButtonDecorationTest adds a
 * loaded texture pack and a ready button to the common fixture. The random tests seed a generator
 * before drawing, and two are in play: shuffle uses the C library's rand, while getRandom and
 * getRandomHuruf are tested after seedRandom.
 */
#include "core/global_var.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/custom_var.h"
#include "core/zarvo_res.h"
#include "core_folder_fixture.h"
#include "engine/actions/actions.h"
#include "engine/platform/random.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"

using namespace engine;

namespace {

class GlobalVarTest : public testing_support::CoreFolderTest {
protected:
    // The default text "old" lets a test see whether a setter changed the label or left it alone.
    static Label* label(const char* text = "old") { return Label::createWithTTF(text, "fonts/Dimbo.ttf", 30); }
};

// Nothing in these tests writes the shared state, so a run sees it as the app starts.
TEST(SharedStateTest, StartsAsTheAppExpects) {
    // This test uses no fixture, so nothing puts these values in place before they are read. A
    // test elsewhere that changes one of them has to restore it, or the result here depends on the
    // order of the tests.
    EXPECT_EQ(CustomVar::numScene, 9);
    EXPECT_TRUE(CustomVar::isReplacable);
    EXPECT_TRUE(CustomVar::showNaration);
    EXPECT_FALSE(CustomVar::playVoice);
    EXPECT_FALSE(CustomVar::autoPlay);
    EXPECT_EQ(GlobalVar::resultsGame, 0);
    EXPECT_EQ(GlobalVar::resultsType, 0);
    EXPECT_EQ(GlobalVar::resultsStar, 0);
    EXPECT_EQ(GlobalVar::resultsScore, 0);
    EXPECT_EQ(GlobalVar::language, 0);
}

// --- labels -----------------------------------------------------------------------------------

TEST_F(GlobalVarTest, LabelWithValuePadsWithZeros) {
    // Padding goes by the size of the value and not by the length of its text. With 3 digits, a
    // value below 10 gets two zeros, so -5 becomes "00-5" and not "-05". A value too long for its
    // digits is shown whole: 150 with 2 digits stays "150".
    const struct {
        int value, digits;
        const char* text;
    } cases[] = {
        {5, 1, "5"},       {123, 1, "123"},   {-5, 1, "-5"},
        {0, 2, "00"},      {9, 2, "09"},      {10, 2, "10"},     {-5, 2, "0-5"},  {150, 2, "150"},
        {7, 3, "007"},     {42, 3, "042"},    {99, 3, "099"},    {100, 3, "100"}, {123, 3, "123"},
        {1234, 3, "1234"}, {-5, 3, "00-5"},
        {9, 4, "0009"},    {10, 4, "0010"},   {99, 4, "0099"},   {100, 4, "0100"}, {999, 4, "0999"},
        {1000, 4, "1000"}, {54321, 4, "54321"},
        // Other digit counts leave the label as it was.
        {7, 5, "old"},     {7, 0, "old"},     {7, -1, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.digits) + " digits");
        // A new label for each row; the last rows rely on its text still being "old".
        Label* l = label();
        GlobalVar::setLabelWithValue(l, c.value, c.digits);
        EXPECT_EQ(l->getString(), c.text);
    }
}

// The text is whole minutes and the seconds left over, each with at least two digits: 549 is 9 *
// 60 + 9 and gives "09:09". There is no hour part, so minutes go on past 59 and 6000 gives
// "100:00".
TEST_F(GlobalVarTest, LabelTimerShowsMinutesAndSeconds) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},    {9, "00:09"},     {10, "00:10"},    {59, "00:59"},  {60, "01:00"},
        {61, "01:01"},   {125, "02:05"},   {549, "09:09"},   {599, "09:59"}, {600, "10:00"},
        {609, "10:09"},  {3599, "59:59"},  {6000, "100:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Label* l = label();
        GlobalVar::setLabelTimer(l, c.seconds);
        EXPECT_EQ(l->getString(), c.text);
    }
}

// --- anchors, parents and boxes ---------------------------------------------------------------

TEST_F(GlobalVarTest, SetAnchorKeepsThePictureInPlace) {
    // The position has to move by the change of anchor times the size. From (0.5, 0.5) to (0, 0)
    // on a 100 by 50 node that is (-50, -25), which takes (200, 200) to (150, 175). The last row
    // goes the opposite way and ends where the first began.
    const struct {
        Vec2 from, to;
        Vec2 startPosition, position;
    } cases[] = {
        {{0.5f, 0.5f}, {0, 0}, {200, 200}, {150, 175}},
        {{0.5f, 0.5f}, {1, 1}, {200, 200}, {250, 225}},
        {{0.5f, 0.5f}, {0, 1}, {200, 200}, {150, 225}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {200, 200}},
        {{0, 0}, {0.5f, 0.5f}, {150, 175}, {200, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.to.x) + ", " + std::to_string(c.to.y));
        Node* node = Node::create();
        node->setContentSize(Size(100, 50));
        node->setAnchorPoint(c.from);
        node->setPosition(c.startPosition);
        const Rect before = node->getBoundingBox();
        GlobalVar::setAnchor(node, c.to);
        EXPECT_EQ(node->getAnchorPoint(), c.to);
        EXPECT_EQ(node->getPosition(), c.position);
        // The box on screen is the real condition: changing the anchor alone would shift it.
        EXPECT_EQ(node->getBoundingBox(), before);
    }
}

TEST_F(GlobalVarTest, AddChildFromParentPlacesTheChildFromTheParentsCentre) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. The type of the
        // third argument selects the overload: a bool says how the position is meant, an int is
        // the z order, and two floats are an offset.
        void (*add)(Node* child, Node* parent);
        Vec2 position;
        int zOrder;
    };
    // The parent's centre is (100, 50) and the child stands at (10, 20). Relative gives (110, 70),
    // and the offset row adds (4, -6) to that. In the parent's space the parent's position is
    // taken off first: 10 - 300 + 100 = -190 and 20 - 400 + 50 = -330. Only the z order row
    // replaces the child's own order of 3.
    const Case cases[] = {
        {"relative", [](Node* c, Node* p) { GlobalVar::addChildFromParent(c, p, true); }, {110, 70}, 3},
        {"in the parent's space", [](Node* c, Node* p) { GlobalVar::addChildFromParent(c, p, false); },
         {-190, -330}, 3},
        {"z order", [](Node* c, Node* p) { GlobalVar::addChildFromParent(c, p, -1); }, {110, 70}, -1},
        {"offset", [](Node* c, Node* p) { GlobalVar::addChildFromParent(c, p, 4.0f, -6.0f); }, {114, 64}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        parent->setContentSize(Size(200, 100));
        parent->setPosition(300, 400);
        Node* child = Node::create();
        child->setPosition(10, 20);
        child->setLocalZOrder(3);
        c.add(child, parent);
        EXPECT_EQ(child->getParent(), parent);
        EXPECT_EQ(child->getPosition(), c.position);
        EXPECT_EQ(child->getLocalZOrder(), c.zOrder);
    }
}

// Adding moves the child to (250 - 300 + 100, 380 - 400 + 50) = (50, 30) inside the parent. The
// parent is centred on (300, 400), so its lower left corner is at (200, 350), and the child
// appears at (250, 380) again.
TEST_F(GlobalVarTest, AChildGivenInTheParentsSpaceStaysInPlaceOnScreen) {
    Node* world = Node::create();
    Node* parent = Node::create();
    parent->setContentSize(Size(200, 100));
    parent->setPosition(300, 400);
    world->addChild(parent);
    Node* child = Node::create();
    child->setPosition(250, 380);
    GlobalVar::addChildFromParent(child, parent, false);
    const Vec2 onScreen = parent->convertToWorldSpace(child->getPosition());
    EXPECT_FLOAT_EQ(onScreen.x, 250);
    EXPECT_FLOAT_EQ(onScreen.y, 380);
}

// The size is scaled first, then the box is centred on the position plus the shift. In the last
// row the size is 200 by 25 and the centre (210, 190), so the corner is (210 - 100, 190 - 12.5) =
// (110, 177.5). A scale of 0 gives an empty box at the position itself.
TEST_F(GlobalVarTest, ScaledBoundingBoxIsCentredOnThePosition) {
    const struct {
        const char* name;
        Rect (*box)(Node*);
        Rect expected;
    } cases[] = {
        {"scale 1", [](Node* n) { return GlobalVar::cloneBoundingBoxWithScale(n, 1.0f); }, {150, 175, 100, 50}},
        {"scale 2", [](Node* n) { return GlobalVar::cloneBoundingBoxWithScale(n, 2.0f); }, {100, 150, 200, 100}},
        {"scale 0", [](Node* n) { return GlobalVar::cloneBoundingBoxWithScale(n, 0.0f); }, {200, 200, 0, 0}},
        {"two scales and a shift",
         [](Node* n) { return GlobalVar::cloneBoundingBoxWithScale(n, 2.0f, 0.5f, 10.0f, -10.0f); },
         {110, 177.5f, 200, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setContentSize(Size(100, 50));
        node->setPosition(200, 200);
        EXPECT_EQ(c.box(node), c.expected);
        // The node's own anchor, scale and rotation do not count.
        node->setAnchorPoint(Vec2(0, 0));
        // Three times the size and a turn of 45 degrees would change the node's own bounding box,
        // so an answer taken from that box would fail the second comparison.
        node->setScale(3.0f);
        node->setRotation(45.0f);
        EXPECT_EQ(c.box(node), c.expected);
    }
}

// --- button decorations ----------------------------------------------------------------------------

class ButtonDecorationTest : public GlobalVarTest {
protected:
    void SetUp() override {
        GlobalVarTest::SetUp();
        // The pack has to be loaded before the button is made, because the button's picture is
        // looked up by its frame name.
        ZarvoRes::loadTexturePack("MeviKarsolan-0");
        button = ZarvoRes::createButton("ButtonHome.png", [](Ref*) {}, 0, 0);
        ASSERT_NE(button, nullptr);
        // The expected positions in the tests below start from the centre (45, 45) and hold only
        // for this size. A fatal failure here also keeps the test body from running.
        ASSERT_EQ(button->getContentSize(), Size(90, 90));
    }
    // The order is normal, selected, disabled. The tests rely on it when they take added[0] as the
    // original and added[1] as the copy on the pressed picture.
    std::vector<Node*> pictures() const {
        return {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()};
    }
    // The one decoration on each picture.
    std::vector<Node*> decorations() const {
        std::vector<Node*> out;
        for (Node* picture : pictures()) {
            // A non-fatal check, since a function that returns a value cannot use ASSERT. A null
            // entry takes the place of a missing decoration, so the list keeps its three places
            // and the tests check for null before using an entry.
            EXPECT_EQ(picture->getChildrenCount(), 1u);
            out.push_back(picture->getChildrenCount() == 1 ? picture->getChildren()[0] : nullptr);
        }
        return out;
    }

    MenuItemSprite* button = nullptr;
};

// One node cannot have three parents, so the given sprite goes on the normal picture and the other
// two get copies of their own. The copies must match in frame, scale, colour and z order.
TEST_F(ButtonDecorationTest, SpriteAndItsCopiesAreCentredOnAllThreePictures) {
    Sprite* icon = ZarvoRes::createSprite("ButtonNext.png");
    ASSERT_NE(icon, nullptr);
    icon->setLocalZOrder(2);
    icon->setScale(0.5f, 0.25f);
    // This position has to be replaced by the centre, since the call below does not ask to keep
    // the place.
    icon->setPosition(7, 8);
    icon->setColor(Color3B(255, 0, 0));

    GlobalVar::addChildNodeToButton(icon, button, false, 0.0f, 0.0f);

    const std::vector<Node*> added = decorations();
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[0], icon);
    EXPECT_NE(added[1], icon);
    EXPECT_NE(added[2], icon);
    EXPECT_NE(added[1], added[2]);
    for (Node* node : added) {
        ASSERT_NE(node, nullptr);
        auto* sprite = dynamic_cast<Sprite*>(node);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getSpriteFrame(), icon->getSpriteFrame());
        EXPECT_EQ(sprite->getPosition(), Vec2(45, 45));
        EXPECT_EQ(sprite->getLocalZOrder(), 2);
        EXPECT_EQ(sprite->getScaleX(), 0.5f);
        EXPECT_EQ(sprite->getScaleY(), 0.25f);
        EXPECT_EQ(sprite->getColor(), Color3B(255, 0, 0));
    }
    // Cascading is what passes a picture's colour and opacity on to its children. Without it the
    // decoration on the pressed picture would keep its full red instead of taking the tint.
    for (Node* picture : pictures()) {
        EXPECT_TRUE(picture->isCascadeColorEnabled());
        EXPECT_TRUE(picture->isCascadeOpacityEnabled());
    }
    // The copy on the grey pressed picture takes on its tint; pressing shows it.
    EXPECT_EQ(added[1]->getDisplayedColor(), Color3B(166, 0, 0));
    // The decoration on the normal picture shows its own colour unchanged, while on the pressed
    // one the red channel falls from 255 to 166.
    EXPECT_EQ(added[0]->getDisplayedColor(), Color3B(255, 0, 0));
    button->selected();
    EXPECT_TRUE(button->getSelectedImage()->isVisible());
    EXPECT_FALSE(button->getNormalImage()->isVisible());
}

TEST_F(ButtonDecorationTest, DecorationsFollowTheOffsetOrKeepTheirPlace) {
    const struct {
        const char* name;
        bool keepPlace;
        float dx, dy;
        Vec2 expected;
    } cases[] = {
        {"offset from the centre", false, 2.0f, -3.0f, {47, 42}},
        // Given in the button's parent space: (45 - 500 + 510, 45 - 300 + 320); the offset is not used.
        {"kept in place", true, 99.0f, 99.0f, {55, 65}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new button for each row, because decorations() expects exactly one child on each
        // picture and the row before has already added its own.
        button = ZarvoRes::createButton("ButtonHome.png", [](Ref*) {}, 0, 0);
        // Matters only to the row that keeps its place. The offset row works inside the picture
        // and gives (45 + 2, 45 - 3) = (47, 42) wherever the button stands.
        button->setPosition(500, 300);
        Sprite* icon = ZarvoRes::createSprite("ButtonNext.png");
        icon->setPosition(510, 320);
        GlobalVar::addChildNodeToButton(icon, button, c.keepPlace, c.dx, c.dy);
        for (Node* node : decorations()) {
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->getPosition(), c.expected);
        }
    }
}

// A label has no frame to share, so a copy has to be built again from its text, font settings, box
// size and alignments. Values unlike one another are used so that a property left out of the copy
// shows up.
TEST_F(ButtonDecorationTest, LabelCopiesCarryItsTextAndLook) {
    Label* text = Label::createWithTTF("Main", "fonts/Dimbo.ttf", 30, Size(200, 50), TextHAlignment::CENTER,
                                       TextVAlignment::BOTTOM);
    text->setTextColor(Color4B(10, 20, 30, 255));
    // The text colour and the node colour are separate properties, and a copy needs both.
    text->setColor(Color3B(200, 100, 50));
    text->setLocalZOrder(3);
    text->setPosition(5, 6);

    GlobalVar::addChildNodeToButton(text, button, false, 2.0f, -3.0f);

    const std::vector<Node*> added = decorations();
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[0], text);
    for (Node* node : added) {
        auto* copy = dynamic_cast<Label*>(node);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getString(), "Main");
        EXPECT_EQ(copy->getTTFConfig(), text->getTTFConfig());
        EXPECT_EQ(copy->getDimensions(), Size(200, 50));
        EXPECT_EQ(copy->getHorizontalAlignment(), TextHAlignment::CENTER);
        EXPECT_EQ(copy->getVerticalAlignment(), TextVAlignment::BOTTOM);
        EXPECT_EQ(copy->getTextColor(), Color4B(10, 20, 30, 255));
        EXPECT_EQ(copy->getColor(), Color3B(200, 100, 50));
        EXPECT_EQ(copy->getLocalZOrder(), 3);
        EXPECT_EQ(copy->getPosition(), Vec2(47, 42));
    }
}

// The copying must cope with a sprite that has no frame. Its copies are still sprites, still
// centred, and carry the z order, only without a picture.
TEST_F(ButtonDecorationTest, ASpriteWithoutAPictureIsCopiedAsAnEmptySprite) {
    Sprite* empty = Sprite::create();
    empty->setLocalZOrder(4);
    GlobalVar::addChildNodeToButton(empty, button, false, 0.0f, 0.0f);
    const std::vector<Node*> added = decorations();
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[0], empty);
    for (Node* node : added) {
        auto* sprite = dynamic_cast<Sprite*>(node);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
        EXPECT_EQ(sprite->getLocalZOrder(), 4);
        EXPECT_EQ(sprite->getPosition(), Vec2(45, 45));
    }
}

// --- layer clean-up ------------------------------------------------------------------------------------

TEST_F(GlobalVarTest, LayerCleanupStopsTheLayerAndItsChildrenButNotGrandchildren) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Node* child = Node::create();
    layer->addChild(child);
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    director->runWithScene(scene);

    int ticks = 0;
    // The cast gives the list a single element type; Layer and Node pointers together would not be
    // deduced as one. All three nodes add to the same tick counter.
    for (Node* node : {static_cast<Node*>(layer), child, grandchild}) {
        node->runAction(MoveBy::create(10.0, Vec2(600, 0)));
        node->schedule([&ticks](float) { ++ticks; }, "tick");
    }
    // Lets the actions and timers run for a while, so that the clean-up stops work already under
    // way.
    frames(6);
    GlobalVar::layerCleanup(layer);

    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(layer->isScheduled("tick"));
    EXPECT_FALSE(child->isScheduled("tick"));
    // The clean-up goes one level down and no further, so the grandchild keeps both its action and
    // its timer.
    EXPECT_EQ(grandchild->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(grandchild->isScheduled("tick"));

    const Vec2 layerAt = layer->getPosition();
    const Vec2 childAt = child->getPosition();
    const Vec2 grandchildAt = grandchild->getPosition();
    // Counting starts again after the clean-up. Over the next six frames one running timer gives 6
    // ticks, while three would give 18.
    ticks = 0;
    frames(6);
    EXPECT_EQ(layer->getPosition(), layerAt);
    EXPECT_EQ(child->getPosition(), childAt);
    EXPECT_GT(grandchild->getPosition().x, grandchildAt.x);
    EXPECT_EQ(ticks, 6);  // the grandchild's alone
    // Nothing is removed.
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(child->getParent(), layer);
}

// --- random numbers and letters ------------------------------------------------------------------------

TEST_F(GlobalVarTest, ShuffleOfNoneOrOneLeavesTheArrayAndTheGeneratorAlone) {
    // Takes the first number of the seed, then seeds again so the generator stands before that
    // number. If shuffle drew even once, the last check would see the second number instead.
    std::srand(1);
    const int firstDraw = std::rand();
    std::srand(1);
    int one[] = {42};
    GlobalVar::shuffle(one, 1);
    GlobalVar::shuffle(one, 0);
    // A null array is allowed together with a count of 0, so it must not be read.
    GlobalVar::shuffle(nullptr, 0);
    EXPECT_EQ(one[0], 42);
    EXPECT_EQ(std::rand(), firstDraw);
}

// Two values need a single draw, which makes the result predictable. A draw of 1073741823 leaves
// {1, 2} and 1073741824 gives {2, 1}. The limit assumes that rand goes up to 2147483647, so it
// holds only for a C library with that range.
TEST_F(GlobalVarTest, ShuffleOfTwoSwapsThemOrNotByTheFirstDraw) {
    std::set<bool> outcomes;
    for (unsigned int seed = 1; seed <= 32; ++seed) {
        std::srand(seed);
        const int draw = std::rand();
        // Seeding again makes shuffle see the same draw that was just read.
        std::srand(seed);
        int two[] = {1, 2};
        GlobalVar::shuffle(two, 2);
        // 2147483647 / 2 + 1: the upper half of the draws swaps.
        const bool swapped = draw >= 1073741824;
        EXPECT_EQ(two[0], swapped ? 2 : 1) << "seed " << seed;
        EXPECT_EQ(two[1], swapped ? 1 : 2) << "seed " << seed;
        outcomes.insert(swapped);
    }
    // Both results must occur among the 32 seeds; otherwise one half of the rule would go
    // untested.
    EXPECT_EQ(outcomes.size(), 2u);
}

// Sorting the shuffled values must give back the full run from 0 to count - 1, so nothing is lost
// or doubled. This says nothing about how even the shuffle is.
TEST_F(GlobalVarTest, ShuffleKeepsEveryValue) {
    for (unsigned int count : {3u, 10u, 52u}) {
        SCOPED_TRACE(count);
        std::vector<int> values(count);
        std::iota(values.begin(), values.end(), 0);
        std::srand(7);
        GlobalVar::shuffle(values.data(), count);
        std::vector<int> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> original(count);
        std::iota(original.begin(), original.end(), 0);
        EXPECT_EQ(sorted, original);
        // A shuffle may by chance leave the order as it was, most easily with 3 values. The fixed
        // seed makes the outcome repeatable, but another seed or another way of drawing could fail
        // here.
        EXPECT_NE(values, original);
    }
    // Seed 1 is the state the C library starts with, so later users of rand find that sequence
    // again.
    std::srand(1);
}

TEST_F(GlobalVarTest, GetRandomDrawsBothBoundsFromTheSharedGenerator) {
    const struct {
        int lower, upper;
        std::set<int> values;
    } cases[] = {
        {1, 1, {1}},
        {0, 2, {0, 1, 2}},
        {-3, -1, {-3, -2, -1}},
    };
    seedRandom(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lower) + ".." + std::to_string(c.upper));
        std::set<int> seen;
        // With at most three possible values, 300 draws practically always show all of them.
        // Comparing whole sets catches a missing bound as well as a value outside the range.
        for (int i = 0; i < 300; ++i) seen.insert(GlobalVar::getRandom(c.lower, c.upper));
        EXPECT_EQ(seen, c.values);
    }
    // With the same seed, randomInt must give the number getRandom gave. That holds only if
    // getRandom draws from this generator and takes nothing from it beforehand.
    seedRandom(99);
    const int drawn = GlobalVar::getRandom(0, 1000000);
    seedRandom(99);
    EXPECT_EQ(randomInt(0, 1000000), drawn);
}

TEST_F(GlobalVarTest, GetRandomHurufClampsItsRangeToTheAlphabet) {
    // Gathers the distinct letters of 2000 draws, enough to meet all 26 in practice. The order and
    // the number of times a letter came up are lost, so evenness is measured separately with a
    // tally.
    auto lettersDrawn = [](int lower, int upper) {
        std::set<std::string> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(GlobalVar::getRandomHuruf(lower, upper));
        return seen;
    };
    std::set<std::string> alphabet;
    for (char letter = 'A'; letter <= 'Z'; ++letter) alphabet.insert(std::string(1, letter));

    seedRandom(11);
    EXPECT_EQ(lettersDrawn(-3, 40), alphabet);
    EXPECT_EQ(lettersDrawn(0, 25), alphabet);
    // Clamped, not folded: no letter gets the draws beyond the alphabet.
    std::map<std::string, int> tally;
    // 2600 draws over 26 letters give about 100 each, which the limits of 50 and 160 leave room
    // for. Clamping each draw instead of the range would send 25 to 40, 16 of 44 values, to Z,
    // about 945 times.
    for (int i = 0; i < 2600; ++i) ++tally[GlobalVar::getRandomHuruf(-3, 40)];
    for (const auto& [letter, times] : tally) {
        EXPECT_GT(times, 50) << letter;
        EXPECT_LT(times, 160) << letter;
    }
    // Letters count from 0 for A to 25 for Z, and both bounds can be drawn. The range 24 to 99 is
    // cut to 24 to 25 and gives Y and Z, while -10 to 0 shrinks to 0 and gives only A.
    const struct {
        int lower, upper;
        std::set<std::string> letters;
    } cases[] = {
        {2, 2, {"C"}},   {0, 0, {"A"}},    {25, 25, {"Z"}},     {-10, 0, {"A"}},
        {25, 100, {"Z"}}, {0, 1, {"A", "B"}}, {24, 99, {"Y", "Z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lower) + ".." + std::to_string(c.upper));
        EXPECT_EQ(lettersDrawn(c.lower, c.upper), c.letters);
    }
}

// These ranges do not touch 0 to 25 at all, so cutting them to the alphabet leaves no proper
// range. The test fixes only that one capital letter comes back, not which one.
TEST_F(GlobalVarTest, GetRandomHurufOutsideTheAlphabetStillGivesALetter) {
    for (auto range : {std::pair<int, int>{30, 40}, {-5, -1}, {26, 26}}) {
        SCOPED_TRACE(std::to_string(range.first) + ".." + std::to_string(range.second));
        // The lambda is called on the spot, and the set it returns lives until the loop ends. Each
        // distinct letter from the 50 draws is checked once.
        for (const std::string& letter : [&] {
                 std::set<std::string> seen;
                 for (int i = 0; i < 50; ++i) seen.insert(GlobalVar::getRandomHuruf(range.first, range.second));
                 return seen;
             }()) {
            // The length is checked first because the lines below read the first character.
            ASSERT_EQ(letter.size(), 1u);
            EXPECT_GE(letter[0], 'A');
            EXPECT_LE(letter[0], 'Z');
        }
    }
}

}  // namespace
