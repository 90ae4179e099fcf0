/*
 * Turns a parsed manifest into a folder of placeholder files: packed atlases with their frame
 * lists, plain pictures and empty sound files. writeAssetFolder drives the run: it checks names,
 * loads the font, claims and clears the folder, then writes packs, pictures and sounds in that
 * order. The helpers add to one shared GenerationReport, and the first failure ends the run with
 * its reason in `error`. Because the marker is written before the content, a folder left half
 * filled by a failed run is accepted and cleared by the next one.
 */
#include "tools/asset_generator/asset_folder_writer.h"

#include <filesystem>
#include <fstream>

#include "tools/asset_generator/placeholder_picture.h"
#include "tools/asset_generator/png_file.h"
#include "tools/asset_generator/rgba_image.h"
#include "tools/asset_generator/atlas_packer.h"
#include "tools/asset_generator/texture_pack_plist.h"

namespace assets {

namespace fs = std::filesystem;

namespace {

const char* const kGeneratedSubfolders[] = {"tpack", "internal", "native_data", "sfx"};

// Binary mode writes the text byte for byte, so the size added to the report matches the file. The
// parent folder must exist already; it is not created here.
bool writeTextFile(const fs::path& path, const std::string& text, GenerationReport& report, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the buffer, so the test below also catches errors that show up only then,
    // such as a full disk.
    file.close();
    if (!file) {
        error = path.string() + ": cannot write";
        return false;
    }
    report.bytesWritten += static_cast<long long>(text.size());
    return true;
}

bool ensureParentFolder(const fs::path& path, std::string& error) {
    std::error_code code;
    fs::create_directories(path.parent_path(), code);
    if (code) {
        error = path.parent_path().string() + ": cannot create folder: " + code.message();
        return false;
    }
    return true;
}

bool writePicture(const fs::path& path, const RgbaImage& image, GenerationReport& report, std::string& error) {
    if (!ensureParentFolder(path, error) || !writePngFile(path.string(), image, error)) {
        return false;
    }
    std::error_code code;
    // The encoded size is known only from the file itself. A failed size query counts as 0 bytes
    // and does not fail the run, since the picture is already written.
    const auto size = fs::file_size(path, code);
    report.bytesWritten += code ? 0 : static_cast<long long>(size);
    return true;
}

// Claims `folder` for generated files, or refuses a folder that is not ours;
// in an owned folder the generated subfolders are cleared.
bool claimFolder(const fs::path& folder, std::string& error) {
    if (!claimGeneratedFolder(folder.string(), kGeneratedFolderMarker, "asset", error)) {
        return false;
    }
    std::error_code code;
    for (const char* subfolder : kGeneratedSubfolders) {
        // remove_all reports no error for a folder that is not there, so a freshly claimed folder
        // passes through. The marker lies beside these subfolders and survives.
        fs::remove_all(folder / subfolder, code);
        if (code) {
            error = (folder / subfolder).string() + ": cannot clear: " + code.message();
            return false;
        }
    }
    return true;
}

// Sizes, placements and list entries are matched by index, so the loops must keep the order of
// pack.frames. A pack with a single 100 x 50 frame gives an atlas of 100 x 50 with the frame at 0,
// 0, as no gap is kept along the edges.
bool writeTexturePack(const TexturePackEntry& pack, const fs::path& folder, const AssetFolderSettings& settings,
                      LabelFont& font, GenerationReport& report, std::string& error) {
    std::vector<FrameSize> sizes;
    sizes.reserve(pack.frames.size());
    for (const PictureEntry& frame : pack.frames) {
        sizes.push_back(FrameSize{frame.width, frame.height});
    }
    AtlasLayout layout;
    if (!packFrames(sizes, AtlasPackerSettings{settings.maxAtlasSide, settings.frameGap}, layout)) {
        error = "pack \"" + pack.name + "\": its frames do not fit an atlas of " +
                std::to_string(settings.maxAtlasSide) + " x " + std::to_string(settings.maxAtlasSide) +
                "; move frames to another pack";
        return false;
    }

    RgbaImage atlas(layout.width, layout.height);
    std::vector<PlistFrame> plistFrames;
    plistFrames.reserve(pack.frames.size());
    for (std::size_t i = 0; i < pack.frames.size(); ++i) {
        const PictureEntry& frame = pack.frames[i];
        const FramePlacement& place = layout.placements[i];
        drawPlaceholder(atlas, PixelRect{place.x, place.y, frame.width, frame.height}, frame.name, font);
        plistFrames.push_back(PlistFrame{frame.name, place.x, place.y, frame.width, frame.height});
    }

    const std::string pictureName = pack.name + ".png";
    const fs::path tpack = folder / "tpack";
    // The picture goes first because writePicture creates the tpack folder, which writeTextFile
    // relies on.
    if (!writePicture(tpack / pictureName, atlas, report, error) ||
        !writeTextFile(tpack / (pack.name + ".plist"),
                       texturePackPlist(plistFrames, pictureName, layout.width, layout.height), report, error)) {
        return false;
    }
    report.packs.push_back(PackReport{pack.name, static_cast<int>(pack.frames.size()), layout.width, layout.height});
    return true;
}

// Names become paths under the folder; none may lead out of it.
bool checkNames(const AssetManifest& manifest, std::string& error) {
    auto refuse = [&error](const std::string& name) {
        error = "\"" + name + "\": not a safe relative path";
        return false;
    };
    // A pack name may not contain a slash, since its two files go straight into tpack. Frame names
    // are not checked here: they end up in labels and in the frame list, not in paths.
    for (const TexturePackEntry& pack : manifest.packs) {
        if (!isSafeRelativePath(pack.name) || pack.name.find('/') != std::string::npos) {
            return refuse(pack.name);
        }
    }
    for (const PictureEntry& picture : manifest.pictures) {
        if (!isSafeRelativePath(picture.name)) {
            return refuse(picture.name);
        }
    }
    for (const std::string& sound : manifest.sounds) {
        if (!isSafeRelativePath(sound)) {
            return refuse(sound);
        }
    }
    return true;
}

}  // namespace

bool claimGeneratedFolder(const std::string& folderPath, const char* marker, const std::string& what,
                          std::string& error) {
    const fs::path folder(folderPath);
    std::error_code code;
    const bool exists = fs::exists(folder, code);
    if (exists && !fs::is_directory(folder, code)) {
        error = folder.string() + ": exists and is not a folder";
        return false;
    }
    // A missing folder skips this test and is created below. A folder with the marker passes
    // whatever else it holds; one without it passes only when empty, so a single stray file is
    // enough for a refusal.
    if (exists && !fs::exists(folder / marker, code) && !fs::is_empty(folder, code)) {
        error = folder.string() + ": not a generated " + what + " folder (no " + marker + "); refusing to write into it";
        return false;
    }
    fs::create_directories(folder, code);
    if (code) {
        error = folder.string() + ": cannot create folder: " + code.message();
        return false;
    }
    // An existing marker is rewritten too, so a folder that cannot be written to fails here,
    // before claimFolder starts deleting.
    std::ofstream file(folder / marker, std::ios::trunc);
    file << "Placeholder " << what << "s written by asset_generator from assets/manifest.json; safe to delete.\n";
    file.close();
    if (!file) {
        error = (folder / marker).string() + ": cannot write";
        return false;
    }
    return true;
}

bool writeAssetFolder(const AssetManifest& manifest, const std::string& folderPath,
                      const AssetFolderSettings& settings, GenerationReport& report, std::string& error) {
    report = GenerationReport{};
    const fs::path folder(folderPath);
    // The font is loaded before the folder is claimed: a failure leaves the folder as it was.
    LabelFont font;
    if (!checkNames(manifest, error) || !font.load(settings.labelFont, error) || !claimFolder(folder, error)) {
        return false;
    }
    for (const TexturePackEntry& pack : manifest.packs) {
        if (!writeTexturePack(pack, folder, settings, font, report, error)) {
            return false;
        }
    }
    for (const PictureEntry& picture : manifest.pictures) {
        RgbaImage image(picture.width, picture.height);
        drawPlaceholder(image, PixelRect{0, 0, picture.width, picture.height}, picture.name, font);
        if (!writePicture(folder / picture.name, image, report, error)) {
            return false;
        }
        ++report.pictureCount;
    }
    // The headless audio player only asks whether a sound file exists.
    for (const std::string& sound : manifest.sounds) {
        // The manifest names carry no extension: "sfx/touch" becomes sfx/touch.ogg. The empty text
        // adds 0 to bytesWritten, so sounds show up in soundCount alone.
        const fs::path path = folder / (sound + ".ogg");
        if (!ensureParentFolder(path, error) || !writeTextFile(path, std::string(), report, error)) {
            return false;
        }
        ++report.soundCount;
    }
    return true;
}

}  // namespace assets
