// The settings screen's build, its markers and version label, and its opening.
#include <algorithm>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "setting_fixture.h"

using namespace engine;
namespace layout = setting_layout;
using Stage = SceneSetting::Stage;

namespace {

// Checks the settings screen in three parts: what it builds, where the version label goes for
// various windows, and how the opening moves the parts into place. The build tests look at the
// nodes right after the screen starts, before time has moved, so the places they expect are the
// starting ones, some of them outside the visible area. The opening tests then step the clock and
// compare positions, scales and the stage with fixed moments. Input during the opening is tried
// last and must leave no trace.
class SettingScreenTest : public testing_support::SettingTest {};

TEST_F(SettingScreenTest, BuildsItsPicturesThenOneMenuOfSixButtonsThenTheVersion) {
    openSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(analyticsScreens(), std::vector<std::string>{"SceneSetting"});

    const auto& children = settings->getChildren();
    ASSERT_EQ(children.size(), 6u);
    // Places as they are before the first frame: the bar starts at x = -242, off the left side,
    // and later slides to 270.
    const struct {
        const char* name;
        Vec2 place;
        int z;
    } layer[] = {
        {"background", {512, 384}, 0},     {"dialogPanel", {512, 380}, 0}, {"stickerPicture", {302, 375}, 0},
        {"buttonBar", {-242, 710}, 0},     {"version", {}, 0},             {"buttons", {0, 0}, 1},
    };
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(layer[i].name);
        EXPECT_EQ(children[i]->getName(), layer[i].name);  // drawing order: z, then order of adding
        EXPECT_EQ(children[i]->getLocalZOrder(), layer[i].z);
        // The version's place depends on its text and on the window, so it is checked in a test of
        // its own.
        if (std::string(layer[i].name) != "version") {
            EXPECT_EQ(children[i]->getPosition(), layer[i].place);
        }
    }

    auto* menu = dynamic_cast<Menu*>(settings->getChildByName("buttons"));
    ASSERT_NE(menu, nullptr);
    // The four link buttons start at y = 810, above the 768 units of the design height and 100
    // above where they come to rest.
    const struct {
        Slot slot;
        const char* name;
        Vec2 place;
    } items[] = {
        {Slot::Close, "closeButton", {960, 710}},  {Slot::Rate, "rateButton", {100, 810}},
        {Slot::More, "moreButton", {230, 810}},    {Slot::Mail, "mailButton", {360, 810}},
        {Slot::Facebook, "facebookButton", {490, 810}}, {Slot::GetSticker, "stickerButton", {302, 80}},
    };
    // Has to hold before the loop, which uses one index for the table and for the menu's children.
    ASSERT_EQ(menu->getChildren().size(), std::size(items));
    for (std::size_t i = 0; i < std::size(items); ++i) {
        SCOPED_TRACE(items[i].name);
        EXPECT_EQ(menu->getChildren()[i], settings->getButton(items[i].slot));
        EXPECT_EQ(menu->getChildren()[i]->getName(), items[i].name);
        EXPECT_EQ(menu->getChildren()[i]->getPosition(), items[i].place);
    }
    // This button fades in during the opening; cascading passes its opacity and colour on to the
    // pictures and the marker below it.
    EXPECT_TRUE(settings->getButton(Slot::GetSticker)->isCascadeOpacityEnabled());
    EXPECT_TRUE(settings->getButton(Slot::GetSticker)->isCascadeColorEnabled());
    EXPECT_EQ(settings->getVersionLabel()->getString(), "v1.4.2");
}

