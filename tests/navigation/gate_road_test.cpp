// The parent area's road: the menu's parent button, the gate, the settings
// screen and back to the menu, each hand-over a 0.5 s fade.
#include "gate_fixture.h"
#include "menu_fixture.h"
#include "navigation/scene_setting.h"

using namespace engine;

namespace {

class GateRoadTest : public testing_support::MenuTest {
protected:
    static std::vector<std::string> sceneNames() {
        std::vector<std::string> names;
        for (const auto& e : events("scene")) names.push_back(e.str("scene"));
        return names;
    }
};

TEST_F(GateRoadTest, FromTheMenuThroughTheGateToTheSettingsAndBack) {
    openMenu();
    runUntil(1.2);
    tap(parentButtonAtRest);
    runFor(0.5 + 0.5 + frame);  // bounce, fade
    auto* gate = runningScreen<ScenePersetujuan>();
    ASSERT_NE(gate, nullptr);
    runFor(1.5);  // everything popped in
    for (int slot = 1; slot <= 3; ++slot) {
        tap(gate_layout::choicePlaces.at(gate->expectedPicture(slot) - 1));
        runFor(0.4);
    }
    ASSERT_EQ(gate->stage(), ScenePersetujuan::Stage::Solved);
    tap(gate_layout::openButton.place);
    runFor(0.4 + 0.5 + frame);  // wobble, fade
    auto* settings = runningScreen<SceneSetting>();
    ASSERT_NE(settings, nullptr);
    runFor(1.0);
    back();
    runFor(0.4 + 0.5 + frame);
    EXPECT_NE(runningScreen<SceneMenu>(), nullptr);

    EXPECT_EQ(sceneNames(),
              (std::vector<std::string>{"SceneMenu", "ScenePersetujuan", "SceneSetting", "SceneMenu"}));
    for (const auto& change : handOvers()) {
        EXPECT_EQ(change.str("transition"), "fade");
        EXPECT_DOUBLE_EQ(change.num("duration"), 0.5);
    }
    EXPECT_EQ(analyticsScreens(),
              (std::vector<std::string>{"SceneMenu", "ScenePersetujuan", "SceneSetting", "SceneMenu"}));
    EXPECT_TRUE(CustomVar::isReplacable);  // the menu takes its own hand-overs again
}

}  // namespace
