// asset_generator: writes the placeholder asset folder that tests and the
// player use when no real asset folder is given.
//
//   asset_generator --manifest assets/manifest.json --out build/assets
//   asset_generator --manifest assets/manifest.json --sounds-out build/sounds
//                   --sound-table assets/placeholder_sounds.json [--espeak /usr/bin/espeak-ng]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/asset_generator/asset_folder_writer.h"
#include "tools/asset_generator/asset_manifest.h"
#include "tools/asset_generator/sound_folder_writer.h"

namespace {

// Prints both command forms and hands back the exit status, so main can return its result
// directly. Status 2 marks a rejected command line, 1 a run that failed and 0 success.
int usage() {
    std::fprintf(stderr, "usage: asset_generator --manifest <manifest.json> --out <folder> [--max-atlas-side <n>] "
                         "[--font <label font file>]\n"
                         "       asset_generator --manifest <manifest.json> --sounds-out <folder> --sound-table <table.json> "
                         "[--espeak <program>]\n");
    return 2;
}

// Runs the sounds form once main has loaded the manifest. The caller passes `start`, so the time
// printed also covers reading the manifest.
int writeSounds(const assets::AssetManifest& manifest, const std::string& tablePath, const std::string& folder,
                const assets::SoundFolderSettings& settings, std::chrono::steady_clock::time_point start) {
    assets::PlaceholderSoundTable table;
    std::string error;
    assets::SoundFolderReport report;
    // The short circuit keeps the folder writer from running on a table that did not load, and
    // `error` then holds the message of whichever step failed.
    if (!assets::loadPlaceholderSoundTable(tablePath, table, error) ||
        !assets::writeSoundFolder(manifest, table, folder, settings, report, error)) {
        std::fprintf(stderr, "asset_generator: %s\n", error.c_str());
        return 1;
    }
    // Warnings go to stderr and leave the exit status at 0.
    for (const std::string& warning : report.warnings) std::fprintf(stderr, "asset_generator: warning: %s\n", warning.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("asset_generator: sounds: %d spoken, %d tunes, %d tones, %d silent, %d unchanged, %d removed in %.2f s%s -> %s\n",
                report.spoken, report.tunes, report.tones, report.silent, report.unchanged, report.removed, seconds,
                settings.espeak.empty() ? " (no espeak-ng: story lines silent)" : "", folder.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string manifestPath;
    std::string outputFolder;
    std::string soundsFolder;
    std::string soundTablePath;
    assets::SoundFolderSettings soundSettings;
    assets::AssetFolderSettings settings;
    // Options come in pairs of name and value, in any order, and a repeated option keeps its last
    // value.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // The last argument has no value after it, so a lone option is refused here whether or not
        // its name is known.
        if (i + 1 >= argc) {
            return usage();
        }
        const std::string value = argv[++i];
        if (argument == "--manifest") {
            manifestPath = value;
        } else if (argument == "--out") {
            outputFolder = value;
        } else if (argument == "--sounds-out") {
            soundsFolder = value;
        } else if (argument == "--sound-table") {
            soundTablePath = value;
        } else if (argument == "--espeak") {
            soundSettings.espeak = value;
        } else if (argument == "--font") {
            settings.labelFont = value;
        } else if (argument == "--max-atlas-side") {
            // atoi gives 0 for text that does not start with a number, which the check after the
            // loop refuses; "512px" passes as 512.
            settings.maxAtlasSide = std::atoi(value.c_str());
        } else {
            return usage();
        }
    }
    // A manifest and at least one output folder are required. The sounds folder and the sound
    // table must be given together or not at all, which is what comparing the two empty() results
    // tests.
    if (manifestPath.empty() || (outputFolder.empty() && soundsFolder.empty()) ||
        soundsFolder.empty() != soundTablePath.empty() || settings.maxAtlasSide <= 0) {
        return usage();
    }

    const auto start = std::chrono::steady_clock::now();
    assets::AssetManifest manifest;
    std::string error;
    if (!assets::loadAssetManifest(manifestPath, manifest, error)) {
        std::fprintf(stderr, "asset_generator: %s\n", error.c_str());
        return 1;
    }
    // The sounds form returns from here, so when both folders are given only the sounds are
    // written.
    if (!soundsFolder.empty()) {
        return writeSounds(manifest, soundTablePath, soundsFolder, soundSettings, start);
    }
    assets::GenerationReport report;
    if (!assets::writeAssetFolder(manifest, outputFolder, settings, report, error)) {
        std::fprintf(stderr, "asset_generator: %s\n", error.c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The frame total is summed while the packs are listed, because the closing summary needs it.
    int frameCount = 0;
    for (const auto& pack : report.packs) {
        std::printf("  tpack/%-16s %3d frames, atlas %d x %d\n", pack.name.c_str(), pack.frameCount, pack.atlasWidth,
                    pack.atlasHeight);
        frameCount += pack.frameCount;
    }
    // Bytes are divided by 1024 * 1024, so 1572864 bytes print as 1.5 MB.
    std::printf("asset_generator: %zu packs (%d frames), %d pictures, %d sounds, %.1f MB in %.2f s -> %s\n",
                report.packs.size(), frameCount, report.pictureCount, report.soundCount,
                static_cast<double>(report.bytesWritten) / (1024.0 * 1024.0), seconds, outputFolder.c_str());
    return 0;
}
