/*
 * Checks the bookkeeping of the audio player, its ids, states and recorded events, without playing
 * a sound or waiting for one. The fixture gives the player a backend whose sound lengths the test
 * sets, and gives the recorder a clock that reads the variable `now`. A test therefore starts
 * sounds, moves `now` by hand, and asks the player for a state or the recorder for events. Effects
 * and music end purely by comparing played time with length, so the steps of each test depend on
 * the value of `now` when they run.
 */
#include "engine/audio/simple_audio_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/audio/headless_audio_backend.h"
#include "engine/resources/resource_fixture.h"

using namespace engine;

namespace {

// Plays nothing; sound lengths are what the test says.
class FakeBackend : public HeadlessAudioBackend {
public:
    explicit FakeBackend(std::map<std::string, double> lengths) : lengths_(std::move(lengths)) {}
    // A name not in the map is a missing file, and soundLength then answers -1.0, the sign of an
    // unknown length.
    bool soundExists(const std::string& name) override { return lengths_.count(name) != 0; }
    double soundLength(const std::string& name) override {
        const auto it = lengths_.find(name);
        return it == lengths_.end() ? -1.0 : it->second;
    }

private:
    std::map<std::string, double> lengths_;
};

class SimpleAudioPlayerTest : public testing_support::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // The clock reads `now` at each call, so an assignment to it moves time at once, with no
        // tick to run.
        Recorder::instance().setClock([this] { return now; });
        player = SimpleAudioPlayer::getInstance();
        player->setBackend(std::make_unique<FakeBackend>(std::map<std::string, double>{
            {"sfx/touch.ogg", 0.5}, {"sfx/vid01a.ogg", 4.0}, {"sfx/theme.ogg", 30.0}}));
    }
    void TearDown() override {
        // The clock holds a pointer to this fixture, so it must be taken off the recorder before
        // the fixture is destroyed.
        Recorder::instance().setClock(nullptr);
        ResourceTest::TearDown();
    }
    static std::size_t count(const std::string& kind) { return Recorder::instance().count(kind); }

    double now = 0.0;
    SimpleAudioPlayer* player = nullptr;
};

TEST_F(SimpleAudioPlayerTest, EffectIdsStartAtOneAndAreNeverReused) {
    EXPECT_EQ(player->playEffect("sfx/touch.ogg"), 1);
    EXPECT_EQ(player->playEffect("sfx/touch.ogg"), 2);
    player->stopEffect(2);
    player->stopAllEffects();
    // The count goes on after single stops, after stopping all, and after end(), so an old id kept
    // by a caller can never mean a newer effect.
    EXPECT_EQ(player->playEffect("sfx/vid01a.ogg"), 3);
    player->end();
    EXPECT_EQ(player->playEffect("sfx/vid01a.ogg", true), 4);
}

TEST_F(SimpleAudioPlayerTest, EffectsAreRecordedWithNameIdLoopAndTime) {
    now = 2.5;
    const int id = player->playEffect("sfx/touch.ogg", true, 1.0f, 0.0f, 1.0f);
    const auto events = Recorder::instance().events("effect");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].str("name"), "sfx/touch.ogg");
    EXPECT_EQ(events[0].integer("id"), id);
    EXPECT_TRUE(events[0].flag("loop"));
    EXPECT_DOUBLE_EQ(events[0].time, 2.5);
}

TEST_F(SimpleAudioPlayerTest, StoppingNothingDoesNothing) {
    const int playing = player->playEffect("sfx/vid01a.ogg");
    const int ended = player->playEffect("sfx/touch.ogg");
    now = 1.0;  // the 0.5 s touch has ended, the 4 s clip plays on
    // Three ids that were never given out and one whose effect has run out. No one asks for the
    // state of the ended effect first, so stopEffect has to notice by itself that its time is up.
    for (int id : {0, -1, 999, ended}) {
        SCOPED_TRACE(id);
        player->stopEffect(id);
        EXPECT_EQ(count("effect_stop"), 0u);
    }
    EXPECT_EQ(player->getEffectState(playing), SimpleAudioPlayer::EffectState::Playing);
    player->stopEffect(playing);
    ASSERT_EQ(count("effect_stop"), 1u);
    EXPECT_EQ(Recorder::instance().events("effect_stop")[0].integer("id"), playing);
    player->stopEffect(playing);
    EXPECT_EQ(count("effect_stop"), 1u) << "a stopped effect is not stopped twice";
}