// Each of the three pictures of a button carries one copy, 5 units beyond the picture's top edge
// and beyond its left edge (link buttons) or right edge (sticker button).
TEST_F(SettingScreenTest, ButtonsThatLeaveTheAppCarryTheMarkerInATopCorner) {
    openSettings();
    const struct {
        Slot slot;
        bool rightCorner;
        int z;
    } marked[] = {
        {Slot::Rate, false, 0}, {Slot::More, false, 0},      {Slot::Mail, false, 0},
        {Slot::Facebook, false, 0}, {Slot::GetSticker, true, 100},
    };
    for (const auto& m : marked) {
        SCOPED_TRACE(static_cast<int>(m.slot));
        MenuItemSprite* button = settings->getButton(m.slot);
        const Size size = button->getContentSize();
        // The marker has to be on each picture, or it would vanish when the button shows its
        // pressed or disabled state.
        for (Node* picture : {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
            ASSERT_EQ(picture->getChildren().size(), 1u);
            const Node* marker = picture->getChildren().front();
            EXPECT_FLOAT_EQ(marker->getScale(), 0.65f);
            EXPECT_EQ(marker->getLocalZOrder(), m.z);
            const Rect box = marker->getBoundingBox();
            // The marker is 60 units wide before scaling, so its box is 39 wide. In the right
            // corner it covers the last 34 units of the button and sticks out by 5.
            EXPECT_FLOAT_EQ(box.size.width, 60 * 0.65f);
            EXPECT_FLOAT_EQ(box.getMaxY(), size.height + 5);
            if (m.rightCorner) {
                EXPECT_FLOAT_EQ(box.getMaxX(), size.width + 5);
            } else {
                EXPECT_FLOAT_EQ(box.getMinX(), -5);
            }
        }
    }
    // Closing stays inside the app, so this button carries no marker.
    EXPECT_TRUE(settings->getButton(Slot::Close)->getNormalImage()->getChildren().empty());
}

// One window size and version text, with the label text they must give.
struct VersionCase {
    const char* what;
    Size window;
    const char* version;
    const char* text;
};

class SettingVersionTest : public SettingScreenTest, public testing::WithParamInterface<VersionCase> {};

// Its right edge stands half its height inside the visible area's right edge; its bottom on y = 0.
TEST_P(SettingVersionTest, TheVersionLabelSitsAtTheBottomRightOfTheVisibleArea) {
    const VersionCase c = GetParam();
    // The window and the version text are set before the screen opens, because the label is
    // checked as built, with no frame run in between.
    useWindow(c.window.width, c.window.height);
    Application::setVersionText(c.version);
    openSettings();
    Label* label = settings->getVersionLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), c.text);
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/ARLRDBD.ttf");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 20);
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_EQ(label->getOutlineColor(), Color4B::BLACK);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::CENTER);

    const Rect box = label->getBoundingBox();
    // relativeSize.x is the shift of one side, so it counts twice: at 1280 x 1024 it is -32, and
    // the visible right edge is 1024 - 64 = 960.
    const float visibleRight = 1024 + 2 * GlobalVar::relativeSize.x;
    EXPECT_FLOAT_EQ(visibleRight, director->getVisibleSize().width);
    // A label 30 units high would end at 945 in that window.
    EXPECT_NEAR(box.getMaxX(), visibleRight - box.size.height / 2, 1e-3);
    EXPECT_NEAR(box.getMinY(), 0, 1e-3);
    // Everything else keeps its design place.
    EXPECT_EQ(settings->getButton(Slot::Close)->getPosition(), Vec2(960, 710));
}

// An empty version leaves only the "v", and percent signs must come through unchanged, so the
// version is never treated as a format string.
INSTANTIATE_TEST_SUITE_P(
    WindowsAndVersions, SettingVersionTest,
    testing::Values(VersionCase{"FourByThree", {1024, 768}, "1.4.2", "v1.4.2"},
                    VersionCase{"NarrowerFiveByFour", {1280, 1024}, "1.4.2", "v1.4.2"},
                    VersionCase{"WiderShownWhole", {1920, 1080}, "1.4.2", "v1.4.2"},
                    VersionCase{"EmptyVersion", {1024, 768}, "", "v"},
                    VersionCase{"FormatSignsStayText", {1280, 1024}, "2.0%s%n%d", "v2.0%s%n%d"}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.what); });

