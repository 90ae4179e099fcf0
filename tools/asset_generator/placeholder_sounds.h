// What the placeholder sounds say and which of them are music, read from
// assets/placeholder_sounds.json (beside the manifest, kept in step with the
// story pages by a test):
//
//   { "voice": "id",
//     "lines": [ {"clip": "sfx/vid01a", "seconds": 5.1, "text": "Pada zaman dahulu ..."}, ... ],
//     "music": [ "sfx/Shared/BS01", ... ] }
//
// A line is a voice clip's text and the seconds the page gives it before the
// next clip starts. The rule that matters: the table is accepted only as a
// whole (every clip a safe name, listed once, with text and positive
// seconds); otherwise loading fails naming the first bad entry.
#pragma once

#include <string>
#include <vector>

#include "tools/asset_generator/sound_clip.h"

namespace assets {

struct NarrationLine {
    std::string clip;  // a sound name of the manifest, without ".ogg"
    double seconds = 0.0;
    std::string text;
};

struct PlaceholderSoundTable {
    std::string voice;  // the speech synthesiser's voice
    std::vector<NarrationLine> lines;
    std::vector<std::string> music;

    const NarrationLine* findLine(const std::string& clip) const;
    bool isMusic(const std::string& name) const;
};

bool parsePlaceholderSoundTable(const std::string& json, PlaceholderSoundTable& table, std::string& error);
bool loadPlaceholderSoundTable(const std::string& path, PlaceholderSoundTable& table, std::string& error);

// Speaks a line with espeak-ng (run directly, the text on its standard input,
// never through a shell) at the words a minute given.
bool speakLine(const std::string& espeak, const std::string& voice, const std::string& text, int wordsPerMinute,
               SoundClip& clip, std::string& error);

// Speaks a line so that it ends within its seconds: at the synthesiser's
// usual pace when it fits, else faster (up to a pace a child still follows).
bool narrateLine(const std::string& espeak, const std::string& voice, const NarrationLine& line, SoundClip& clip,
                 std::string& error);

}  // namespace assets
