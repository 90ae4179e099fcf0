// Story page 1 on the virtual clock: its opening, its reading, its targets,
// its auto chain and its hand-overs.
#include "story/scene_read01.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "ads/native_ads.h"
#include "core/zarvo_audio.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"
#include "story/story_page_fixture.h"

namespace {

using story_testing::kFrame;
using story_testing::kHalfFrame;
using story_testing::Mode;

// Opens page 1 under the choices held in CustomVar and keeps a pointer to it. The choices have to
// be made before openPageAsChosen, since the page takes its toggles and its reading from them as
// it opens. After that a test moves the clock in page time, counted from the opening, and looks
// both at the page and at the recorded events.
class SceneRead01Test : public story_testing::StoryPageTest {
protected:
    void openPage(Mode mode) {
        chooseMode(mode);
        openPageAsChosen();
    }
    // Read-it-myself mode with the voice clips off: only the targets sound.
    void openQuietPage() {
        chooseMode(Mode::ReadItMyself);
        // Set before the page opens, because a page opened with the voice off schedules no reading
        // at all.
        CustomVar::playVoice = false;
        openPageAsChosen();
    }
    void openPageAsChosen() {
        page = open<SceneRead01>(&SceneRead01::scene);
        ASSERT_NE(page, nullptr);
    }

    void expectOneTimeNear(const std::vector<double>& times, double expected, const std::string& what) {
        // The size is checked first, both because times[0] needs an entry and because a second
        // playing would be a fault in itself.
        ASSERT_EQ(times.size(), 1u) << what;
        EXPECT_NEAR(times[0], expected, kHalfFrame) << what;
    }

    // Counts scene replacements. It is 0 after the page has opened, so the opening itself isn't
    // included.
    std::size_t handOvers() const { return traced("scene", "op", "replace").size(); }

    // Null until openPageAsChosen has run. Once a hand-over is complete the tests ask the director
    // about the running scene and no longer use this pointer.
    SceneRead01* page = nullptr;
};

TEST_F(SceneRead01Test, OpeningSendsTheScreenEventPlacesTheRibbonAndStartsTheMusic) {
    openPage(Mode::ReadItMyself);

    const auto screens = traced("java", "method", "logScreen");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].str("class"), kFirebase);
    ASSERT_EQ(screens[0].find("args")->asArray().size(), 1u);
    EXPECT_EQ(screens[0].find("args")->asArray()[0].asString(), "SceneRead01");
    const NativeAds::Status ads = NativeAds::status();
    EXPECT_TRUE(ads.textAdsAllowedScene);
    EXPECT_EQ(ads.textAdsSettings.layer, page);
    EXPECT_EQ(ads.textAdsSettings.position, engine::Vec2(512, 50));
    EXPECT_EQ(ads.textAdsSettings.ribbonColor, engine::Color3B(100, 100, 255));
    const auto depth = traced("depth_test");
    // Without an event back() would have nothing to return, so an empty list has to end the test.
    ASSERT_FALSE(depth.empty());
    EXPECT_FALSE(depth.back().flag("on"));
    const auto music = traced("music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].str("name"), "sfx/Shared/BS01.ogg");
    EXPECT_TRUE(music[0].flag("loop"));
    // Means that the page may still be left. Leaving clears it, which is how a second leave is
    // kept from starting another hand-over.
    EXPECT_TRUE(CustomVar::isReplacable);

    EXPECT_EQ(page->getPanelStory()->getPosition(), story::StoryPage::kPanelShown);
    // The two toggles count in opposite ways: index 1 on the narration toggle means the text is
    // shown, while index 0 on the voice toggle means the voice is on.
    EXPECT_EQ(page->getNarrationToggle()->getSelectedIndex(), 1u);
    EXPECT_EQ(page->getVoiceToggle()->getSelectedIndex(), 0u);
    EXPECT_TRUE(page->getVoiceToggle()->isVisible());
    EXPECT_EQ(page->getLine(1)->getString(), "Pada zaman dahulu di sebuah bukit yang jauh dari desa,");
    // 0 stands for no red line, as the first clip starts a second after the opening.
    EXPECT_EQ(redLine(page), 0);
}

