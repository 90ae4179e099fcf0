/*
 * Checks the static audio facade by what reaches the recorder: effects, music, stops, volume steps
 * and log lines. The switches live in the settings store, which is why a restart is imitated by
 * destroying both singletons and letting the next call build them anew. Themes obey the music
 * switch, while music requested by name does not. Volume fades run as actions on a layer and
 * change the player's volume in steps, so those tests need a running scene and must advance frames
 * before they look at the result.
 */
#include "core/zarvo_audio.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core_folder_fixture.h"
#include "engine/audio/simple_audio_player.h"
#include "engine/platform/random.h"
#include "engine/platform/settings_store.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {

class ZarvoAudioTest : public testing_support::CoreFolderTest {
protected:
    static std::vector<std::string> names(const char* kind) {
        std::vector<std::string> out;
        for (const auto& e : Recorder::instance().events(kind)) out.push_back(e.str("name"));
        return out;
    }
    static std::size_t count(const char* kind) { return Recorder::instance().count(kind); }
    // Gives an empty string when no music has been started, so a test can compare without checking
    // first.
    static std::string musicName() {
        const auto music = Recorder::instance().events("music");
        return music.empty() ? std::string() : music.back().str("name");
    }
    // What the next run of the app reads from the settings file.
    static void restart() {
        // Dropping the store forces the next read of a switch to come from what was saved, not
        // from memory. Dropping the player as well stops its music and makes effect ids start at 1
        // again.
        SettingsStore::destroyInstance();
        SimpleAudioPlayer::destroyInstance();
    }
};

// --- switches -----------------------------------------------------------------------------

TEST_F(ZarvoAudioTest, FirstRunWithAnEmptySettingsStoreSoundsEffectsAndTheTheme) {
    EXPECT_FALSE(SettingsStore::getInstance()->hasKey("EFFECT"));
    EXPECT_FALSE(SettingsStore::getInstance()->hasKey("MUSIC"));
    EXPECT_TRUE(ZarvoAudio::isEffectEnabled());
    EXPECT_TRUE(ZarvoAudio::isMusicEnabled());

    EXPECT_EQ(ZarvoAudio::playEffect("sfx/touch", false), 1);
    ZarvoAudio::playMainTheme();

    const auto effects = Recorder::instance().events("effect");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].str("name"), "sfx/touch.ogg");
    EXPECT_EQ(effects[0].integer("id"), 1);
    EXPECT_FALSE(effects[0].flag("loop"));
    const auto music = Recorder::instance().events("music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].str("name"), "sfx/theme.ogg");
    EXPECT_TRUE(music[0].flag("loop"));
    // Reading a switch writes nothing.
    EXPECT_FALSE(SettingsStore::getInstance()->hasKey("EFFECT"));
}

TEST_F(ZarvoAudioTest, SwitchesAreKeptAcrossARestart) {
    // Each row also names the other switch's getter, to show that turning one off leaves its
    // neighbour on.
    const struct {
        const char* key;
        void (*set)(bool);
        bool (*get)();
        bool (*other)();
    } switches[] = {
        {"EFFECT", ZarvoAudio::setEffectEnabled, ZarvoAudio::isEffectEnabled, ZarvoAudio::isMusicEnabled},
        {"MUSIC", ZarvoAudio::setMusicEnabled, ZarvoAudio::isMusicEnabled, ZarvoAudio::isEffectEnabled},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.key);
        s.set(false);
        restart();
        EXPECT_FALSE(s.get());
        EXPECT_TRUE(s.other());
        // The default passed here is true, so a false result proves that the value was really
        // stored under this key.
        EXPECT_FALSE(SettingsStore::getInstance()->getBoolForKey(s.key, true));
        s.set(true);
        restart();
        EXPECT_TRUE(s.get());
    }
}

