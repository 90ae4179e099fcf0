// asset_generator: writes the placeholder asset folder that tests and the
// player use when no real asset folder is given.
//
//   asset_generator --manifest assets/manifest.json --out build/assets
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/asset_generator/asset_folder_writer.h"
#include "tools/asset_generator/asset_manifest.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: asset_generator --manifest <manifest.json> --out <folder> [--max-atlas-side <n>] "
                         "[--font <label font file>]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string manifestPath;
    std::string outputFolder;
    assets::AssetFolderSettings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (i + 1 >= argc) {
            return usage();
        }
        const std::string value = argv[++i];
        if (argument == "--manifest") {
            manifestPath = value;
        } else if (argument == "--out") {
            outputFolder = value;
        } else if (argument == "--font") {
            settings.labelFont = value;
        } else if (argument == "--max-atlas-side") {
            settings.maxAtlasSide = std::atoi(value.c_str());
        } else {
            return usage();
        }
    }
    if (manifestPath.empty() || outputFolder.empty() || settings.maxAtlasSide <= 0) {
        return usage();
    }

    const auto start = std::chrono::steady_clock::now();
    assets::AssetManifest manifest;
    std::string error;
    if (!assets::loadAssetManifest(manifestPath, manifest, error)) {
        std::fprintf(stderr, "asset_generator: %s\n", error.c_str());
        return 1;
    }
    assets::GenerationReport report;
    if (!assets::writeAssetFolder(manifest, outputFolder, settings, report, error)) {
        std::fprintf(stderr, "asset_generator: %s\n", error.c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    int frameCount = 0;
    for (const auto& pack : report.packs) {
        std::printf("  tpack/%-16s %3d frames, atlas %d x %d\n", pack.name.c_str(), pack.frameCount, pack.atlasWidth,
                    pack.atlasHeight);
        frameCount += pack.frameCount;
    }
    std::printf("asset_generator: %zu packs (%d frames), %d pictures, %d sounds, %.1f MB in %.2f s -> %s\n",
                report.packs.size(), frameCount, report.pictureCount, report.soundCount,
                static_cast<double>(report.bytesWritten) / (1024.0 * 1024.0), seconds, outputFolder.c_str());
    return 0;
}