TEST_F(SceneRead01Test, ReadsEachLineOnTimeWhileItTurnsRed) {
    struct Clip {
        const char* file;
        double at;
        int line;
    };
    const Clip clips[] = {
        {"sfx/vid01a", 1.0, 1}, {"sfx/vid01b", 6.1, 2}, {"sfx/vid01c", 10.2, 3}, {"sfx/vid01d", 15.05, 4}};
    openPage(Mode::ReadItMyself);
    int before = 0;
    for (const Clip& clip : clips) {
        runUntilPageTime(clip.at - 2 * kFrame);
        EXPECT_EQ(redLine(page), before) << clip.file;
        runUntilPageTime(clip.at + kFrame);
        expectOneTimeNear(effectTimes(clip.file), clip.at, clip.file);
        EXPECT_EQ(redLine(page), clip.line) << clip.file;
        // Slots are numbered by line from 1 and hold the id the audio player gave the clip, which
        // is what turning the voice off later uses to stop it.
        EXPECT_EQ(page->getVoiceClipId(clip.line), traced("effect", "name", std::string(clip.file) + ".ogg")[0].integer("id"));
        before = clip.line;
    }
    // The end of the voice clips, in this mode, keeps the page open and shows the voice as off.
    runUntilPageTime(20.85 - 2 * kFrame);
    EXPECT_EQ(page->getVoiceToggle()->getSelectedIndex(), 0u);
    runUntilPageTime(20.85 + kFrame);
    EXPECT_EQ(page->getVoiceToggle()->getSelectedIndex(), 1u);
    EXPECT_EQ(redLine(page), 0);
    // The toggle shows off although the stored choice stays on: reaching the end of the text isn't
    // the same as the reader switching the voice off.
    EXPECT_TRUE(CustomVar::playVoice);
    EXPECT_EQ(handOvers(), 0u);

    // One tap on the toggle reads the page again from the start.
    tap(page->getVoiceToggle());
    EXPECT_EQ(page->getVoiceToggle()->getSelectedIndex(), 0u);
    // The new reading begins with the same one-second wait as the first, so its first clip is due
    // 1.0 s after the tap.
    runFor(1.0 + kFrame);
    EXPECT_EQ(effectTimes("sfx/vid01a").size(), 2u);
    EXPECT_EQ(redLine(page), 1);
}