TEST_F(ZarvoAudioTest, EffectSwitchOffPlaysNoEffectAndLeavesMusicAlone) {
    ZarvoAudio::setEffectEnabled(false);
    restart();

    // -1 is the id of an effect that was not played, for a single sound as well as a loop.
    EXPECT_EQ(ZarvoAudio::playEffect("sfx/touch", false), -1);
    EXPECT_EQ(ZarvoAudio::playEffect("sfx/touch", true), -1);
    // A caller may pass the refused id straight back to stop(); it records no stop event.
    ZarvoAudio::stop(-1);
    EXPECT_EQ(count("effect"), 0u);
    EXPECT_EQ(count("effect_stop"), 0u);

    ZarvoAudio::playMainTheme();
    EXPECT_EQ(musicName(), "sfx/theme.ogg");
    ZarvoAudio::playGameTheme();
    EXPECT_EQ(musicName(), "sfx/gameplay.ogg");

    // Refused effects used up no ids.
    ZarvoAudio::setEffectEnabled(true);
    EXPECT_EQ(ZarvoAudio::playEffect("sfx/touch", false), 1);
}

TEST_F(ZarvoAudioTest, MusicSwitchOffStartsNoThemeButOtherMusicStillPlays) {
    ZarvoAudio::setMusicEnabled(false);
    restart();

    // The calls are wrapped in lambdas because playGameTheme takes zero, one or two arguments
    // here, and a plain function pointer could not cover them all.
    const struct {
        const char* name;
        std::function<void()> start;
    } themes[] = {
        {"main theme", [] { ZarvoAudio::playMainTheme(); }},
        {"game theme", [] { ZarvoAudio::playGameTheme(); }},
        {"numbered game theme", [] { ZarvoAudio::playGameTheme(2); }},
        {"drawn game theme", [] { ZarvoAudio::playGameTheme(1, 3); }},
    };
    for (const auto& t : themes) {
        SCOPED_TRACE(t.name);
        t.start();
        EXPECT_EQ(count("music"), 0u);
        EXPECT_FALSE(ZarvoAudio::isBackgroundMusicPlaying());
    }

    // Music asked for by name does not look at the switch; only the themes do.
    ZarvoAudio::playBackgroundMusic("sfx/Shared/BS05", true);
    EXPECT_EQ(musicName(), "sfx/Shared/BS05.ogg");
    EXPECT_TRUE(Recorder::instance().events("music").back().flag("loop"));
    // With the switch off a game theme does not even stop what plays.
    ZarvoAudio::playGameTheme();
    EXPECT_TRUE(ZarvoAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(count("music_stop"), 0u);
    EXPECT_EQ(ZarvoAudio::playEffect("sfx/touch", false), 1);
}

// --- themes -------------------------------------------------------------------------------

TEST_F(ZarvoAudioTest, MainThemeStartsOnlyWhenNoMusicPlays) {
    // Each case prepares the player in its own way, then the main theme is requested. Paused music
    // counts as not playing, so the theme takes its place.
    const struct {
        const char* name;
        void (*before)();
        bool themeStarts;
    } cases[] = {
        {"nothing played yet", [] {}, true},
        {"a story page's music plays", [] { ZarvoAudio::playBackgroundMusic("sfx/Shared/BS05", true); }, false},
        {"the theme plays already", [] { ZarvoAudio::playMainTheme(); }, false},
        {"the music was stopped", [] {
             ZarvoAudio::playBackgroundMusic("sfx/Shared/BS05", true);
             ZarvoAudio::stopBackgroundMusic();
         }, true},
        {"the music is paused", [] {
             ZarvoAudio::playBackgroundMusic("sfx/Shared/BS05", true);
             ZarvoAudio::pauseBackgroundMusic();
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each case, so that music from the case before cannot keep the theme
        // from starting.
        SimpleAudioPlayer::destroyInstance();
        c.before();
        // Cleared after the preparation, so the checks see only what playMainTheme itself caused.
        Recorder::instance().clear();
        ZarvoAudio::playMainTheme();
        if (c.themeStarts) {
            EXPECT_EQ(names("music"), std::vector<std::string>{"sfx/theme.ogg"});
            EXPECT_TRUE(Recorder::instance().events("music").back().flag("loop"));
        } else {
            EXPECT_EQ(count("music"), 0u);
            EXPECT_EQ(count("music_stop"), 0u);
        }
        // Holds in both branches: either the theme has just started or the earlier music goes on.
        EXPECT_TRUE(ZarvoAudio::isBackgroundMusicPlaying());
    }
}

TEST_F(ZarvoAudioTest, GameThemeReplacesTheMusicThatPlays) {
    ZarvoAudio::playMainTheme();
    Recorder::instance().clear();
    ZarvoAudio::playGameTheme();
    const auto events = Recorder::instance().events();
    std::vector<std::string> kinds;
    for (const auto& e : events) {
        // The stop event carries no name, which leaves a trailing space in the "music_stop " entry
        // expected below.
        if (e.kind == "music" || e.kind == "music_stop") kinds.push_back(e.kind + " " + e.str("name"));
    }
    // The order matters: the old music is stopped first, and then the new theme starts.
    EXPECT_EQ(kinds, (std::vector<std::string>{"music_stop ", "music sfx/gameplay.ogg"}));
    EXPECT_TRUE(Recorder::instance().events("music").back().flag("loop"));
}

TEST_F(ZarvoAudioTest, NumberedGameThemes) {
    ZarvoAudio::playGameTheme(3);
    EXPECT_EQ(musicName(), "sfx/gameplay3.ogg");
    // Equal bounds leave a single choice, so the result is fixed without seeding.
    ZarvoAudio::playGameTheme(5, 5);
    EXPECT_EQ(musicName(), "sfx/gameplay5.ogg");

    // The number comes from the shared generator, both bounds included.
    seedRandom(2024);
    std::vector<int> expected;
    // The draws are made ahead and then replayed from the same seed. This matches only while each
    // playGameTheme call takes exactly one number from the generator with the same bounds, and
    // nothing else draws in between.
    for (int i = 0; i < 40; ++i) expected.push_back(randomInt(2, 4));
    seedRandom(2024);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        ZarvoAudio::playGameTheme(2, 4);
        EXPECT_EQ(musicName(), "sfx/gameplay" + std::to_string(expected[static_cast<std::size_t>(i)]) + ".ogg");
        seen.insert(musicName());
    }
    // With this seed forty draws reach every number from 2 to 4, so both bounds are seen to be
    // included.
    EXPECT_EQ(seen, (std::set<std::string>{"sfx/gameplay2.ogg", "sfx/gameplay3.ogg", "sfx/gameplay4.ogg"}));
}

// --- names --------------------------------------------------------------------------------

TEST_F(ZarvoAudioTest, OggIsAppendedToEveryNameAsGiven) {
    // The extension is added without a look at the name, so "sfx/theme.ogg" becomes
    // "sfx/theme.ogg.ogg". Callers must pass names without it.
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"sfx/touch", "sfx/touch.ogg"},
        {"sfx/Shared/BS05", "sfx/Shared/BS05.ogg"},
        {"sfx/jalan.mp3", "sfx/jalan.mp3.ogg"},
        {"sfx/theme.ogg", "sfx/theme.ogg.ogg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each event list below is compared as a whole, so events of the previous name must be
        // gone.
        Recorder::instance().clear();
        ZarvoAudio::preloadEffect(c.name);
        ZarvoAudio::playEffect(c.name, false);
        ZarvoAudio::unloadEffect(c.name);
        ZarvoAudio::playBackgroundMusic(c.name, false);
        EXPECT_EQ(names("effect_preload"), std::vector<std::string>{c.file});
        EXPECT_EQ(names("effect"), std::vector<std::string>{c.file});
        EXPECT_EQ(names("effect_unload"), std::vector<std::string>{c.file});
        EXPECT_EQ(names("music"), std::vector<std::string>{c.file});
    }
}

TEST_F(ZarvoAudioTest, TheMp3NamedSoundIsAPackagedFile) {
    ZarvoAudio::playEffect("sfx/jalan.mp3", false);
    // The test goes by the log text: a line containing "not found" fails it and is printed as the
    // message.
    for (const auto& e : Recorder::instance().events("log")) {
        EXPECT_EQ(e.str("text").find("not found"), std::string::npos) << e.str("text");
    }
}

TEST_F(ZarvoAudioTest, ANameLongerThan1023CharactersWithItsExtensionIsRefused) {
    auto nameOfLength = [](std::size_t withExtension) {
        // The two fours are the lengths of "sfx/" and ".ogg". For 1023 the middle gets 1015
        // letters, and 4 + 1015 + 4 gives 1023 again.
        return "sfx/" + std::string(withExtension - 4 - 4, 'a');
    };
    const struct {
        std::size_t length;
        bool played;
    } cases[] = {{1022, true}, {1023, true}, {1024, false}, {4096, false}};
    // The cases stand on both sides of the limit: 1023 is the last length accepted and 1024 the
    // first refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // Ids start again with a new player, so the accepted cases can each expect id 1.
        restart();
        Recorder::instance().clear();
        const std::string name = nameOfLength(c.length);
        const int id = ZarvoAudio::playEffect(name.c_str(), false);
        ZarvoAudio::playBackgroundMusic(name.c_str(), false);
        ZarvoAudio::preloadEffect(name.c_str());
        ZarvoAudio::unloadEffect(name.c_str());
        // One line is expected from each of the four calls above, so a call that dropped the name
        // silently would show up as a lower count.
        const std::size_t refusals = logLines("ZarvoAudio").size();
        if (c.played) {
            EXPECT_EQ(id, 1);
            EXPECT_EQ(names("effect"), std::vector<std::string>{name + ".ogg"});
            EXPECT_EQ(count("music"), 1u);
            EXPECT_EQ(count("effect_preload"), 1u);
            EXPECT_EQ(count("effect_unload"), 1u);
            EXPECT_EQ(refusals, 0u);
        } else {
            EXPECT_EQ(id, -1);
            EXPECT_EQ(count("effect"), 0u);
            EXPECT_EQ(count("music"), 0u);
            EXPECT_EQ(count("effect_preload"), 0u);
            EXPECT_EQ(count("effect_unload"), 0u);
            EXPECT_EQ(refusals, 4u);
            for (const auto& e : Recorder::instance().events("log")) {
                if (e.str("tag") == "ZarvoAudio") {
                    EXPECT_EQ(e.str("priority"), "error");
                }
            }
        }
    }
}

