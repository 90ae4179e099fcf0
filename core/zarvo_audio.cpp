/*
 * Builds and checks the file name in soundFileName before the shared player gets it, so a refused
 * name never reaches the player. The two switches live in the settings store and are read again at
 * each start that depends on them. A volume fade runs through the static fields: setVolume fills
 * them and starts a repeated action on the layer, and fadeStep reads them at each repeat and hands
 * the new volume to the player.
 */
#include "core/zarvo_audio.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/simple_audio_player.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/platform/settings_store.h"
#include "engine/scene/node.h"

namespace {

const char* const kEffectKey = "EFFECT";
const char* const kMusicKey = "MUSIC";
const char* const kMainTheme = "sfx/theme";
const char* const kGameTheme = "sfx/gameplay";
constexpr double kFadeStepSeconds = 0.06;
// A name with its extension must fit the audio player's fixed name buffer.
constexpr std::size_t kNameBufferSize = 1024;

// The file name the audio player gets: the name as given plus ".ogg".
// A name too long for the buffer is refused rather than cut to another file's name.
bool soundFileName(const char* name, std::string& fileName) {
    fileName = std::string(name ? name : "") + ".ogg";
    // The size already includes the extension and must leave one byte for a closing zero: 1019
    // characters plus 4 make 1023 and pass, 1020 plus 4 make 1024 and are refused.
    if (fileName.size() >= kNameBufferSize) {
        engine::androidLog(engine::LogPriority::Error, "ZarvoAudio", "sound name too long (%zu characters), not played",
                           fileName.size());
        return false;
    }
    return true;
}

engine::SimpleAudioPlayer* player() { return engine::SimpleAudioPlayer::getInstance(); }
engine::SettingsStore* settings() { return engine::SettingsStore::getInstance(); }

void startGameMusic(const std::string& name) {
    std::string fileName;
    if (!soundFileName(name.c_str(), fileName)) return;
    player()->playBackgroundMusic(fileName, true);
}

// One repeat of the fade set up by setVolume. difPerUpdate carries no sign, so the direction comes
// from comparing the target with the current volume each time; once the two are equal, neither
// branch moves it.
void fadeStep() {
    if (ZarvoAudio::targetVolume < ZarvoAudio::volumeNow) ZarvoAudio::volumeNow -= ZarvoAudio::difPerUpdate;
    // A downward step that passed the target is taken back here.
    if (ZarvoAudio::targetVolume > ZarvoAudio::volumeNow) ZarvoAudio::volumeNow += ZarvoAudio::difPerUpdate;
    // Keeps the volume in 0 to 1 when the target lies outside: from 0.5 toward 1.5 in 10 steps of
    // 0.1, it reaches 1 at about the fifth step and stays there.
    if (ZarvoAudio::volumeNow < 0.0f) ZarvoAudio::volumeNow = 0.0f;
    if (ZarvoAudio::volumeNow > 1.0f) ZarvoAudio::volumeNow = 1.0f;
    player()->setBackgroundMusicVolume(ZarvoAudio::volumeNow);
    engine::log("Volume = %f", static_cast<double>(player()->getBackgroundMusicVolume()));
}

}  // namespace

// One set of fade values for the whole app: a new setVolume overwrites them, so steps still
// running from an earlier fade follow the new target and the new share.
float ZarvoAudio::targetVolume = 1.0f;
float ZarvoAudio::volumeNow = 1.0f;
float ZarvoAudio::difPerUpdate = 0.0f;
int ZarvoAudio::totalUpdate = 0;

bool ZarvoAudio::isEffectEnabled() { return settings()->getBoolForKey(kEffectKey, true); }
// Only stores the switch. Effects already playing go on until they end or are stopped; the next
// playEffect reads the new value.
void ZarvoAudio::setEffectEnabled(bool on) { settings()->setBoolForKey(kEffectKey, on); }
bool ZarvoAudio::isMusicEnabled() { return settings()->getBoolForKey(kMusicKey, true); }
void ZarvoAudio::setMusicEnabled(bool on) { settings()->setBoolForKey(kMusicKey, on); }