// Every target, twice over: when it finishes, what it moves and sounds, and
// that its pictures are back in their places afterwards (page 1's scripts
// leave nothing moved: the flowers end a full turn on, the anchors that Ibu
// and Ayam set keep their pictures where they were).
TEST_F(SceneRead01Test, EveryTargetFinishesOnTimeAndPutsItsPicturesBack) {
    struct Row {
        const char* target;
        double finishesAfter;
        std::set<std::string> moves;
        std::vector<std::string> sounds;
    };
    // The sounds are listed in the order they play and with repeats, so the cat's row names its
    // sound twice. The moves hold the pictures that leave their starting look at some frame, not
    // merely those with a track.
    const Row rows[] = {
        {"Ibu", 3.0,
         {"IbuKepala", "IbuTanganKanan2", "IbuTanganKanan1", "IbuKeranjang", "IbuTanganKiri", "Labu2", "Daun", "Daun2",
          "Daun3"},
         {"01Ibu", "01Petik"}},
        {"Anak", 1.8, {"CewekKepala", "Cermin", "CewekTanganKanan2", "CewekTanganKanan1"}, {"01Anak"}},
        {"Kucing", 1.6, {"KucingBadan", "KucingKepala"}, {"01Kucing", "01Kucing"}},
        {"Ayam", 1.6, {"Ayam2", "Ayam1"}, {"01Ayam"}},
        {"Labu", 1.3, {"Labu1"}, {"01Labu1", "01Labu2"}},
        {"Bunga", 1.6, {"BungaBiru 1", "BungaBiru 2", "BungaBiru 3"}, {"01Bunga"}},
    };
    struct Look {
        engine::Rect box;
        float rotation;
        int opacity;
        bool visible;
    };
    auto lookOf = [](engine::Sprite* sprite) {
        // Brings an angle into the range from 0 to 360. The second fmod is needed because the
        // first keeps the sign: -7 becomes 353, and 720 becomes 0.
        const float turned = std::fmod(std::fmod(sprite->getRotation(), 360.0f) + 360.0f, 360.0f);
        return Look{sprite->getBoundingBox(), turned, sprite->getOpacity(), sprite->isVisible()};
    };
    auto same = [](const Look& a, const Look& b) {
        // Two equal directions can lie on either side of the wrap, such as 359.9995 and 0. Their
        // plain difference is almost 360, so the shorter way round, 360 minus it, is used below.
        const float turn = std::fabs(a.rotation - b.rotation);
        // The bounding box takes in position, size and anchor together. That lets a target change
        // a picture's anchor, provided that the picture ends up covering the same area.
        return std::fabs(a.box.origin.x - b.box.origin.x) <= 1e-3f && std::fabs(a.box.origin.y - b.box.origin.y) <= 1e-3f &&
               std::fabs(a.box.size.width - b.box.size.width) <= 1e-3f &&
               std::fabs(a.box.size.height - b.box.size.height) <= 1e-3f && std::min(turn, 360.0f - turn) <= 1e-3f &&
               a.opacity == b.opacity && a.visible == b.visible;
    };

    openQuietPage();
    const story::PageContent& content = page->getContent();
    // The second round would show a leftover from the first, such as a picture or target that can
    // be animated just once.
    for (int round = 1; round <= 2; ++round) {
        for (const Row& row : rows) {
            const std::string where = std::string(row.target) + ", round " + std::to_string(round);
            std::map<std::string, Look> before;
            // Records the look of the page's whole list of pictures, not just those in the row, so
            // a picture that moves without being expected to is noticed as well.
            for (const story::PagePicture& picture : content.pictures) {
                before[picture.shortName] = lookOf(page->getPicture(picture.shortName));
            }
            // Empties the record so that the effects read at the end of the row belong to this tap
            // alone.
            engine::Recorder::instance().clear();
            const double tappedAt = director->getTotalTime();
            tapCentreOf(page->getTouchRect(row.target));
            ASSERT_FALSE(page->isReady(row.target)) << where;

            std::set<std::string> moved;
            double finishedAfter = -1.0;
            // A target can be ready again while a picture still has an action running, so
            // readiness alone doesn't tell that the pictures have come to rest.
            auto anyPictureBusy = [&]() {
                for (const std::string& name : row.moves) {
                    if (page->getPicture(name)->getNumberOfRunningActions() > 0) return true;
                }
                return false;
            };
            // Runs until the target has finished and its pictures are idle. The limit of 5 s ends
            // the loop if that never happens; finishedAfter is then still -1 or a picture isn't
            // back, and the checks below fail.
            while (director->getTotalTime() - tappedAt < 5.0 && (finishedAfter < 0 || anyPictureBusy())) {
                frames(1);
                for (const auto& [name, look] : before) {
                    // Compared frame by frame, since a picture that moves and returns looks
                    // untouched at the end.
                    if (!same(lookOf(page->getPicture(name)), look)) moved.insert(name);
                }
                // Keeps the first frame at which the target is ready; the loop may go on longer
                // for the pictures.
                if (finishedAfter < 0 && page->isReady(row.target)) finishedAfter = director->getTotalTime() - tappedAt;
            }
            EXPECT_NEAR(finishedAfter, row.finishesAfter, kHalfFrame) << where;
            // Comparing whole sets reports a picture that failed to move as well as one that
            // shouldn't have.
            EXPECT_EQ(moved, row.moves) << where;
            for (const std::string& name : row.moves) {
                EXPECT_TRUE(same(lookOf(page->getPicture(name)), before[name])) << where << ": " << name << " not back";
            }
            std::vector<std::string> sounds;
            for (const engine::TraceEvent& effect : traced("effect")) sounds.push_back(effect.str("name"));
            std::vector<std::string> expected;
            for (const std::string& sound : row.sounds) expected.push_back("sfx/Shared/" + sound + ".ogg");
            EXPECT_EQ(sounds, expected) << where;
        }
    }
}