// --- effect ids -----------------------------------------------------------------------------

TEST_F(ZarvoAudioTest, EffectIdsCanBeStoppedOneByOneOrAllTogether) {
    // Ids count up from 1 for each effect played, whether it loops or not.
    const int first = ZarvoAudio::playEffect("sfx/touch", true);
    const int second = ZarvoAudio::playEffect("sfx/touch", false);
    const int third = ZarvoAudio::playEffect("sfx/Shared/BS05", true);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, 3);
    std::vector<bool> loops;
    for (const auto& e : Recorder::instance().events("effect")) loops.push_back(e.flag("loop"));
    EXPECT_EQ(loops, (std::vector<bool>{true, false, true}));

    ZarvoAudio::stop(second);
    SimpleAudioPlayer* player = SimpleAudioPlayer::getInstance();
    EXPECT_EQ(player->getEffectState(second), SimpleAudioPlayer::EffectState::None);
    EXPECT_EQ(player->getEffectState(first), SimpleAudioPlayer::EffectState::Playing);
    // Ids that play nothing stop nothing.
    for (int id : {-1, 0, second, 99}) ZarvoAudio::stop(id);
    const auto stops = Recorder::instance().events("effect_stop");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].integer("id"), second);

    ZarvoAudio::stopAllEffects();
    EXPECT_EQ(player->getEffectState(first), SimpleAudioPlayer::EffectState::None);
    EXPECT_EQ(player->getEffectState(third), SimpleAudioPlayer::EffectState::None);
    // Stopping everything is recorded as one event whose id is the text "all", not as one event
    // per effect.
    EXPECT_EQ(Recorder::instance().events("effect_stop").back().str("id"), "all");
    // A new id is never an old one.
    EXPECT_EQ(ZarvoAudio::playEffect("sfx/touch", false), 4);
}

