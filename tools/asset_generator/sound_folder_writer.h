// Writes the placeholder sound folder: every sound of the manifest as an
// audible Ogg Vorbis file, for playing the app aloud (the asset folder keeps
// its empty, silent sound files, so tests run the same on every machine).
//
//   sfx/<name>.ogg   a story line spoken by espeak-ng where it is installed
//                    (silent, an empty file, where it is not); music a soft
//                    looping tune; every other sound a short tone of its own
//
// The rules that matter: like the asset folder, the generator writes only
// into a folder it owns (marker ".mevi-generated-sounds"). A sound is made
// again only when what it is made from changed (its kind, text, seconds,
// voice, synthesiser): a stamp per file, kept in ".mevi-sound-stamps",
// written after the files, so a run that failed part way is finished by the
// next. A line the synthesiser fails on is left silent with a warning, not a
// failure: the build goes on, and the next run tries the line again. Files
// of names the manifest no longer lists are removed.
#pragma once

#include <string>
#include <vector>

#include "tools/asset_generator/asset_manifest.h"
#include "tools/asset_generator/placeholder_sounds.h"

namespace assets {

constexpr const char* kGeneratedSoundsMarker = ".mevi-generated-sounds";
constexpr const char* kSoundStampsFile = ".mevi-sound-stamps";

struct SoundFolderSettings {
    std::string espeak;  // the synthesiser's program; empty: story lines stay silent
    int workers = 6;     // sounds made at once
};

struct SoundFolderReport {
    int spoken = 0;
    int tunes = 0;
    int tones = 0;
    int silent = 0;
    int unchanged = 0;  // already made from the same stamp
    int removed = 0;    // of names no longer listed
    // Lines the synthesiser failed on: silent for now, tried again next run.
    std::vector<std::string> warnings;
};

bool writeSoundFolder(const AssetManifest& manifest, const PlaceholderSoundTable& table, const std::string& folder,
                      const SoundFolderSettings& settings, SoundFolderReport& report, std::string& error);

}  // namespace assets