TEST_F(SceneRead01Test, TouchesOnABusyTargetOrOnNoTargetAreTakenAndStartNothing) {
    openQuietPage();
    const engine::Vec2 flowers(50, 150);
    tap(flowers);
    runFor(0.5);
    // The page takes the touch even though the target is busy, so taking a touch doesn't imply
    // that anything starts.
    EXPECT_TRUE(touchTaken(page, flowers));
    tap(flowers);
    runFor(1.0);
    EXPECT_EQ(effectTimes("sfx/Shared/01Bunga").size(), 1u);
    // The flowers need 1.6 s. At 0.5 + 1.0 = 1.5 s they were still busy, and this brings the time
    // to 1.7 s, when they can be tapped again.
    runFor(0.2);
    ASSERT_TRUE(page->isReady("Bunga"));
    tap(flowers);
    frames(2);
    EXPECT_EQ(effectTimes("sfx/Shared/01Bunga").size(), 2u);

    // Right of the mother's rectangle and below the cat's: no target.
    EXPECT_TRUE(touchTaken(page, engine::Vec2(400, 400)));
    for (const story::TouchTarget& target : page->getContent().targets) {
        // The flowers were tapped again just above and are rightly busy, so they are left out.
        if (std::string(target.name) != "Bunga") {
            EXPECT_TRUE(page->isReady(target.name)) << target.name;
        }
    }
    // The mother, busy, and no other rectangle there.
    tapCentreOf(page->getTouchRect("Ibu"));
    runFor(1.0);
    tapCentreOf(page->getTouchRect("Ibu"));
    // The second tap falls at 1.0 s, inside the 3.0 s that Ibu needs. Waiting another 3.0 s would
    // also bring out a run that had been put off until the first one ended.
    runFor(3.0);
    EXPECT_EQ(effectTimes("sfx/Shared/01Ibu").size(), 1u);
}

TEST_F(SceneRead01Test, AutoModeRunsTheChainAndTurnsThePageWhenTheVoiceEnds) {
    openPage(Mode::Auto);
    EXPECT_FALSE(page->getVoiceToggle()->isVisible());
    EXPECT_EQ(page->getPanelStory()->getPosition(), story::StoryPage::kPanelHidden);
    EXPECT_EQ(page->getNarrationToggle()->getSelectedIndex(), 0u);

    // The turn starts at 20.85 and takes 1.0 s, so by 22.0 the next page is fully on.
    runUntilPageTime(22.0);
    // Each target's first sound plays in the first frame of its animation.
    struct Start {
        const char* sound;
        std::vector<double> at;
    };
    // A target starts when the one before it finishes, so the times are sums of the durations
    // tested above: Ibu 3.0, Anak 1.8, Kucing 1.6, Ayam 1.6, Labu 1.3 and Bunga 1.6. After 10.9 s
    // the chain begins again with Ibu, and 10.9 is added to each start, as in 3.0 + 10.9 = 13.9.
    const Start starts[] = {
        {"sfx/Shared/01Ibu", {0.0, 10.9}},   {"sfx/Shared/01Anak", {3.0, 13.9}}, {"sfx/Shared/01Ayam", {6.4, 17.3}},
        {"sfx/Shared/01Labu1", {8.0, 18.9}}, {"sfx/Shared/01Bunga", {9.3, 20.2}},
    };
    for (const Start& start : starts) {
        const std::vector<double> times = effectTimes(start.sound);
        ASSERT_EQ(times.size(), start.at.size()) << start.sound;
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], start.at[i] + kFrame, kHalfFrame) << start.sound;
    }
    const std::vector<double> cat = effectTimes("sfx/Shared/01Kucing");  // two per run
    ASSERT_EQ(cat.size(), 4u);
    // Entries 0 and 2 are the first sounds of the two runs; 1 and 3 are the second sound within a
    // run.
    EXPECT_NEAR(cat[0], 4.8 + kFrame, kHalfFrame);
    EXPECT_NEAR(cat[2], 15.7 + kFrame, kHalfFrame);
    for (const char* clip : {"sfx/vid01a", "sfx/vid01b", "sfx/vid01c", "sfx/vid01d"}) {
        EXPECT_EQ(effectTimes(clip).size(), 1u) << clip;
    }

    const auto turns = traced("scene", "op", "replace");
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_NEAR(turns[0].time - openedAt, 20.85, kHalfFrame);
    EXPECT_EQ(turns[0].str("transition"), "page_turn");
    EXPECT_DOUBLE_EQ(turns[0].num("duration"), 1.0);
    EXPECT_EQ(turns[0].str("scene"), "SceneRead02");
    // The page turn is handed over with the depth test on, whereas the fades to the menu leave it
    // off.
    EXPECT_TRUE(depthTestAtHandOver());
    EXPECT_FALSE(traced("depth_test").back().flag("on"));  // page 2's opening turned it off again
    EXPECT_TRUE(CustomVar::playVoice);
    // The chain ends with the page: the flowers finish during the turn and start nothing.
    EXPECT_EQ(effectTimes("sfx/Shared/01Ibu").size(), 2u);
    EXPECT_EQ(director->getRunningScene()->getScreenName(), "SceneRead02");
}

