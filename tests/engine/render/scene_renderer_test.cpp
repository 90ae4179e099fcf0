// The scene renderer under SDL's software renderer: where each kind of node
// lands and in which colours, read back pixel by pixel.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/director/view.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "engine/render/render_fixture.h"

namespace testing_support {
namespace {

using engine::Color4B;
using engine::Vec2;

// Adds nothing to the fixture but the suite's name. Each test starts with an empty running scene
// of 100 x 80 design units.
class SceneRendererTest : public RenderTest {};

// One pixel, counted from the top-left of the picture, and the colour expected there to within 3
// in each channel.
struct Probe {
    int x, y;
    Color4B colour;
};

struct TransformCase {
    const char* name;
    // Runs once the sprite stands at (50, 40) under its parent, so it may replace that position or
    // change either node.
    std::function<void(engine::Node* parent, engine::Sprite* sprite)> setUp;
    std::vector<Probe> probes;
};

TEST_F(SceneRendererTest, SpritesLandWhereTheirTransformPutsThem) {
    // Each coloured quarter is 10 x 10, so a probe 5 pixels off the centre both ways falls in the
    // middle of a quarter, clear of blended edges.
    writeQuadrants("q.png", 20, 20);
    // The sprite's centre is at pixel (50, 40); probes 5 pixels off it.
    const std::vector<TransformCase> cases = {
        {"as made", [](engine::Node*, engine::Sprite*) {},
         {{45, 35, kRed}, {55, 35, kGreen}, {45, 45, kBlue}, {55, 45, kWhite}, {30, 40, kBlack}, {50, 60, kBlack}}},
        {"turned a quarter clockwise", [](engine::Node*, engine::Sprite* s) { s->setRotation(90); },
         {{45, 35, kBlue}, {55, 35, kRed}, {45, 45, kWhite}, {55, 45, kGreen}}},
        {"half a turn", [](engine::Node*, engine::Sprite* s) { s->setRotation(180); },
         {{45, 35, kWhite}, {55, 35, kBlue}, {45, 45, kGreen}, {55, 45, kRed}}},
        {"mirrored", [](engine::Node*, engine::Sprite* s) { s->setFlippedX(true); },
         {{45, 35, kGreen}, {55, 35, kRed}, {45, 45, kWhite}, {55, 45, kBlue}}},
        {"twice as large from its lower-left corner",
         [](engine::Node*, engine::Sprite* s) {
             // With the anchor in the corner, the doubled sprite spans design x 40 to 80 and y 30
             // to 70, which is pixel rows 10 to 50. The quarters are 20 pixels wide, so their
             // middles are at x 50 and 70, rows 20 and 40.
             s->setAnchorPoint(Vec2(0, 0));
             s->setPosition(40, 30);
             s->setScale(2.0f);
         },
         {{50, 20, kRed}, {70, 20, kGreen}, {50, 40, kBlue}, {70, 40, kWhite}, {38, 30, kBlack}}},
        {"scaled by its parent",
         [](engine::Node* parent, engine::Sprite*) {
             // The sprite's centre stays put: 25 + 0.5 * 50 = 50 and 20 + 0.5 * 40 = 40. Only its
             // size halves, to pixels 45 to 55 across, so x 58 is already outside.
             parent->setPosition(25, 20);
             parent->setScale(0.5f);
         },
         {{47, 37, kRed}, {53, 43, kWhite}, {58, 40, kBlack}}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is shared by all cases; a sprite left from the one before would cover the
        // probes of this one.
        scene->removeAllChildren();
        engine::Node* parent = engine::Node::create();
        engine::Sprite* sprite = engine::Sprite::create("q.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(50, 40);
        parent->addChild(sprite);
        scene->addChild(parent);
        c.setUp(parent, sprite);
        const engine::PixelImage image = draw();
        for (const Probe& p : c.probes) EXPECT_PIXEL(image, p.x, p.y, p.colour);
    }
}

TEST_F(SceneRendererTest, PackFramesDrawUprightWhetherStoredTurnedOrTrimmed) {
    // "turned": 20 x 10 lying turned a quarter clockwise in the picture's top-left 10 x 20;
    // "trimmed": a 10 x 10 green square, the top-right quarter of a 20 x 20 picture.
    writePicture("tpack/P.png", 64, 64, [](int x, int y) {
        // Maps a stored pixel back to the upright frame. Stored (9, 0) is upright (0, 0), red, and
        // stored (0, 0) is upright (0, 9), blue: the frame's top-left corner lies at the top-right
        // once turned clockwise.
        if (x < 10 && y < 20) return quadrants(y, 9 - x, 20, 10);
        if (x >= 30 && x < 40 && y < 10) return kGreen;
        return Color4B(0, 0, 0, 0);
    });
    // The turned frame's size is given as it looks upright, 20 x 10, although it takes up 10 x 20
    // in the picture.
    std::vector<PackFrame> frames = {{"turned", 0, 0, 20, 10, true}, {"trimmed", 30, 0, 10, 10}};
    frames[1].originalWidth = 20;
    frames[1].originalHeight = 20;
    std::string plist = packPlist(frames, "P.png");
    // The trimmed frame sits 5 right and 5 up of the original's centre.
    const std::string plain = "<key>trimmed</key>\n<dict>\n<key>frame</key><string>{{30,0},{10,10}}</string>\n"
                              "<key>offset</key><string>{0,0}</string>";
    // Guards the replacement below: if the generated plist were laid out differently, find would
    // return npos and replace would throw.
    ASSERT_NE(plist.find(plain), std::string::npos);
    plist.replace(plist.find(plain), plain.size(),
                  "<key>trimmed</key>\n<dict>\n<key>frame</key><string>{{30,0},{10,10}}</string>\n"
                  "<key>offset</key><string>{5,5}</string>");
    writeAsset("tpack/P.plist", plist);
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tpack/P.plist"));

    engine::Sprite* turned = engine::Sprite::createWithSpriteFrameName("turned");
    ASSERT_TRUE(turned && turned->isTextureRectRotated());
    turned->setPosition(50, 40);
    scene->addChild(turned);
    engine::PixelImage image = draw();
    // Upright, the frame covers pixels 40 to 60 across and 35 to 45 down, so rows 37 and 42 lie in
    // its upper and lower halves. Drawn without turning it back, the colours would change places.
    EXPECT_PIXEL(image, 45, 37, kRed);
    EXPECT_PIXEL(image, 55, 37, kGreen);
    EXPECT_PIXEL(image, 45, 42, kBlue);
    EXPECT_PIXEL(image, 55, 42, kWhite);

    scene->removeAllChildren();
    engine::Sprite* trimmed = engine::Sprite::createWithSpriteFrameName("trimmed");
    ASSERT_NE(trimmed, nullptr);
    // The sprite counts as large as the untrimmed picture, so its position and anchor refer to the
    // whole 20 x 20 and not to the 10 x 10 that is stored.
    EXPECT_EQ(trimmed->getContentSize(), engine::Size(20, 20));
    trimmed->setPosition(50, 40);
    scene->addChild(trimmed);
    image = draw();
    // The whole picture covers pixels 40 to 60 across and 30 to 50 down. The offset moves the
    // stored square's centre from (50, 40) to pixel (55, 35), and the three trimmed quarters leave
    // the background showing.
    EXPECT_PIXEL(image, 55, 35, kGreen);
    EXPECT_PIXEL(image, 45, 35, kBlack);
    EXPECT_PIXEL(image, 45, 45, kBlack);
    EXPECT_PIXEL(image, 55, 45, kBlack);
}

TEST_F(SceneRendererTest, ColourAndOpacityTintAsTheyCascade) {
    // A tint multiplies the picture's colours, so on white the pixel read back is the tint itself.
    writePicture("white.png", 10, 10, [](int, int) { return kWhite; });
    struct Case {
        const char* name;
        std::function<void(engine::Node* parent, engine::Sprite* sprite)> setUp;
        Color4B expected;
    };
    const std::vector<Case> cases = {
        {"its own colour", [](engine::Node*, engine::Sprite* s) { s->setColor(engine::Color3B(255, 0, 0)); }, kRed},
        {"half its opacity", [](engine::Node*, engine::Sprite* s) { s->setOpacity(128); }, Color4B(128, 128, 128, 255)},
        {"a parent's cascading opacity",
         [](engine::Node* p, engine::Sprite*) {
             // Opacity reaches the child only with this switched on. White at 128 of 255 over the
             // black background then gives 128 in each channel.
             p->setCascadeOpacityEnabled(true);
             p->setOpacity(128);
         },
         Color4B(128, 128, 128, 255)},
        {"a parent's opacity that does not cascade", [](engine::Node* p, engine::Sprite*) { p->setOpacity(0); },
         kWhite},
        {"a parent's cascading colour",
         [](engine::Node* p, engine::Sprite*) {
             // The child keeps its own white, and the parent's blue multiplies into it: (255, 255,
             // 255) times (0, 0, 1) is pure blue.
             p->setCascadeColorEnabled(true);
             p->setColor(engine::Color3B(0, 0, 255));
         },
         kBlue},
        {"an invisible parent", [](engine::Node* p, engine::Sprite*) { p->setVisible(false); }, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        engine::Node* parent = engine::Node::create();
        engine::Sprite* sprite = engine::Sprite::create("white.png");
        sprite->setPosition(50, 40);
        parent->addChild(sprite);
        scene->addChild(parent);
        // Runs after the nodes are joined, so a change to the parent has to reach a child it
        // already has.
        c.setUp(parent, sprite);
        const engine::PixelImage image = draw();
        EXPECT_PIXEL(image, 50, 40, c.expected);
    }
}

TEST_F(SceneRendererTest, ChildrenDrawInZOrderAroundTheirParent) {
    writePicture("red.png", 20, 20, [](int, int) { return kRed; });
    writePicture("blue.png", 20, 20, [](int, int) { return kBlue; });
    writePicture("green.png", 20, 20, [](int, int) { return kGreen; });
    engine::Sprite* parent = engine::Sprite::create("red.png");
    parent->setPosition(50, 40);
    scene->addChild(parent);
    engine::Sprite* below = engine::Sprite::create("blue.png");  // z -1: under the parent
    // Child positions count from the parent's lower-left corner, here design (40, 30). This child
    // is centred on x 35 and covers 25 to 45, so it overlaps the parent, which covers 40 to 60,
    // only from 40 to 45.
    below->setPosition(-5, 10);
    parent->addChild(below, -1);
    engine::Sprite* above = engine::Sprite::create("green.png");  // z 1: over it, though added first
    // Centred on x 55 and so covering 45 to 65: pixel 55 lies in both this child and the parent,
    // and its colour tells which was drawn last.
    above->setPosition(15, 10);
    parent->addChild(above, 1);
    const engine::PixelImage image = draw();
    EXPECT_PIXEL(image, 42, 40, kRed);    // the parent over the child below
    EXPECT_PIXEL(image, 30, 40, kBlue);   // where only the child below reaches
    EXPECT_PIXEL(image, 55, 40, kGreen);  // the child above over the parent
}

TEST_F(SceneRendererTest, APictureThatCannotBeReadDrawsAsNothing) {
    writePicture("gone.png", 10, 10, [](int, int) { return kWhite; });
    engine::Sprite* sprite = engine::Sprite::create("gone.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(50, 40);
    scene->addChild(sprite);
    // Removed after the sprite is made but before the first draw, so creation succeeds and it is
    // the drawing that finds the picture gone.
    std::filesystem::remove(assets + "gone.png");
    const engine::PixelImage image = draw();
    EXPECT_PIXEL(image, 50, 40, kBlack);
    EXPECT_EQ(logLinesWith("gone.png"), 1u);
    draw();  // asked once, not every frame
    EXPECT_EQ(logLinesWith("gone.png"), 1u);
}

TEST_F(SceneRendererTest, ColourLayersFillAndGradientsRunFromStartToEnd) {
    engine::LayerColor* layer = engine::LayerColor::create(Color4B(0, 0, 255, 255), 50, 80);
    scene->addChild(layer);
    engine::LayerGradient* gradient = engine::LayerGradient::create(kRed, kBlue);
    gradient->setContentSize(engine::Size(50, 80));
    // The gradient takes the right half of the screen and the plain layer the left. Unlike the
    // sprites, both are placed by their lower-left corner.
    gradient->setPosition(50, 0);
    scene->addChild(gradient);
    const engine::PixelImage image = draw();
    EXPECT_PIXEL(image, 10, 10, kBlue);
    // The top row is sampled at its middle, half a row into 80, where 255 / 160, about 1.6, has
    // already passed from red to blue. The tolerance of 3 takes in the rounding.
    EXPECT_PIXEL(image, 75, 0, Color4B(252, 0, 3, 255));  // the start at the top by default
    EXPECT_PIXEL(image, 75, 79, Color4B(3, 0, 252, 255));
    EXPECT_TRUE(near(image.at(75, 40), Color4B(128, 0, 128, 255), 6)) << describe(image.at(75, 40));
}

TEST_F(SceneRendererTest, LabelsDrawTheirTextInTheirColours) {
    // Counts the pixels near a colour either inside the box or outside it. The tolerance of 40
    // lets in softened glyph edges that are still close to the full colour.
    auto countInside = [](const engine::PixelImage& image, const engine::Rect& box, const Color4B& colour,
                          bool inside) {
        int n = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const bool in = box.containsPoint(Vec2(static_cast<float>(x), static_cast<float>(y)));
                if (in == inside && near(image.at(x, y), colour, 40)) ++n;
            }
        }
        return n;
    };
    engine::Label* label = engine::Label::createWithTTF("HHH", "fonts/none.ttf", 20);
    label->setTextColor(kRed);
    label->setPosition(50, 40);
    scene->addChild(label);
    engine::PixelImage image = draw();
    // The label is centred on y 40, the middle of the 80 rows, so its box is the same counted from
    // the top or from the bottom and needs no flipping.
    const engine::Size size = label->getContentSize();
    // The label's box in pixels, a pixel of slack around it.
    const engine::Rect box(50 - size.width / 2 - 1, 40 - size.height / 2 - 1, size.width + 2, size.height + 2);
    EXPECT_GT(countInside(image, box, kRed, true), 40);
    EXPECT_EQ(countInside(image, box, kRed, false), 0);

    // The node's colour tints the text colour.
    label->setTextColor(kWhite);
    label->setColor(engine::Color3B(0, 255, 0));
    image = draw();
    EXPECT_GT(countInside(image, box, kGreen, true), 40);
    // The text is unchanged, so the box still fits. Red left in it would mean that the text was
    // drawn in its former colour.
    EXPECT_EQ(countInside(image, box, kRed, true), 0);

    // An outline draws around the text in its own colour.
    label->setColor(engine::Color3B::WHITE);
    // The node's colour had to go back to white first: under the green tint, both the red text and
    // the blue outline would multiply to black.
    label->setTextColor(kRed);
    label->enableOutline(kBlue, 2);
    image = draw();
    EXPECT_GT(countInside(image, box, kRed, true), 20);
    EXPECT_GT(countInside(image, box, kBlue, true), 20);
}

TEST_F(SceneRendererTest, TextLiesInItsBoxAsItsAlignmentsSay) {
    struct Case {
        const char* name;
        engine::TextHAlignment h;
        engine::TextVAlignment v;
        float expectedX, expectedY;  // the lit pixels' centre in the 80 x 60 box from its top-left, roughly
    };
    const std::vector<Case> cases = {
        {"top left", engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP, 8, 8},
        {"centred", engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER, 40, 30},
        {"bottom right", engine::TextHAlignment::RIGHT, engine::TextVAlignment::BOTTOM, 72, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        engine::Label* label =
            engine::Label::createWithTTF("II", "fonts/none.ttf", 16, engine::Size(80, 60), c.h, c.v);
        // Anchored by its lower-left corner, the box has its bottom at design y 10 and its top at
        // 70, which is pixel row 80 - 70 = 10.
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(10, 10);  // the box spans pixels 10..90 across and 10..70 down
        scene->addChild(label);
        const engine::PixelImage image = draw();
        float sumX = 0, sumY = 0, n = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // The text is white on black, so one channel is enough to tell lit pixels; the
                // faint edges are left out of the average.
                if (image.at(x, y).r < 128) continue;
                sumX += static_cast<float>(x);
                sumY += static_cast<float>(y);
                ++n;
            }
        }
        // Stops the test when hardly anything was drawn, which also keeps the divisions below from
        // dividing by zero.
        ASSERT_GT(n, 10);
        // Taking off the box's corner at pixel 10 gives a place within the box. The expected
        // centres are 32 apart across and 22 down, so a slack of 6 cannot mistake one alignment
        // for another.
        EXPECT_NEAR(sumX / n - 10.0f, c.expectedX, 6.0f);
        EXPECT_NEAR(sumY / n - 10.0f, c.expectedY, 6.0f);
    }
}

TEST_F(SceneRendererTest, DrawNodesDrawTheirSegmentsWithRoundEnds) {
    engine::DrawNode* node = engine::DrawNode::create();
    // The 3 is a radius, not a full width: the band covers design y 37 to 43, and its ends reach x
    // 17 and 83.
    node->drawSegment(Vec2(20, 40), Vec2(80, 40), 3.0f, engine::Color4F(0, 1, 0, 1));
    scene->addChild(node);
    const engine::PixelImage image = draw();
    // Design y 40 is pixel row 80 - 1 - 40 = 39, and the row for 45 is 34, clear of the band.
    EXPECT_PIXEL(image, 50, row(40), kGreen);
    EXPECT_PIXEL(image, 50, row(42), kGreen);
    EXPECT_PIXEL(image, 50, row(45), kBlack);
    EXPECT_PIXEL(image, 18, row(40), kGreen);  // the round end beyond the start
    EXPECT_PIXEL(image, 15, row(40), kBlack);
    EXPECT_PIXEL(image, 18, row(43), kBlack);  // round, not square
}

TEST_F(SceneRendererTest, ProgressTimersShowTheirShare) {
    // Centred on (50, 40), the bar covers pixels 30 to 70 across and 30 to 50 down. Half of it
    // from the left ends at x 50, between the probes at 48 and 52.
    writePicture("bar.png", 40, 20, [](int, int) { return kWhite; });
    struct Case {
        const char* name;
        engine::ProgressTimer::Type type;
        // From 0 to 100. A sweep runs clockwise from the top, so 25 lights the upper-right quarter
        // and 75 leaves only the upper-left one dark.
        float percentage;
        std::vector<Probe> probes;  // the timer's centre is at (50, 40)
    };
    const std::vector<Case> cases = {
        {"a bar half full from the left", engine::ProgressTimer::Type::BAR, 50,
         {{35, 40, kWhite}, {48, 40, kWhite}, {52, 40, kBlack}, {65, 40, kBlack}}},
        {"a quarter of a sweep from the top", engine::ProgressTimer::Type::RADIAL, 25,
         {{60, 35, kWhite}, {40, 35, kBlack}, {60, 45, kBlack}, {40, 45, kBlack}}},
        {"three quarters of a sweep", engine::ProgressTimer::Type::RADIAL, 75,
         {{60, 35, kWhite}, {60, 45, kWhite}, {40, 45, kWhite}, {40, 35, kBlack}}},
        {"none", engine::ProgressTimer::Type::RADIAL, 0, {{60, 35, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        engine::ProgressTimer* timer = engine::ProgressTimer::create(engine::Sprite::create("bar.png"));
        timer->setType(c.type);
        if (c.type == engine::ProgressTimer::Type::BAR) {
            // Midpoint x 0 fixes the bar's left edge, and the change rate (1, 0) lets the width
            // alone follow the percentage while the height stays full.
            timer->setMidpoint(Vec2(0, 0));
            timer->setBarChangeRate(Vec2(1, 0));
        }
        timer->setPercentage(c.percentage);
        timer->setPosition(50, 40);
        scene->addChild(timer);
        const engine::PixelImage image = draw();
        for (const Probe& p : c.probes) EXPECT_PIXEL(image, p.x, p.y, p.colour);
    }
}

TEST_F(SceneRendererTest, ParticlesDrawWhileTheyLive) {
    engine::ParticleSystem* burst = engine::ParticleExplosion::create();
    burst->setPosition(50, 40);
    burst->setLife(0.5f);
    // Without variance, every particle lives for exactly half a second, which is 30 frames at 60 a
    // second, so the frame counts below can be relied on.
    burst->setLifeVar(0.0f);
    scene->addChild(burst);
    auto litPixels = [](const engine::PixelImage& image) {
        int n = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) n += image.at(x, y) != kBlack;
        }
        return n;
    };
    EXPECT_EQ(litPixels(draw()), 0);  // nothing emitted before the first frame
    // Only the director's loop moves the particles on; drawing does not. Six frames are 0.1 s,
    // well within their life.
    for (int i = 0; i < 6; ++i) director->mainLoop(1.0 / 60.0);
    ASSERT_FALSE(burst->getParticles().empty());
    EXPECT_GT(litPixels(draw()), 100);
    // Forty frames are about 0.67 s, longer than a whole life, so even a particle born in the last
    // of the first six frames is gone.
    for (int i = 0; i < 40; ++i) director->mainLoop(1.0 / 60.0);
    EXPECT_TRUE(burst->getParticles().empty());
    EXPECT_EQ(litPixels(draw()), 0);
}

TEST_F(SceneRendererTest, DesignUnitsScaleToTheScreenWithTheLetterBox) {
    writeQuadrants("q.png", 20, 20);
    struct Case {
        const char* name;
        engine::Size frame;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {"twice the design size", engine::Size(200, 160),
         {{90, 70, kRed}, {110, 70, kGreen}, {90, 90, kBlue}, {110, 90, kWhite}, {5, 80, kBlue}, {5, 20, kBlack}}},
        // ShowAll on a wider screen: 20 pixels of border left and right.
        {"a wider screen", engine::Size(240, 160),
         {{110, 70, kRed}, {130, 90, kWhite}, {10, 80, kBlack}, {30, 80, kBlue}, {230, 80, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::View* view = engine::View::createWithFrameSize("test", c.frame);
        // ShowAll takes the smaller of the two scales. For 240 x 160 these are 2.4 and 2, so the
        // 100 x 80 design becomes 200 x 160 and 40 pixels of width are left for the borders.
        view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ShowAll);
        auto wide = engine::SdlRenderDevice::createOffscreen(static_cast<int>(c.frame.width),
                                                             static_cast<int>(c.frame.height));
        // Declared after the device it draws into, so it is destroyed first, the same order as in
        // the fixture's TearDown.
        engine::SceneRenderer wideRenderer(*wide);
        scene->removeAllChildren();
        // Once moved to y 30, the strip spans the full design width and pixel rows 60 to 100 at
        // scale 2. Its ends show where the design area stops and the border begins.
        engine::LayerColor* back = engine::LayerColor::create(Color4B(0, 0, 255, 255), 100, 20);
        scene->addChild(back);
        back->setPosition(0, 30);
        engine::Sprite* sprite = engine::Sprite::create("q.png");
        sprite->setPosition(50, 40);
        scene->addChild(sprite);
        // The view supplies the scale and the border. The fixture's draw passes none, and there a
        // design unit is one pixel.
        wideRenderer.render(scene, view);
        engine::PixelImage image;
        ASSERT_TRUE(wide->readPixels(image));
        for (const Probe& p : c.probes) EXPECT_PIXEL(image, p.x, p.y, p.colour);
    }
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

// The headless device: the renderer walks the scene and makes its triangles, nothing is drawn.
TEST_F(SceneRendererTest, TheNullDeviceTakesTheTrianglesAndShowsNothing) {
    // All the sprites use this one picture, which is what lets their triangles go out in a single
    // batch.
    writePicture("white.png", 10, 10, [](int, int) { return kWhite; });
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* sprite = engine::Sprite::create("white.png");
        sprite->setPosition(20.0f + 20.0f * static_cast<float>(i), 40);
        scene->addChild(sprite);
    }
    engine::Sprite* hidden = engine::Sprite::create("white.png");
    // Not counted at all: the node total below has no place for it, so an invisible node is
    // skipped before any triangles are made.
    hidden->setVisible(false);
    scene->addChild(hidden);
    engine::NullRenderDevice null(kWidth, kHeight);
    engine::SceneRenderer headless(null);
    headless.render(scene, nullptr);
    EXPECT_EQ(headless.lastFrameStats().nodes, 4);  // the scene and three sprites
    // Two triangles for each of the three visible sprites; the scene itself adds none.
    EXPECT_EQ(headless.lastFrameStats().triangles, 6);
    EXPECT_EQ(headless.lastFrameStats().drawCalls, 1);  // one picture, one batch
    engine::PixelImage image;
    // The device keeps no picture, so reading it back reports failure instead of handing over an
    // empty image.
    EXPECT_FALSE(null.readPixels(image));
}

}  // namespace
}  // namespace testing_support
