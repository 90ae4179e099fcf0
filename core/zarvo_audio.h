// ZarvoAudio: the app's only way to sound, over the engine's simple audio
// player. Every name is given without extension; ".ogg" is appended. Effects
// play only while the stored "EFFECT" switch is on; the main theme and the
// game music start only while "MUSIC" is on. Main thread only.
#pragma once

namespace engine {
class Node;
}

class ZarvoAudio {
public:
    ZarvoAudio() = delete;

    static bool isEffectEnabled();
    static void setEffectEnabled(bool on);
    static bool isMusicEnabled();
    static void setMusicEnabled(bool on);

    // The effect's id, or -1 when effects are switched off.
    static int playEffect(const char* name, bool loop);
    static void stop(int id);
    static void stopAllEffects();
    static void preloadEffect(const char* name);
    static void unloadEffect(const char* name);
    static void pauseAllEffects();
    static void resumeAllEffects();

    // Plays whatever the music switch says, replacing any music.
    static void playBackgroundMusic(const char* name, bool loop);
    static void stopBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();

    // "sfx/theme", looping, only when no music plays and the switch is on.
    static void playMainTheme();
    // "sfx/gameplay" (or a numbered one), looping, replacing any music, when the switch is on.
    static void playGameTheme();
    static void playGameTheme(int number);
    static void playGameTheme(int lower, int upper);

    // Fades the music volume to target over duration, in steps of 0.06 s run on
    // the layer (at least one). Each step moves an equal share and stops at the
    // target; stopping the layer's actions ends the fade where it stands.
    static void setVolume(engine::Node* layer, float duration, float target);

    static float targetVolume;
    static float volumeNow;
    static float difPerUpdate;
    static int totalUpdate;
};