TEST_F(SceneRead01Test, AutoModeRefusesTouchesOnThePictureButNotTheButtons) {
    openPage(Mode::Auto);
    // At 1.0 s the chain is still with Ibu, which lasts until 3.0. Anak is therefore idle, and a
    // start or a sound from it could come only from the tap.
    runUntilPageTime(1.0);
    const engine::Rect child = page->getTouchRect("Anak");
    // Unlike in read-it-myself mode, where even a touch on no target is taken, the page refuses
    // the touch here.
    EXPECT_FALSE(touchTaken(page, engine::Vec2(child.getMidX(), child.getMidY())));
    tapCentreOf(child);
    frames(2);
    EXPECT_TRUE(page->isReady("Anak"));
    EXPECT_TRUE(effectTimes("sfx/Shared/01Anak").empty());

    // The hidden voice toggle takes no tap; the touch reaches the page, which refuses it.
    tap(page->getVoiceToggle());
    EXPECT_TRUE(effectTimes("sfx/touch").empty());
    EXPECT_EQ(page->getVoiceToggle()->getSelectedIndex(), 0u);

    tap(page->getNarrationToggle());
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    EXPECT_TRUE(CustomVar::showNaration);
    // The text panel needs one second to slide in; the extra frame lets the move end.
    runFor(1.0 + kFrame);
    EXPECT_EQ(page->getPanelStory()->getPosition(), story::StoryPage::kPanelShown);

    tap(page->getButtonHome());
    // Leaving starts with a button bounce of 0.5 s, and the scene is replaced when that ends.
    runFor(0.5 + kFrame);
    const auto handOver = traced("scene", "op", "replace");
    ASSERT_EQ(handOver.size(), 1u);
    EXPECT_EQ(handOver[0].str("scene"), "SceneMenu");
}

TEST_F(SceneRead01Test, VoiceOffStopsTheClipAndKeepsItsLineRedVoiceOnReadsAgainFromTheStart) {
    openPage(Mode::ReadItMyself);
    runUntilPageTime(7.0);
    const int lineTwoClip = page->getVoiceClipId(2);
    // A positive id means that a clip was really started, which the checks on stopping it rely on.
    ASSERT_GT(lineTwoClip, 0);
    tap(page->getVoiceToggle());
    EXPECT_EQ(page->getVoiceToggle()->getSelectedIndex(), 1u);
    EXPECT_FALSE(CustomVar::playVoice);
    const auto stops = traced("effect_stop");
    ASSERT_EQ(stops.size(), 2u);  // lines 1 and 2 have clips; 3 and 4 none yet
    EXPECT_EQ(stops[1].integer("id"), lineTwoClip);
    EXPECT_EQ(engine::SimpleAudioPlayer::getInstance()->getEffectState(lineTwoClip),
              engine::SimpleAudioPlayer::EffectState::None);
    EXPECT_EQ(redLine(page), 2);

    runUntilPageTime(11.0);
    EXPECT_TRUE(effectTimes("sfx/vid01c").empty());
    EXPECT_EQ(redLine(page), 2);

    tap(page->getVoiceToggle());
    EXPECT_EQ(page->getVoiceToggle()->getSelectedIndex(), 0u);
    EXPECT_TRUE(CustomVar::playVoice);
    runUntilPageTime(12.0 - 2 * kFrame);
    // Turning the voice on doesn't clear the old red line; it stays until the first clip of the
    // new reading begins at 11.0 + 1.0 = 12.0.
    EXPECT_EQ(redLine(page), 2);
    runUntilPageTime(12.0 + kFrame);
    ASSERT_EQ(effectTimes("sfx/vid01a").size(), 2u);
    EXPECT_NEAR(effectTimes("sfx/vid01a")[1], 12.0, kHalfFrame);
    EXPECT_EQ(redLine(page), 1);

    // The old sequence is gone: its end at 20.85 does not come; the new one ends at 31.85.
    runUntilPageTime(21.0);
    EXPECT_EQ(page->getVoiceToggle()->getSelectedIndex(), 0u);
    // The new reading takes the full 20.85 s from the tap at 11.0, which gives 31.85.
    runUntilPageTime(31.85 + kFrame);
    EXPECT_EQ(page->getVoiceToggle()->getSelectedIndex(), 1u);
    EXPECT_EQ(effectTimes("sfx/vid01d").size(), 1u);
}