TEST_F(SimpleAudioPlayerTest, AnEffectEndsWhenItsLengthHasPlayed) {
    const int id = player->playEffect("sfx/touch.ogg");
    now = 0.49;
    EXPECT_EQ(player->getEffectState(id), SimpleAudioPlayer::EffectState::Playing);
    // The end belongs to None: at exactly 0.5 s the effect is over, while at 0.49 s it still
    // plays.
    now = 0.5;
    EXPECT_EQ(player->getEffectState(id), SimpleAudioPlayer::EffectState::None);
    // The looping effect uses the same 0.5 s file, so by 100 s it has come round many times
    // without ending.
    const int looping = player->playEffect("sfx/touch.ogg", true);
    now = 100.0;
    EXPECT_EQ(player->getEffectState(looping), SimpleAudioPlayer::EffectState::Playing);
}

TEST_F(SimpleAudioPlayerTest, PausedTimeDoesNotCount) {
    const int id = player->playEffect("sfx/touch.ogg");
    now = 0.3;
    player->pauseAllEffects();
    EXPECT_EQ(player->getEffectState(id), SimpleAudioPlayer::EffectState::Paused);
    now = 10.0;
    // 0.3 s were played before the pause, which leaves 0.2 s, so the effect ends at 10.2. The two
    // checks sit 0.05 s on either side of that.
    player->resumeAllEffects();
    now = 10.15;
    EXPECT_EQ(player->getEffectState(id), SimpleAudioPlayer::EffectState::Playing);
    now = 10.25;
    EXPECT_EQ(player->getEffectState(id), SimpleAudioPlayer::EffectState::None);
}

TEST_F(SimpleAudioPlayerTest, PauseAndResumeAllReportHowManyTheyTouched) {
    player->playEffect("sfx/touch.ogg");
    player->playEffect("sfx/vid01a.ogg");
    now = 1.0;  // the touch has ended
    player->pauseAllEffects();
    // The repeated calls find nothing left to change, yet each is still recorded, with a count of
    // 0.
    player->pauseAllEffects();
    player->resumeAllEffects();
    player->resumeAllEffects();
    const auto pauses = Recorder::instance().events("effect_pause_all");
    const auto resumes = Recorder::instance().events("effect_resume_all");
    ASSERT_EQ(pauses.size(), 2u);
    ASSERT_EQ(resumes.size(), 2u);
    // The count is 1 and not 2, because the touch ended at 0.5 s and an ended effect is not
    // paused.
    EXPECT_EQ(pauses[0].integer("count"), 1);
    EXPECT_EQ(pauses[1].integer("count"), 0);
    EXPECT_EQ(resumes[0].integer("count"), 1);
    EXPECT_EQ(resumes[1].integer("count"), 0);
}

TEST_F(SimpleAudioPlayerTest, StopAllIsRecordedAsAll) {
    const int id = player->playEffect("sfx/vid01a.ogg");
    player->stopAllEffects();
    const auto stops = Recorder::instance().events("effect_stop");
    ASSERT_EQ(stops.size(), 1u);
    // One event stands for the whole call, and its id is the word "all" where a single stop
    // records a number.
    EXPECT_EQ(stops[0].str("id"), "all");
    EXPECT_EQ(player->getEffectState(id), SimpleAudioPlayer::EffectState::None);
}

TEST_F(SimpleAudioPlayerTest, UnknownLengthPlaysUntilStoppedAndMissingFileIsLoggedOnce) {
    // The name is not among the fake's sounds, so its length is unknown; the effect still gets an
    // id and counts as playing.
    const int first = player->playEffect("sfx/missing.ogg");
    player->playEffect("sfx/missing.ogg");
    EXPECT_EQ(logLinesWith("\"sfx/missing.ogg\" not found"), 1u);
    // With no length to compare against, even an hour does not end the effect, so the stop below
    // has something to stop and is recorded.
    now = 3600.0;
    EXPECT_EQ(player->getEffectState(first), SimpleAudioPlayer::EffectState::Playing);
    player->stopEffect(first);
    EXPECT_EQ(count("effect_stop"), 1u);
}

TEST_F(SimpleAudioPlayerTest, MusicReplacesMusicAndStopsOnce) {
    player->playBackgroundMusic("sfx/theme.ogg", true);
    EXPECT_TRUE(player->isBackgroundMusicPlaying());
    // Replacing a track is recorded only as new music: the single music_stop counted at the end
    // comes from the explicit stop, and the second stop finds nothing.
    player->playBackgroundMusic("sfx/vid01a.ogg", false);
    const auto music = Recorder::instance().events("music");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[1].str("name"), "sfx/vid01a.ogg");
    EXPECT_FALSE(music[1].flag("loop"));
    player->stopBackgroundMusic();
    player->stopBackgroundMusic();
    EXPECT_EQ(count("music_stop"), 1u);
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
}

