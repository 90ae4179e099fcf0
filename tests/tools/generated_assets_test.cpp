// Checks the asset folder that the build generates from the repository
// manifest: what tests and the player load when no real assets are given.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/asset_generator/asset_folder_writer.h"
#include "tools/asset_generator/asset_manifest.h"
#include "tools/asset_generator/png_file.h"
#include "tools/texture_pack_reading.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// Only reads the folder that the build has already generated, so that folder must exist before
// these tests run. The manifest is static because it is loaded once for the whole suite and then
// shared by its tests.
class GeneratedAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(loadAssetManifest(MEVI_ASSET_MANIFEST, manifest_, error)) << error;
    }
    static std::string path(const std::string& relative) {
        return std::string(MEVI_GENERATED_ASSETS_DIR) + "/" + relative;
    }
    static AssetManifest manifest_;
};

AssetManifest GeneratedAssets::manifest_;

TEST_F(GeneratedAssets, FolderCarriesTheGeneratedMarker) {
    EXPECT_TRUE(fs::is_regular_file(path(kGeneratedFolderMarker)));
}

TEST_F(GeneratedAssets, EveryPackListsEveryManifestFrameWithItsSize) {
    // An empty list would let the loop below pass without checking anything; the picture and sound
    // tests guard against the same.
    ASSERT_FALSE(manifest_.packs.empty());
    for (const TexturePackEntry& pack : manifest_.packs) {
        SCOPED_TRACE(pack.name);
        testing::ReadTexturePack read;
        std::string error;
        ASSERT_TRUE(testing::readTexturePack(path("tpack/" + pack.name + ".plist"), read, error)) << error;
        EXPECT_EQ(read.format, 2);
        EXPECT_EQ(read.textureFileName, pack.name + ".png");
        EXPECT_EQ(read.realTextureFileName, pack.name + ".png");
        int pictureWidth = 0;
        int pictureHeight = 0;
        // The size comes from the picture file itself, so the plist is checked against the real
        // atlas and not only against the manifest.
        ASSERT_TRUE(readPngSize(path("tpack/" + pack.name + ".png"), pictureWidth, pictureHeight));
        EXPECT_EQ(read.width, pictureWidth);
        EXPECT_EQ(read.height, pictureHeight);

        // Equal counts rule out extra frames and keep frameOrder[i] in range below.
        ASSERT_EQ(read.frameOrder.size(), pack.frames.size());
        for (std::size_t i = 0; i < pack.frames.size(); ++i) {
            const PictureEntry& expected = pack.frames[i];
            SCOPED_TRACE(expected.name);
            ASSERT_EQ(read.frameOrder[i], expected.name);
            // Looking up a name that is not there would insert an empty frame, which then fails
            // the size checks.
            const testing::ReadFrame& frame = read.frames[expected.name];
            EXPECT_EQ(frame.sourceWidth, expected.width);
            EXPECT_EQ(frame.sourceHeight, expected.height);
            EXPECT_EQ(frame.width, expected.width);
            EXPECT_EQ(frame.height, expected.height);
            // Frames are stored untrimmed and upright: the colour rectangle starts at 0,0 and
            // covers the full source size, and so the offset is zero. A 90 x 90 button therefore
            // takes exactly 90 x 90 in the atlas.
            EXPECT_EQ(frame.colourX, 0);
            EXPECT_EQ(frame.colourY, 0);
            EXPECT_EQ(frame.colourWidth, expected.width);
            EXPECT_EQ(frame.colourHeight, expected.height);
            EXPECT_EQ(frame.offset, "{0,0}");
            EXPECT_FALSE(frame.rotated);
            // An engine cuts the frame out of the picture: it must lie inside.
            EXPECT_GE(frame.x, 0);
            EXPECT_GE(frame.y, 0);
            EXPECT_LE(frame.x + frame.width, pictureWidth);
            EXPECT_LE(frame.y + frame.height, pictureHeight);
        }
    }
}

TEST_F(GeneratedAssets, PlainPicturesArePngsOfTheirSize) {
    ASSERT_FALSE(manifest_.pictures.empty());
    for (const PictureEntry& picture : manifest_.pictures) {
        int width = 0;
        int height = 0;
        // Plain pictures lie under their manifest name directly in the folder, not under "tpack".
        ASSERT_TRUE(readPngSize(path(picture.name), width, height)) << picture.name;
        EXPECT_EQ(width, picture.width) << picture.name;
        EXPECT_EQ(height, picture.height) << picture.name;
    }
}

TEST_F(GeneratedAssets, EverySoundHasItsOggFile) {
    ASSERT_FALSE(manifest_.sounds.empty());
    for (const std::string& sound : manifest_.sounds) {
        // The extension is appended, never substituted: "sfx/touch" becomes "sfx/touch.ogg".
        EXPECT_TRUE(fs::is_regular_file(path(sound + ".ogg"))) << sound;
    }
    // The walk sound keeps its ".mp3" and gets ".ogg" appended like every sound.
    EXPECT_TRUE(fs::is_regular_file(path("sfx/jalan.mp3.ogg")));
}

TEST_F(GeneratedAssets, FontsAreNotFabricated) {
    for (const std::string& font : manifest_.fonts) {
        EXPECT_FALSE(fs::exists(path(font))) << font;
    }
}

}  // namespace
}  // namespace assets