TEST_F(SceneRead01Test, APageOpenedWithTheVoiceOffReadsNothing) {
    CustomVar::playVoice = false;
    openPageAsChosen();
    EXPECT_EQ(page->getVoiceToggle()->getSelectedIndex(), 1u);
    // Goes past 20.85, the time at which a reading would have ended, to show that without the
    // voice no end is reported and nothing is handed over.
    runUntilPageTime(22.0);
    for (const char* clip : {"sfx/vid01a", "sfx/vid01b", "sfx/vid01c", "sfx/vid01d"}) {
        EXPECT_TRUE(effectTimes(clip).empty()) << clip;
    }
    EXPECT_EQ(handOvers(), 0u);
}

// Slots no clip has filled hold 0, and with effects switched off the clips get
// -1: turning the voice off stops neither, nor any other sound.
struct EmptySlotCase {
    const char* name;
    bool effectsOn;
    double tapAt;
    // What slot 1 must hold at the time of the tap: 0 before its clip starts, -1 when the clip was
    // refused because effects are off.
    int slotOneId;
};

// gtest calls this to show the parameter in its messages; without it the struct would be printed
// as raw bytes.
void PrintTo(const EmptySlotCase& c, std::ostream* out) { *out << c.name; }

// The page fixture already derives from gtest's Test class, so the parameter is added through
// WithParamInterface; TestWithParam would bring in Test a second time.
class SceneRead01EmptySlotTest : public SceneRead01Test, public ::testing::WithParamInterface<EmptySlotCase> {};

TEST_P(SceneRead01EmptySlotTest, VoiceOffStopsNothing) {
    const EmptySlotCase& c = GetParam();
    ZarvoAudio::setEffectEnabled(c.effectsOn);
    openPage(Mode::ReadItMyself);
    // Started directly on the audio player, so it plays even in the case where ZarvoAudio's
    // effects are switched off. It stands for any other sound that a stop with id 0 or -1 might
    // end by mistake.
    const int other = engine::SimpleAudioPlayer::getInstance()->playEffect("sfx/Shared/01Ayam.ogg");
    runUntilPageTime(c.tapAt);
    EXPECT_EQ(page->getVoiceClipId(1), c.slotOneId);
    tap(page->getVoiceToggle());
    EXPECT_EQ(page->getVoiceToggle()->getSelectedIndex(), 1u);
    EXPECT_TRUE(traced("effect_stop").empty());
    EXPECT_EQ(engine::SimpleAudioPlayer::getInstance()->getEffectState(other),
              engine::SimpleAudioPlayer::EffectState::Playing);
}

const EmptySlotCase kEmptySlots[] = {{"BeforeTheFirstClip", true, 0.5, 0}, {"EffectsSwitchedOff", false, 7.0, -1}};
// The case's name becomes part of the test's name, for which gtest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Slots, SceneRead01EmptySlotTest, ::testing::ValuesIn(kEmptySlots),
                         [](const ::testing::TestParamInfo<EmptySlotCase>& info) { return info.param.name; });