TEST_F(SimpleAudioPlayerTest, PauseOnlyPlayingMusicResumeOnlyPausedMusic) {
    player->resumeBackgroundMusic();
    player->pauseBackgroundMusic();
    EXPECT_EQ(count("music_pause") + count("music_resume"), 0u) << "no music at all";

    player->playBackgroundMusic("sfx/theme.ogg", true);
    player->resumeBackgroundMusic();
    EXPECT_EQ(count("music_resume"), 0u) << "playing music is not paused";
    player->pauseBackgroundMusic();
    // Paused music does not count as playing, so this is false both for a paused track and for
    // none.
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    player->pauseBackgroundMusic();
    EXPECT_EQ(count("music_pause"), 1u);
    player->resumeBackgroundMusic();
    EXPECT_TRUE(player->isBackgroundMusicPlaying());
    player->resumeBackgroundMusic();
    EXPECT_EQ(count("music_resume"), 1u);

    player->stopBackgroundMusic();
    player->resumeBackgroundMusic();
    EXPECT_FALSE(player->isBackgroundMusicPlaying()) << "stopped music does not resume";
}

TEST_F(SimpleAudioPlayerTest, MusicThatIsNotLoopedEnds) {
    player->playBackgroundMusic("sfx/vid01a.ogg", false);
    now = 3.9;
    EXPECT_TRUE(player->isBackgroundMusicPlaying());
    // As with effects, the track is over at exactly its length of 4 s, and pausing or stopping it
    // afterwards records nothing.
    now = 4.0;
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    player->pauseBackgroundMusic();
    player->stopBackgroundMusic();
    EXPECT_EQ(count("music_pause") + count("music_stop"), 0u);
}

TEST_F(SimpleAudioPlayerTest, VolumesAreClampedAndRecorded) {
    struct Case {
        float given, kept;
    };
    // One value within the range, one above it and one below, each given to both volumes.
    for (const Case c : {Case{0.4f, 0.4f}, Case{1.5f, 1.0f}, Case{-0.5f, 0.0f}}) {
        player->setBackgroundMusicVolume(c.given);
        player->setEffectsVolume(c.given);
        EXPECT_EQ(player->getBackgroundMusicVolume(), c.kept);
        EXPECT_EQ(player->getEffectsVolume(), c.kept);
    }
    // Every comparison with NaN is false, so a clamp built on comparisons alone could let it
    // through; the player must keep 0 instead.
    player->setBackgroundMusicVolume(std::nanf(""));
    EXPECT_EQ(player->getBackgroundMusicVolume(), 0.0f);
    const auto volumes = Recorder::instance().events("music_volume");
    // Four music volumes were set but three are recorded: the NaN leaves the volume at the 0 it
    // already had and adds no event. The recorded value is the clamped one, 1.0 and not the 1.5
    // given.
    ASSERT_EQ(volumes.size(), 3u);
    EXPECT_DOUBLE_EQ(volumes[1].num("volume"), 1.0);
    EXPECT_EQ(count("effects_volume"), 3u);
}

TEST_F(SimpleAudioPlayerTest, PreloadUnloadAndEndAreRecorded) {
    player->preloadEffect("sfx/touch.ogg");
    player->unloadEffect("sfx/touch.ogg");
    player->playBackgroundMusic("sfx/theme.ogg", true);
    const int id = player->playEffect("sfx/vid01a.ogg");
    player->end();
    EXPECT_EQ(count("effect_preload"), 1u);
    EXPECT_EQ(count("effect_unload"), 1u);
    EXPECT_EQ(count("audio_end"), 1u);
    // end() also stops what is playing: at time 0 neither the looping theme nor the 4 s clip could
    // have run out.
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    EXPECT_EQ(player->getEffectState(id), SimpleAudioPlayer::EffectState::None);
}

TEST_F(SimpleAudioPlayerTest, HeadlessBackendFindsFilesUnderTheAssetRoot) {
    writeAsset("sfx/touch.ogg", "not really vorbis");
    // This is the real headless backend instead of the fake. It finds the file by its presence
    // alone, so text that is no sound exists but has no readable length.
    HeadlessAudioBackend backend;
    EXPECT_TRUE(backend.soundExists("sfx/touch.ogg"));
    EXPECT_FALSE(backend.soundExists("sfx/other.ogg"));
    EXPECT_LT(backend.soundLength("sfx/touch.ogg"), 0.0) << "unreadable: length unknown";
    EXPECT_LT(backend.soundLength("sfx/other.ogg"), 0.0);
    EXPECT_FALSE(backend.soundExists("../outside.ogg"));
}

}  // namespace
