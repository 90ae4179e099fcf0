// The shared story page screen with a small page of its own: overlapping
// rectangles, a missing picture, a step script, an ambient loop, a second
// clip for one line and a fifth clip that moves the text up a line.
#include "story/story_page.h"

#include "core/screen_directory.h"

#include <gtest/gtest.h>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"
#include "story/story_page_fixture.h"

namespace {

using story_testing::kFrame;
using story_testing::kHalfFrame;
using story_testing::Mode;

// The page hands over to itself, so one class is enough for the page-turn tests. Its three targets
// name each other in a ring, First to Second to Lost and back to First.
class SmallPage : public story::StoryPage {
public:
    static engine::Scene* scene() { return sceneWithScreen(new SmallPage()); }
    // content() is static, so the base constructor can be given the tables before any member of
    // this class exists.
    SmallPage() : StoryPage(content()) {
        // The class's own Drift: counted, then the table's script.
        addPageStep("Drift", [this](engine::Node* picture) {
            // The picture is noted before the script runs. The script still has to be started by
            // hand below, or Ayam2 would only rotate and never leave its place.
            driftedPictures.push_back(picture);
            runStepScript("Drift", picture);
        });
    }

    // The pictures handed to Drift, in call order, one entry per call.
    std::vector<engine::Node*> driftedPictures;

    static const story::PageContent& content() {
        using story::HandOver;
        using story::kCentre;
        // Built on the first call and kept to the end of the program, so references to it stay
        // valid across page turns. The six clips take 1.0 s each after a 1.0 s wait, so they start
        // at 1, 2, 3, 4, 5 and 6 s and the voice ends at 7 s.
        static const story::PageContent page{
            story::PageSettings{  // named, as in the page tables
                "SmallPage",
                "sfx/Shared/BS01",
                {
                    {"sVoice1", "sfx/vid01a", 1, 1, 1.0},
                    {"sVoice2", "sfx/vid01b", 2, 2, 1.0},
                    {"sVoice2_add", "sfx/vid03badd", 2, 2, 1.0},
                    {"sVoice3", "sfx/vid01c", 3, 3, 1.0},
                    {"sVoice4", "sfx/vid01d", 4, 4, 1.0},
                    {"sVoice5", "sfx/vid06e", 4, 5, 1.0, 2},
                },
                1.0,
                {HandOver::FadeToMenu, "SceneMenu"},
                {HandOver::PageTurnForward, "SmallPage"},
            },
            {"one", "two", "three", "four", "five"},
            {
                {"Ayam1", "SceneRead01/Ayam1.png", {100, 100}, kCentre, 1, ""},
                {"Ayam2", "SceneRead01/Ayam2.png", {250, 250}, kCentre, 2, "rotation 5"},
                {"Labu1", "SceneRead01/Labu1.png", {600, 300}, kCentre, 3, "opacity 0"},
                {"Gone", "SceneRead01/NoSuchPicture.png", {500, 500}, kCentre, 4, ""},
            },
            {{"sAyam", "sfx/Shared/01Ayam"}},
            {
                {"First", {0, 0, 200, 200}, {"Ayam1"}, "Second"},
                {"Second", {100, 100, 200, 200}, {"Ayam2"}, "Lost"},
                {"Lost", {450, 450, 100, 100}, {"Gone"}, "First"},
            },
            "First",
            {
                {"First", {{"Ayam1", "sound Ayam; move (10, 0) 0.5; move (-10, 0) 0.5; finish"}}},
                {"Second", {{"Ayam2", "call Drift; rotate 10 0.5; rotate -10 0.5; finish"}}},
                {"Lost", {{"Gone", "move (5, 5) 0.5; finish"}}},
            },
            {{"Labu1", "forever (rotate 90 1)"}},
            {{"Drift", "move (0, 20) 0.5; move (0, -20) 0.5"}},
        };
        return page;
    }
};

class StoryPageScreenTest : public story_testing::StoryPageTest {
protected:
    void SetUp() override {
        StoryPageTest::SetUp();
        // The forward page turn looks its neighbour up by this name, so it has to be registered
        // before a test taps the next button.
        ScreenDirectory::registerScreen("SmallPage", &SmallPage::scene);
    }
    void openSmallPage(Mode mode, bool voice = true) {
        chooseMode(mode);
        // Mode and voice are globals, so both are set before the page is built and opens.
        CustomVar::playVoice = voice;
        page = open<SmallPage>(&SmallPage::scene);
        ASSERT_NE(page, nullptr);
    }
    // Stays on the first page opened; a page turn does not update it.
    SmallPage* page = nullptr;
};

TEST_F(StoryPageScreenTest, SmallPageContentIsSound) {
    // Gone names a picture file that does not exist, and the tables still count as sound: that
    // shows up only when the page is built.
    EXPECT_TRUE(story::checkPageContent(SmallPage::content()).size() == 0u);
}

TEST_F(StoryPageScreenTest, APictureThatIsMissingIsLoggedAndThePageStillBuilds) {
    openSmallPage(Mode::ReadItMyself, false);
    EXPECT_GE(logLines("SceneRead01/NoSuchPicture.png"), 1u);
    // The missing file still leaves a picture under its name, so the script of Lost has something
    // to move.
    ASSERT_NE(page->getPicture("Gone"), nullptr);
    EXPECT_EQ(page->getPicture("Ayam2")->getRotation(), 5.0f);
    // Only Lost holds this point: its rectangle runs from 450 to 550 both ways, while Second ends
    // at 300.
    tap(500, 500);
    EXPECT_FALSE(page->isReady("Lost"));
    // The move takes 0.5 s; the extra frame lets the finish step after it run.
    runFor(0.5 + kFrame);
    EXPECT_TRUE(page->isReady("Lost"));
}

TEST_F(StoryPageScreenTest, ATapOnABusyTargetGoesToTheNextReadyOne) {
    openSmallPage(Mode::ReadItMyself, false);
    // First covers 0 to 200 and Second 100 to 300 on both axes.
    const engine::Vec2 shared(150, 150);  // in both rectangles
    EXPECT_TRUE(touchTaken(page, shared));
    EXPECT_FALSE(page->isReady("First"));
    EXPECT_TRUE(page->isReady("Second"));
    EXPECT_TRUE(touchTaken(page, shared));
    EXPECT_FALSE(page->isReady("Second"));
    EXPECT_TRUE(touchTaken(page, shared));  // both busy: taken, nothing starts
    frames(2);
    // Only the script of First plays this sound, so a single play shows that the later touches did
    // not start it again.
    EXPECT_EQ(effectTimes("sfx/Shared/01Ayam").size(), 1u);
}

TEST_F(StoryPageScreenTest, AStepScriptAddsItsMovesToTheTrackThatCallsIt) {
    openSmallPage(Mode::ReadItMyself, false);
    engine::Sprite* picture = page->getPicture("Ayam2");
    tap(250, 250);
    runFor(0.5);
    // The step script starts when the call is reached and counts from the next frame.
    EXPECT_NEAR(picture->getPositionY(), 270.0f, 20.0f / 30.0f + 1e-3);
    // The table's starting rotation of 5 plus the first turn of 10. This turn belongs to the
    // calling track, so it has no frame of lag and the tolerance is tight.
    EXPECT_NEAR(picture->getRotation(), 15.0f, 1e-3);
    EXPECT_EQ(page->driftedPictures, std::vector<engine::Node*>{picture});  // the call went through the class
    runFor(0.5);
    EXPECT_TRUE(page->isReady("Second"));
    // Drift began a frame after its caller, so it needs one more frame to end its way back down.
    frames(1);
    EXPECT_NEAR(picture->getPositionX(), 250.0f, 1e-3);
    EXPECT_NEAR(picture->getPositionY(), 250.0f, 1e-3);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);
}