TEST_F(SceneRead01Test, NarrationToggleTappedTwiceStopsTheMoveAndGoesBackFromThere) {
    openPage(Mode::ReadItMyself);
    runUntilPageTime(2.0);
    tap(page->getNarrationToggle());
    EXPECT_EQ(page->getNarrationToggle()->getSelectedIndex(), 0u);
    EXPECT_FALSE(CustomVar::showNaration);
    runFor(0.5);
    const float halfWay = page->getPanelStory()->getPositionY();
    // The panel travels 129 units in one second from its shown height of 704, so after half a
    // second it is near 768.5. The tolerance is the distance covered in one frame.
    EXPECT_NEAR(halfWay, 704 + 129 * 0.5, 129 * kFrame);

    tap(page->getNarrationToggle());
    EXPECT_EQ(page->getNarrationToggle()->getSelectedIndex(), 1u);
    EXPECT_TRUE(CustomVar::showNaration);
    runFor(0.5);
    // The way back starts where the panel was stopped and again takes a full second, so it is
    // slower: from about 768.5 it has 64.5 to go, and half a second later it is near 736.25.
    EXPECT_NEAR(page->getPanelStory()->getPositionY(), halfWay - (halfWay - 704) * 0.5f, (halfWay - 704) * kFrame + 1e-3);
    runFor(0.5 + kFrame);
    EXPECT_EQ(page->getPanelStory()->getPosition(), story::StoryPage::kPanelShown);
    // Exact equality is intended: after an interrupted move the lines and toggles must land on
    // their set places, or repeated taps would shift them little by little.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(page->getLine(k)->getPosition(), story::StoryPage::lineShown(k));
    EXPECT_EQ(page->getVoiceToggle()->getPosition(), story::StoryPage::kVoiceToggleShown);
    EXPECT_EQ(page->getNarrationToggle()->getPosition(), story::StoryPage::kNarrationToggleShown);
}

TEST_F(SceneRead01Test, TurningTheVoiceOnDuringABounceRestartsTheReadingButNotTheBounce) {
    openPage(Mode::ReadItMyself);
    runUntilPageTime(2.0);
    tap(page->getVoiceToggle());  // off
    runUntilPageTime(3.0);
    // The bounce starts at 3.0 and must end in a hand-over at 3.5. Restarting the reading at 3.2
    // cancels the old voice sequence, and this test guards against the bounce being cancelled or
    // delayed along with it.
    tap(page->getButtonNext());
    runUntilPageTime(3.2);
    tap(page->getVoiceToggle());  // on again
    EXPECT_TRUE(CustomVar::playVoice);
    runUntilPageTime(3.5 + kFrame);
    const auto turns = traced("scene", "op", "replace");
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_NEAR(turns[0].time - openedAt, 3.5, kHalfFrame);
    EXPECT_EQ(turns[0].str("scene"), "SceneRead02");
}

// --- hand-overs -----------------------------------------------------------------------------

enum class Way { Home, Prev, Next, Back };

struct HandOverCase {
    const char* name;
    Way way;
    story::LeaveTarget leaveTarget;
    const char* transition;
    bool depthTest;
    const char* scene;
};

void PrintTo(const HandOverCase& c, std::ostream* out) { *out << c.name; }

class SceneRead01HandOverTest : public SceneRead01Test, public ::testing::WithParamInterface<HandOverCase> {
protected:
    // Leaves by the way of the current case. Back is a key press with no button of its own, but it
    // has to lead to the same result as Home.
    void leave() {
        switch (GetParam().way) {
            case Way::Home: tap(page->getButtonHome()); break;
            case Way::Prev: tap(page->getButtonPrev()); break;
            case Way::Next: tap(page->getButtonNext()); break;
            case Way::Back: pressBack(); break;
        }
    }
};

// Previous has no earlier page to go to from page 1, so it ends at SceneMenu like Home but keeps
// its own leave target. The page turn is the one transition here that needs the depth test.
const HandOverCase kHandOvers[] = {
    {"Home", Way::Home, story::LeaveTarget::Menu, "fade", false, "SceneMenu"},
    {"Prev", Way::Prev, story::LeaveTarget::Previous, "fade", false, "SceneMenu"},
    {"Next", Way::Next, story::LeaveTarget::Next, "page_turn", true, "SceneRead02"},
    {"Back", Way::Back, story::LeaveTarget::Menu, "fade", false, "SceneMenu"},
};