// --- the volume fade ------------------------------------------------------------------------

class VolumeFadeTest : public ZarvoAudioTest {
protected:
    void SetUp() override {
        ZarvoAudioTest::SetUp();
        Scene* scene = Scene::create();
        layer = Layer::create();
        // The fade is an action on this layer, and it advances only while the layer belongs to the
        // running scene.
        scene->addChild(layer);
        director->runWithScene(scene);
        // Starting the scene leaves events of its own, and the tests count events and log lines
        // from zero.
        Recorder::instance().clear();
    }
    static std::vector<float> volumes() {
        std::vector<float> out;
        for (const auto& e : Recorder::instance().events("music_volume")) out.push_back(float(e.num("volume")));
        return out;
    }
    static float volume() { return SimpleAudioPlayer::getInstance()->getBackgroundMusicVolume(); }

    // The scene keeps the layer alive, so this pointer is valid only until the layer is removed
    // from it.
    Layer* layer = nullptr;
};

TEST_F(VolumeFadeTest, StepsFollowTheDuration) {
    // A step takes 0.06 s and only whole steps count, with at least one. For 0.5 s that is 8.33,
    // so 8 steps of 1/8 = 0.125; for 1 s it is 16.67, so 16 steps of 0.0625.
    const struct {
        float duration;
        int steps;
        const char* diffLine;
    } cases[] = {
        {0.0f, 1, "Diff = 1.000000"},
        {0.05f, 1, "Diff = 1.000000"},
        {0.5f, 8, "Diff = 0.125000"},
        {1.0f, 16, "Diff = 0.062500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        // The case before ended at silence. Without this reset the distance to the target, and so
        // the step size, would be zero.
        SimpleAudioPlayer::getInstance()->setBackgroundMusicVolume(1.0f);
        Recorder::instance().clear();
        ZarvoAudio::setVolume(layer, c.duration, 0.0f);
        EXPECT_EQ(ZarvoAudio::totalUpdate, c.steps);
        EXPECT_FLOAT_EQ(ZarvoAudio::difPerUpdate, 1.0f / static_cast<float>(c.steps));
        EXPECT_EQ(logLines("engine"), std::vector<std::string>{c.diffLine});
        // 90 frames are 1.5 s, enough for the longest case, whose sixteenth step is due at 0.96 s.
        frames(90);
        const std::vector<float> steps = volumes();
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(c.steps));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Index i holds the volume after i + 1 steps: with 16 steps, index 7 gives 1 - 8/16 =
            // 0.5.
            EXPECT_FLOAT_EQ(steps[i], 1.0f - static_cast<float>(i + 1) / static_cast<float>(c.steps)) << i;
        }
        EXPECT_EQ(volume(), 0.0f);
    }
}