TEST_F(SettingScreenTest, TheLinkButtonsDropInOneAfterAnotherAndHopOnce) {
    openSettings();
    // One position to test: at the given time the button stands aboveRest units over its resting
    // place, within the tolerance.
    struct Check {
        double at;
        Slot slot;
        float aboveRest;
        float tolerance;
    };
    std::vector<Check> checks;
    const struct {
        // Each button finishes 0.15 s after the one before it.
        Slot slot;
        double dropEnds;  // then a jump of 0.25 s
    } links[] = {{Slot::Rate, 0.6}, {Slot::More, 0.75}, {Slot::Mail, 0.9}, {Slot::Facebook, 1.05}};
    for (const auto& link : links) {
        // Rate must still be at its full 100 units at 0.3 s, so its drop takes no longer than the
        // remaining 0.3 s.
        checks.push_back({link.dropEnds - 0.3, link.slot, 100, 0});     // still waiting above the top edge
        checks.push_back({link.dropEnds, link.slot, 0, 1e-3});          // dropped
        // The jump lasts 0.25 s and peaks halfway at 10 units. The wide tolerance allows for a
        // frame that does not fall exactly on the peak.
        checks.push_back({link.dropEnds + 0.125, link.slot, 10, 0.5});  // the top of the jump
        checks.push_back({link.dropEnds + 0.25, link.slot, 0, 0});      // landed
    }
    // Time only runs forward, and the buttons overlap: Rate is checked until 0.85 s, while the
    // checks of More begin at 0.45 s.
    std::sort(checks.begin(), checks.end(), [](const Check& a, const Check& b) { return a.at < b.at; });
    for (const Check& check : checks) {
        SCOPED_TRACE(std::to_string(static_cast<int>(check.slot)) + " at " + std::to_string(check.at));
        runUntil(check.at);
        const Vec2 rest = restingPlace(check.slot);
        const Vec2 place = settings->getButton(check.slot)->getPosition();
        EXPECT_FLOAT_EQ(place.x, rest.x);
        // The small addition absorbs float rounding where the tolerance itself is 0.
        EXPECT_NEAR(place.y, rest.y + check.aboveRest, check.tolerance + 1e-4);
    }
}

TEST_F(SettingScreenTest, TheBarSlidesInTheCloseButtonPopsInAndTheStickerButtonSpinsIn) {
    openSettings();
    MenuItemSprite* close = settings->getButton(Slot::Close);
    MenuItemSprite* sticker = settings->getButton(Slot::GetSticker);
    EXPECT_EQ(settings->getStage(), Stage::Opening);
    EXPECT_FLOAT_EQ(close->getScale(), 0.0f);
    EXPECT_FLOAT_EQ(sticker->getScale(), 0.0f);
    EXPECT_EQ(sticker->getOpacity(), 0);
    // Halfway through the opening the sticker button has made half a turn but still has no size,
    // and the bar is still on its way.
    runUntil(0.5);
    EXPECT_FLOAT_EQ(close->getScale(), 0.0f);
    EXPECT_FLOAT_EQ(sticker->getScale(), 0.0f);
    EXPECT_NEAR(sticker->getRotation(), 180, 1);
    EXPECT_LT(settings->getButtonBar()->getPositionX(), 270);
    runUntil(0.8);
    EXPECT_EQ(sticker->getOpacity(), 255);
    // The screen stays frozen until the opening is over; two frames later the stage is Open and
    // the parts stand at their final values.
    runUntil(1.0 - 2 * frame);
    EXPECT_TRUE(settings->isFrozen());
    runUntil(1.0);
    EXPECT_EQ(settings->getStage(), Stage::Open);
    EXPECT_FLOAT_EQ(close->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(sticker->getScale(), 1.0f);
    // The spin ends at a full 360 degrees and is not set back to 0.
    EXPECT_FLOAT_EQ(sticker->getRotation(), 360);
    EXPECT_EQ(settings->getButtonBar()->getPosition(), Vec2(270, 710));
    EXPECT_TRUE(musicTimes("sfx/theme").empty());  // the music is not this screen's business
}

TEST_F(SettingScreenTest, DuringTheOpeningNoButtonAndNoBackKeyDoesAnything) {
    openSettings();
    // Late in the opening the buttons are at or close to their places, so the taps land on them
    // and only the closed stage can hold them back.
    runUntil(0.95);
    for (Slot slot : {Slot::Close, Slot::Rate, Slot::More, Slot::Mail, Slot::Facebook, Slot::GetSticker}) {
        tap(restingPlace(slot));
    }
    back();
    // Long enough for a delayed reaction to show: a link would act 0.5 s after its tap and Close
    // would hand over after 0.4 s, both well before 2.0 s.
    runUntil(2.0);
    EXPECT_TRUE(javaCalls("logEvent").empty());
    EXPECT_TRUE(javaCalls("showRate").empty());
    EXPECT_TRUE(javaCalls("showMore").empty());
    EXPECT_TRUE(javaCalls("showMail").empty());
    EXPECT_TRUE(openedAddresses().empty());
    EXPECT_TRUE(effectTimes("sfx/touch").empty());
    EXPECT_TRUE(handOvers().empty());
    EXPECT_EQ(settings->getStage(), Stage::Open);
}

}  // namespace