int ZarvoAudio::playEffect(const char* name, bool loop) {
    std::string fileName;
    // The name is checked before the switch, so one that is too long is logged even with effects
    // off, and also gives -1.
    if (!soundFileName(name, fileName)) return -1;
    if (!isEffectEnabled()) return -1;
    return player()->playEffect(fileName, loop, 1.0f, 0.0f, 1.0f);
}

void ZarvoAudio::stop(int id) { player()->stopEffect(id); }
void ZarvoAudio::stopAllEffects() { player()->stopAllEffects(); }

// Preloading and unloading ignore the effect switch, so a sound loaded while it was on can still
// be unloaded after it is turned off.
void ZarvoAudio::preloadEffect(const char* name) {
    std::string fileName;
    if (soundFileName(name, fileName)) player()->preloadEffect(fileName);
}

void ZarvoAudio::unloadEffect(const char* name) {
    std::string fileName;
    if (soundFileName(name, fileName)) player()->unloadEffect(fileName);
}

void ZarvoAudio::pauseAllEffects() { player()->pauseAllEffects(); }
void ZarvoAudio::resumeAllEffects() { player()->resumeAllEffects(); }

void ZarvoAudio::playBackgroundMusic(const char* name, bool loop) {
    std::string fileName;
    if (soundFileName(name, fileName)) player()->playBackgroundMusic(fileName, loop);
}

void ZarvoAudio::stopBackgroundMusic() { player()->stopBackgroundMusic(); }
bool ZarvoAudio::isBackgroundMusicPlaying() { return player()->isBackgroundMusicPlaying(); }
void ZarvoAudio::pauseBackgroundMusic() { player()->pauseBackgroundMusic(); }
void ZarvoAudio::resumeBackgroundMusic() { player()->resumeBackgroundMusic(); }

void ZarvoAudio::playMainTheme() {
    if (isBackgroundMusicPlaying()) return;
    if (isMusicEnabled()) playBackgroundMusic(kMainTheme, true);
}

void ZarvoAudio::playGameTheme() {
    // Returning before the stop means that, with the switch off, music already playing is left
    // alone.
    if (!isMusicEnabled()) return;
    if (isBackgroundMusicPlaying()) stopBackgroundMusic();
    startGameMusic(kGameTheme);
}

void ZarvoAudio::playGameTheme(int number) {
    if (!isMusicEnabled()) return;
    if (isBackgroundMusicPlaying()) stopBackgroundMusic();
    // The number follows the name directly: 3 gives "sfx/gameplay3", then ".ogg".
    startGameMusic(std::string(kGameTheme) + std::to_string(number));
}

void ZarvoAudio::playGameTheme(int lower, int upper) {
    if (!isMusicEnabled()) return;
    if (isBackgroundMusicPlaying()) stopBackgroundMusic();
    startGameMusic(std::string(kGameTheme) + std::to_string(engine::randomInt(lower, upper)));
}

void ZarvoAudio::setVolume(engine::Node* layer, float duration, float target) {
    if (!layer) return;
    targetVolume = target;
    // The fraction is cut off, so the fade may end a little early: 1 s gives 16 steps, or 0.96 s,
    // and going from 1 to 0.2 then moves 0.05 a step. A duration under one step would give 0,
    // which the next line raises to 1 to keep the division below valid.
    totalUpdate = static_cast<int>(duration / kFadeStepSeconds);
    if (totalUpdate <= 0) totalUpdate = 1;
    // Starting from the player's own volume rather than the last fade's value avoids a jump when
    // that fade was cut short.
    volumeNow = player()->getBackgroundMusicVolume();
    difPerUpdate = std::fabs(volumeNow - targetVolume) / static_cast<float>(totalUpdate);
    engine::log("Diff = %f", static_cast<double>(difPerUpdate));
    layer->runAction(engine::Repeat::create(
        engine::Sequence::create({engine::DelayTime::create(kFadeStepSeconds), engine::CallFunc::create(fadeStep)}),
        static_cast<unsigned int>(totalUpdate)));
}