TEST_F(VolumeFadeTest, AWholeNumberOfStepsKeepsItsLastStep) {
    // Durations that are whole multiples of 0.06 s may come out slightly low in float: 0.42f
    // divided by 0.06 is just under 7, and plain truncation would lose the seventh step. The
    // allowance must stay small, since 0.119 s still has to give one step.
    const struct {
        float duration;
        int steps;
    } cases[] = {
        {0.06f, 1}, {0.119f, 1}, {0.12f, 2}, {0.13f, 2}, {0.24f, 4}, {0.42f, 7}, {0.48f, 8},
        {0.9f, 15}, {0.95f, 15}, {1.2f, 20}, {60.0f, 1000},
        // Not a duration at all: one step, as for zero.
        {-1.0f, 1}, {std::numeric_limits<float>::quiet_NaN(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        ZarvoAudio::setVolume(layer, c.duration, 0.0f);
        EXPECT_EQ(ZarvoAudio::totalUpdate, c.steps);
        // Only the step count is checked here and no frame runs, so the pending fade is removed
        // before the next one is set up.
        layer->stopAllActions();
    }
}

TEST_F(VolumeFadeTest, ZeroDurationTakesOneStepAfterSixHundredthsOfASecond) {
    ZarvoAudio::setVolume(layer, 0.0f, 0.0f);
    frames(3);  // 0.05 s
    EXPECT_EQ(volume(), 1.0f);
    EXPECT_TRUE(volumes().empty());
    frames(1);  // 0.067 s
    EXPECT_EQ(volumes(), std::vector<float>{0.0f});
    const auto lines = logLines("engine");
    // The first line is the "Diff" line written when the fade is set up; the second comes from its
    // single step.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Volume = 0.000000");
}

TEST_F(VolumeFadeTest, OneSecondToSilenceTakesSixteenStepsOfOneSixteenth) {
    ZarvoAudio::setVolume(layer, 1.0f, 0.0f);
    runUntil(0.5);
    // Steps at 0.06, 0.12, ... 0.48 s.
    EXPECT_EQ(volumes().size(), 8u);
    // An exact comparison works because sixteenths have an exact float value; the ninth step is
    // not due until 0.54 s.
    EXPECT_EQ(volume(), 0.5f);
    // The time counts from the start of the test, not from the previous call, so this runs another
    // half second.
    runUntil(1.0);
    const std::vector<float> steps = volumes();
    ASSERT_EQ(steps.size(), 16u);
    EXPECT_EQ(steps.back(), 0.0f);
    const auto lines = logLines("engine");
    // One "Diff" line and sixteen "Volume" lines. Index 1 is therefore the first step, 1 - 1/16 =
    // 0.9375.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[1], "Volume = 0.937500");
    EXPECT_EQ(lines[16], "Volume = 0.000000");
}

TEST_F(VolumeFadeTest, AnUpwardFadeReachesItsTarget) {
    SimpleAudioPlayer::getInstance()->setBackgroundMusicVolume(0.25f);
    Recorder::instance().clear();
    ZarvoAudio::setVolume(layer, 0.25f, 1.0f);
    // 0.25 s holds 4.17 steps, so 4. Each adds (1 - 0.25) / 4 = 0.1875, which makes the first
    // volume 0.4375.
    EXPECT_EQ(ZarvoAudio::totalUpdate, 4);
    frames(60);
    EXPECT_EQ(volumes(), (std::vector<float>{0.4375f, 0.625f, 0.8125f, 1.0f}));
}

// Steps of a third or a seventh do not add up exactly in float; the fade
// still ends at its target and never passes it.
TEST_F(VolumeFadeTest, AFadeEndsAtItsTargetWhateverTheRoundOff) {
    // The durations are multiples of 0.06 s, such as 0.42 s for 7 steps, and the rows go both
    // downward and upward.
    const struct {
        float from, to, duration;
        std::size_t steps;
    } cases[] = {
        {1.0f, 0.0f, 0.18f, 3},  {1.0f, 0.3f, 0.18f, 3}, {1.0f, 0.5f, 0.18f, 3}, {1.0f, 0.0f, 0.42f, 7},
        {1.0f, 0.0f, 0.66f, 11}, {0.8f, 0.1f, 0.42f, 7}, {0.1f, 0.8f, 0.42f, 7}, {0.0f, 1.0f, 0.18f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + " in " + std::to_string(c.steps));
        SimpleAudioPlayer::getInstance()->setBackgroundMusicVolume(c.from);
        Recorder::instance().clear();
        ZarvoAudio::setVolume(layer, c.duration, c.to);
        frames(60);
        const std::vector<float> steps = volumes();
        ASSERT_EQ(steps.size(), c.steps);
        float before = c.from;
        for (float now : steps) {
            // Each step must move strictly towards the target without passing it, so the
            // comparisons turn round with the direction of the fade.
            if (c.to < c.from) {
                EXPECT_LT(now, before);
                EXPECT_GE(now, c.to);
            } else {
                EXPECT_GT(now, before);
                EXPECT_LE(now, c.to);
            }
            before = now;
        }
        // A tiny tolerance, as the sum of rounded steps may miss the target in its last digits; an
        // overshoot is already ruled out above.
        EXPECT_NEAR(steps.back(), c.to, 1e-6);
    }
}

TEST_F(VolumeFadeTest, StoppingTheLayersActionsEndsTheFadeWhereItStands) {
    ZarvoAudio::setVolume(layer, 1.0f, 0.0f);
    runUntil(0.5);
    ASSERT_EQ(volume(), 0.5f);
    // The volume stays at the value reached: stopping the action neither jumps to the target nor
    // goes back to the start.
    layer->stopAllActions();
    frames(60);
    EXPECT_EQ(volume(), 0.5f);
    EXPECT_EQ(volumes().size(), 8u);
}

TEST_F(VolumeFadeTest, RemovingTheLayerEndsTheFade) {
    ZarvoAudio::setVolume(layer, 1.0f, 0.0f);
    // Steps fall due at 0.06, 0.12, 0.18 and 0.24 s, which makes the four volumes expected at the
    // end.
    runUntil(0.25);
    const float reached = volume();
    layer->removeFromParent();
    // The scene no longer holds the layer, so the pointer is cleared to keep later code from using
    // it.
    layer = nullptr;
    frames(60);
    EXPECT_EQ(volume(), reached);
    EXPECT_EQ(volumes().size(), 4u);
}

TEST_F(VolumeFadeTest, NoLayerNoFade) {
    // Without a layer there is nothing to run the action on, so the call changes no volume, not
    // even in one jump to the target.
    ZarvoAudio::setVolume(nullptr, 1.0f, 0.0f);
    frames(60);
    EXPECT_TRUE(volumes().empty());
    EXPECT_EQ(volume(), 1.0f);
}

}  // namespace
