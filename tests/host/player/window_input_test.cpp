// Where a mouse click in the window lands in design units.
#include <gtest/gtest.h>

#include "engine/director/view.h"
#include "host/player/pictures.h"
#include "support/engine_fixture.h"

namespace player {
namespace {

class WindowInputTest : public testing_support::EngineTest {};

TEST_F(WindowInputTest, AClickLandsWhereTheDesignPointIsDrawn) {
    struct Case {
        const char* name;
        engine::Size screen;
        int windowWidth, windowHeight;
        engine::Vec2 click;     // window pixels from the top-left
        engine::Vec2 expected;  // design units from the bottom-left
    };
    const std::vector<Case> cases = {
        {"the design size", {1024, 768}, 1024, 768, {0, 0}, {0, 768}},
        {"the bottom-right corner", {1024, 768}, 1024, 768, {1024, 768}, {1024, 0}},
        {"a window twice the screen", {1024, 768}, 2048, 1536, {1024, 768}, {512, 384}},
        // ShowAll on a wider screen: 128 pixels of border on each side.
        {"past the left border", {1280, 768}, 1280, 768, {128, 384}, {0, 384}},
        {"the middle of a wide screen", {1280, 768}, 1280, 768, {640, 384}, {512, 384}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::View* view = engine::View::createWithFrameSize("test", c.screen);
        view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ShowAll);
        const engine::Vec2 at =
            windowPointToDesign(view, c.screen, c.windowWidth, c.windowHeight, c.click.x, c.click.y);
        EXPECT_NEAR(at.x, c.expected.x, 0.01f);
        EXPECT_NEAR(at.y, c.expected.y, 0.01f);
    }
}

}  // namespace
}  // namespace player
