// Transitions as drawn: the outgoing scene red, the incoming one blue, each
// kind probed at known points of its progress.
#include <functional>
#include <string>
#include <vector>

#include "engine/director/transition.h"
#include "engine/scene/layer.h"
#include "engine/render/render_fixture.h"

namespace testing_support {
namespace {

using engine::Color4B;

// The layer gets the scene's own size, so one colour covers the scene and a probe that reads
// anything else shows what the transition did there.
engine::Scene* filledScene(const Color4B& colour, int width, int height) {
    engine::Scene* s = engine::Scene::create();
    s->setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    s->addChild(engine::LayerColor::create(colour, static_cast<float>(width), static_cast<float>(height)));
    return s;
}

// Accepts any light tint: each channel must exceed 150, so a pure red (255, 0, 0) or pure blue
// fails on two channels, while a shaded page back passes without an exact value.
bool isPaper(const Color4B& c) { return c.r > 150 && c.g > 150 && c.b > 150; }

struct Probe {
    int x, y;
    std::function<bool(const Color4B&)> expected;
    const char* what;
};

// Captures the colour by value, because the predicate is stored in the case table and called after
// the argument may be gone.
std::function<bool(const Color4B&)> is(const Color4B& colour) {
    return [colour](const Color4B& c) { return near(c, colour); };
}

struct TransitionCase {
    const char* name;
    // Called when its case runs, so each case gets a fresh transition around a fresh incoming
    // scene.
    std::function<engine::TransitionScene*(engine::Scene* in)> make;
    int framesIn;  // of a 1 s transition at 60 frames a second
    std::vector<Probe> probes;
};

class TransitionDrawingTest : public RenderTest {};

TEST_F(TransitionDrawingTest, EachKindShowsBothScenesAsItsNameSays) {
    using namespace engine;
    // A fade darkens the outgoing scene in its first half and lights the incoming one in its
    // second. At 15 of 60 frames, and again at 45, the scene shows at half strength: 255 / 2 is
    // about 128.
    const Color4B halfRed(128, 0, 0, 255), halfBlue(0, 0, 128, 255);
    // Probe y counts down from the top of the image: 20 lies above 60, and 78 is in the bottom
    // row.
    const std::vector<TransitionCase> cases = {
        {"fade, a quarter in: the outgoing scene half dark", [](Scene* in) { return TransitionFade::create(1, in); },
         15, {{50, 40, is(halfRed), "half red"}}},
        {"fade, halfway: the fade colour", [](Scene* in) { return TransitionFade::create(1, in); }, 30,
         {{50, 40, is(kBlack), "black"}}},
        {"fade, three quarters in: the incoming scene half lit",
         [](Scene* in) { return TransitionFade::create(1, in); }, 45, {{50, 40, is(halfBlue), "half blue"}}},
        {"fade through white", [](Scene* in) { return TransitionFade::create(1, in, Color3B::WHITE); }, 30,
         {{50, 40, is(kWhite), "white"}}},
        {"move in from the top, halfway", [](Scene* in) { return TransitionMoveInT::create(1, in); }, 30,
         {{50, 20, is(kBlue), "the incoming scene above"}, {50, 60, is(kRed), "the outgoing one below"}}},
        {"rows fading up, halfway", [](Scene* in) { return TransitionFadeUp::create(1, in); }, 30,
         {{50, 78, is(kBlue), "the bottom row gone"}, {50, 1, is(kRed), "the top row still there"}}},
        {"rows fading down, halfway", [](Scene* in) { return TransitionFadeDown::create(1, in); }, 30,
         {{50, 1, is(kBlue), "the top row gone"}, {50, 78, is(kRed), "the bottom row still there"}}},
        {"tiles fading toward the bottom-left, halfway", [](Scene* in) { return TransitionFadeBL::create(1, in); },
         30, {{97, 2, is(kBlue), "the top-right tile gone"}, {2, 77, is(kRed), "the bottom-left tile still there"}}},
        {"a page turn, a quarter in", [](Scene* in) { return TransitionPageTurn::create(1, in, false); }, 15,
         {{20, 40, is(kRed), "the page's rest"},
          {60, 40, isPaper, "the page's folded-back part"},
          {95, 40, is(kBlue), "the next page beneath"}}},
        {"a page turned back, a quarter in", [](Scene* in) { return TransitionPageTurn::create(1, in, true); }, 15,
         {{80, 40, is(kRed), "the page's rest"},
          {40, 40, isPaper, "the page's folded-back part"},
          {5, 40, is(kBlue), "the page beneath"}}},
    };
    for (const TransitionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The red scene must be running before the transition replaces it, or there would be
        // nothing to go out. The zero-second frame lets the replacement take effect.
        director->replaceScene(filledScene(kRed, kWidth, kHeight));
        director->mainLoop(0.0);
        director->replaceScene(c.make(filledScene(kBlue, kWidth, kHeight)));
        // Brings the transition on at zero elapsed time, so the loop below alone sets its
        // progress: 15 frames of 1/60 s make 0.25 of the 1 s.
        director->mainLoop(0.0);
        for (int i = 0; i < c.framesIn; ++i) director->mainLoop(1.0 / 60.0);
        const engine::PixelImage image = draw(director->getRunningScene());
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(p.expected(image.at(p.x, p.y))) << p.what << " at (" << p.x << "," << p.y << "): "
                                                        << describe(image.at(p.x, p.y));
        }
    }
}

TEST_F(TransitionDrawingTest, TheIncomingSceneAloneOnceItEnds) {
    director->replaceScene(filledScene(kRed, kWidth, kHeight));
    director->mainLoop(0.0);
    director->replaceScene(engine::TransitionPageTurn::create(0.5, filledScene(kBlue, kWidth, kHeight), false));
    director->mainLoop(0.0);
    // A 0.5 s turn takes 30 frames at 60 a second; one more carries it past the end even if the
    // summed steps fall slightly short.
    for (int i = 0; i < 31; ++i) director->mainLoop(1.0 / 60.0);
    const engine::PixelImage image = draw(director->getRunningScene());
    for (int x : {1, 50, 98}) EXPECT_PIXEL(image, x, 40, kBlue);
}

}  // namespace
}  // namespace testing_support
