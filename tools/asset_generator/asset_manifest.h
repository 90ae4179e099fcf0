// The asset manifest: every picture, sound and font that the app names, read
// from assets/manifest.json. Texture-pack frames belong to a pack
// ("SceneSplash", "MeviKarsolan-0" ... "MeviKarsolan-7"); plain pictures live
// under "internal/" or "native_data/"; sounds are "sfx/..." names without the
// ".ogg" that the audio helper appends. Sizes are in design units (1024 x 768).
//
// The rule that matters: a manifest is accepted only as a whole. Every name
// must be a safe relative path (no "..", no absolute path, no backslash) and
// unique across frames and plain pictures, every size positive; otherwise
// loading fails with one message naming the first offending entry.
#pragma once

#include <string>
#include <vector>

namespace assets {

struct PictureEntry {
    std::string name;
    int width = 0;
    int height = 0;
};

struct TexturePackEntry {
    std::string name;  // "MeviKarsolan-3": written as tpack/MeviKarsolan-3.plist and .png
    std::vector<PictureEntry> frames;
};

struct AssetManifest {
    std::vector<TexturePackEntry> packs;
    std::vector<PictureEntry> pictures;  // plain files, e.g. "internal/ButtonClose.png"
    std::vector<std::string> sounds;     // "sfx/touch"; the file is the name + ".ogg"
    std::vector<std::string> fonts;      // listed only; never fabricated

    // The frame or plain picture of that name, or null.
    const PictureEntry* findPicture(const std::string& name) const;
    // The pack that holds the frame, or null when it is no frame.
    const TexturePackEntry* findPackOfFrame(const std::string& frameName) const;
};

// Parses manifest text. On failure returns false and sets `error`.
bool parseAssetManifest(const std::string& json, AssetManifest& manifest, std::string& error);
bool loadAssetManifest(const std::string& path, AssetManifest& manifest, std::string& error);

// A relative path whose components are neither empty, "." nor "..", made of
// printable characters without '\\' and without characters that file systems
// reject. Such a path, joined to a folder, stays inside that folder.
bool isSafeRelativePath(const std::string& path);

}  // namespace assets
