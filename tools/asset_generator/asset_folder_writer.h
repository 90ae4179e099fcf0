// Writes a placeholder asset folder from the manifest, laid out as the app's
// packaged files:
//
//   tpack/<pack>.plist, tpack/<pack>.png   every pack, frames at full size
//   internal/..., native_data/...          every plain picture, as PNG
//   sfx/<name>.ogg                         every sound, as an empty file
//
// Fonts are not written: the engine measures with a packaged free font when
// the app's font is absent.
//
// The rule that matters: the generator only ever writes into a folder it owns.
// A folder that does not exist or is empty is claimed by writing the marker
// file ".mevi-generated-assets" first; a non-empty folder without the marker
// (a real asset folder, say) is refused and left untouched. In an owned folder
// the four generated subfolders are replaced as a whole, so names dropped from
// the manifest do not linger.
#pragma once

#include <string>
#include <vector>

#include "tools/asset_generator/asset_manifest.h"
#include "tools/asset_generator/label_font.h"

namespace assets {

constexpr const char* kGeneratedFolderMarker = ".mevi-generated-assets";

struct PackReport {
    std::string name;
    int frameCount = 0;
    int atlasWidth = 0;
    int atlasHeight = 0;
};

struct GenerationReport {
    std::vector<PackReport> packs;
    int pictureCount = 0;
    int soundCount = 0;
    long long bytesWritten = 0;
};

struct AssetFolderSettings {
    int maxAtlasSide = 4096;
    int frameGap = 2;
    std::string labelFont = kDefaultLabelFont;  // the letters of the placeholders' names
};

// Claims a folder for a generator's files: one that does not exist or is
// empty gets the marker file; one that has it is ours already; any other is
// refused, with the reason in `error`, and left untouched.
bool claimGeneratedFolder(const std::string& folder, const char* marker, const std::string& what,
                          std::string& error);

bool writeAssetFolder(const AssetManifest& manifest, const std::string& folder, const AssetFolderSettings& settings,
                      GenerationReport& report, std::string& error);

}  // namespace assets