TEST_P(SceneRead01HandOverTest, BouncesThenHandsOverOnceWithItsTransition) {
    const HandOverCase& c = GetParam();
    openPage(Mode::ReadItMyself);
    runUntilPageTime(2.0);
    leave();
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    // Cleared as soon as the leave begins, not when the scene changes, so it already holds off
    // further leaves during the bounce.
    EXPECT_FALSE(CustomVar::isReplacable);
    EXPECT_EQ(page->getLeaveTarget(), c.leaveTarget);
    // The button that bounces follows from the leave target and not from what was pressed, so the
    // Back key makes the Home button bounce.
    engine::Node* bounced = c.leaveTarget == story::LeaveTarget::Previous ? page->getButtonPrev()
                            : c.leaveTarget == story::LeaveTarget::Next   ? page->getButtonNext()
                                                                          : page->getButtonHome();
    runUntilPageTime(2.15);
    // The button has grown to 1.3 at 0.15 s after the tap, which also shows that the bounce was
    // under way before the second leave.
    EXPECT_NEAR(bounced->getScale(), 1.3f, 1e-3);

    // A second leave during the bounce plays the touch sound and does nothing else.
    leave();
    EXPECT_EQ(effectTimes("sfx/touch").size(), 2u);
    EXPECT_EQ(page->getLeaveTarget(), c.leaveTarget);

    runUntilPageTime(2.5 - 2 * kFrame);
    // Checked two frames before the end, so a hand-over that didn't wait for the bounce fails
    // here. The bounce takes 0.5 s from the leave at 2.0.
    EXPECT_EQ(handOvers(), 0u);
    runUntilPageTime(2.5 + kFrame);
    const auto handOver = traced("scene", "op", "replace");
    ASSERT_EQ(handOver.size(), 1u);
    EXPECT_NEAR(handOver[0].time - openedAt, 2.5, kHalfFrame);
    EXPECT_EQ(handOver[0].str("transition"), c.transition);
    EXPECT_DOUBLE_EQ(handOver[0].num("duration"), 1.0);
    EXPECT_EQ(handOver[0].str("scene"), c.scene);
    EXPECT_EQ(depthTestAtHandOver(), c.depthTest);
    EXPECT_EQ(adRemovals.sinceMark(), 1u);  // placed at the opening, removed once at the close
    EXPECT_EQ(traced("music_stop").size(), 1u);

    runFor(1.0 + kFrame);
    EXPECT_EQ(director->getRunningScene()->getScreenName(), c.scene);
    EXPECT_TRUE(effectTimes("sfx/vid01b").empty());
    // Counted again after the transition, when a late hand-over caused by the second leave would
    // have shown up.
    EXPECT_EQ(handOvers(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EachWayOut, SceneRead01HandOverTest, ::testing::ValuesIn(kHandOvers),
                         [](const ::testing::TestParamInfo<HandOverCase>& info) { return info.param.name; });

// In auto mode the end of the voice clips turns the page while a bounce still
// runs: that first close wins, and the bounce's end changes nothing.
TEST_P(SceneRead01HandOverTest, TheFirstCloseWinsOverABounceStillRunning) {
    openPage(Mode::Auto);
    // A bounce begun at 20.6 ends at 21.1, while the reading ends at 20.85, so the page closes by
    // itself in the middle of the bounce.
    runUntilPageTime(20.6);
    leave();
    runUntilPageTime(20.85 + kFrame);
    ASSERT_EQ(handOvers(), 1u);
    // The next page is on and sounds; the old page's bounce ends at 21.1.
    const int nextPageSound = ZarvoAudio::playEffect("sfx/Shared/02Anak", false);
    runUntilPageTime(22.5);

    const auto handOver = traced("scene", "op", "replace");
    ASSERT_EQ(handOver.size(), 1u);
    // The result is the page turn to SceneRead02 for all ways of leaving, even Home and Back,
    // because the end of the reading closed the page first.
    EXPECT_EQ(handOver[0].str("transition"), "page_turn");
    EXPECT_EQ(handOver[0].str("scene"), "SceneRead02");
    EXPECT_EQ(adRemovals.sinceMark(), 1u);  // placed at the opening, removed once at the close
    EXPECT_EQ(traced("music_stop").size(), 1u);
    EXPECT_EQ(engine::SimpleAudioPlayer::getInstance()->getEffectState(nextPageSound),
              engine::SimpleAudioPlayer::EffectState::Playing);
    EXPECT_EQ(director->getRunningScene()->getScreenName(), "SceneRead02");
}

}  // namespace