class StoryPageAmbientTest : public StoryPageScreenTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(StoryPageAmbientTest, LoopsStartWithTheOpening) {
    openSmallPage(GetParam());
    runFor(0.5);
    // At 90 degrees a second, 0.5 s gives 45 and 2.5 s in all gives 225. Labu1 has opacity 0 and
    // turns all the same.
    EXPECT_NEAR(page->getPicture("Labu1")->getRotation(), 45.0, 1e-2);
    runFor(2.0);
    EXPECT_NEAR(page->getPicture("Labu1")->getRotation(), 225.0, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(BothModes, StoryPageAmbientTest, ::testing::Values(Mode::ReadItMyself, Mode::Auto),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                             return info.param == Mode::Auto ? "Auto" : "ReadItMyself";
                         });

TEST_F(StoryPageScreenTest, ASecondClipOfALineTakesItsSlotAndAFifthClipMovesTheTextUp) {
    openSmallPage(Mode::ReadItMyself);
    runUntilPageTime(2.0 + kFrame);
    const int firstOfLineTwo = page->getVoiceClipId(2);
    runUntilPageTime(3.0 + kFrame);
    // The second clip of line two is third in the table, so it starts at 3.0 s and puts its own id
    // in slot 2.
    const int secondOfLineTwo = page->getVoiceClipId(2);
    EXPECT_NE(secondOfLineTwo, firstOfLineTwo);
    EXPECT_EQ(redLine(page), 2);

    runUntilPageTime(6.0 + kFrame);
    EXPECT_EQ(page->getLine(1)->getString(), "two");
    EXPECT_EQ(page->getLine(4)->getString(), "five");
    // The fifth clip has slot 5 but colours label 4, which shows "five" once the text has moved
    // up.
    EXPECT_EQ(redLine(page), 4);
    EXPECT_GT(page->getVoiceClipId(5), 0);

    runUntilPageTime(7.0 + kFrame);  // the end of the voice clips puts the page's own lines back
    EXPECT_EQ(page->getLine(1)->getString(), "one");
    EXPECT_EQ(page->getLine(4)->getString(), "four");
    EXPECT_EQ(redLine(page), 0);
}

// Reading again from the start under text the fifth clip moved up shows the
// page's own lines at once; the colours wait for the first clip.
TEST_F(StoryPageScreenTest, VoiceOnAgainAfterTheTextMovedUpWritesTheOwnLinesBackAtOnce) {
    openSmallPage(Mode::ReadItMyself);
    runUntilPageTime(6.5);
    ASSERT_EQ(page->getLine(4)->getString(), "five");
    tap(page->getVoiceToggle());  // off
    tap(page->getVoiceToggle());  // on again
    EXPECT_EQ(page->getLine(1)->getString(), "one");
    EXPECT_EQ(page->getLine(4)->getString(), "four");
    // Label 4 keeps the red of the interrupted fifth clip until the new reading's first clip comes
    // 1.0 s later.
    EXPECT_EQ(redLine(page), 4);
    runFor(1.0 + kFrame);
    EXPECT_EQ(redLine(page), 1);
    EXPECT_EQ(page->getLine(1)->getString(), "one");
}

TEST_F(StoryPageScreenTest, VoiceOffStopsTheClipsTheSlotsHoldNow) {
    openSmallPage(Mode::ReadItMyself);
    runUntilPageTime(3.5);
    tap(page->getVoiceToggle());
    std::vector<long long> stopped;
    for (const engine::TraceEvent& stop : traced("effect_stop")) stopped.push_back(stop.integer("id"));
    // At 3.5 s slot 2 holds the second clip of line two, so the first one's id is not among the
    // stops. Slots 3 to 5 have had no clip yet and add none.
    EXPECT_EQ(stopped, (std::vector<long long>{page->getVoiceClipId(1), page->getVoiceClipId(2)}));
}

TEST_F(StoryPageScreenTest, HidingThePanelDuringABounceBuildsTheNextPageWithItHidden) {
    openSmallPage(Mode::ReadItMyself, false);
    tap(page->getButtonNext());
    runFor(0.2);
    tap(page->getNarrationToggle());
    // With the 0.2 s above this makes 0.5 s and a frame, just past the end of the bounce, when the
    // scene is replaced.
    runFor(0.3 + kFrame);
    const auto turns = traced("scene", "op", "replace");
    ASSERT_EQ(turns.size(), 1u);
    runFor(1.0 + kFrame);
    auto* next = dynamic_cast<SmallPage*>(director->getRunningScene()->getChildByTag(1));
    ASSERT_NE(next, nullptr);
    // Both pages are SmallPage, so only the address shows that a new one was built.
    EXPECT_NE(next, page);
    EXPECT_EQ(next->getPanelStory()->getPosition(), story::StoryPage::kPanelHidden);
    EXPECT_EQ(next->getNarrationToggle()->getSelectedIndex(), 0u);
    EXPECT_FALSE(traced("depth_test").back().flag("on"));  // the next page's opening turned it off again
}

}  // namespace

namespace {

TEST_F(StoryPageScreenTest, ANeighbourThatCannotBeBuiltSendsThePageToTheMenu) {
    openSmallPage(Mode::ReadItMyself, false);
    // Replaced only after the first page is open, so just the neighbour fails to build.
    ScreenDirectory::registerScreen("SmallPage", [] { return static_cast<engine::Scene*>(nullptr); });
    tap(page->getButtonNext());
    runFor(0.6);
    const auto turns = traced("scene", "op", "replace");
    ASSERT_EQ(turns.size(), 1u);
    // The table asks for a page turn here; the fade shows that the way to the menu was taken
    // instead.
    EXPECT_EQ(turns[0].str("transition"), "fade");
    EXPECT_FALSE(traced("depth_test").back().flag("on"));
    runFor(1.0 + kFrame);
    EXPECT_EQ(director->getRunningScene()->getScreenName(), "SceneMenu");
}

}  // namespace
