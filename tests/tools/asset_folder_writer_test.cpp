/*
 * Writes small asset folders from an in-memory manifest and reads them back from disk, the plist
 * through readTexturePack and the atlas through libpng. The fixture gives each test a freshly
 * parsed manifest and a temporary path that does not exist yet, so a test that expects a refusal
 * can check that the writer created nothing. Tests change the manifest or the folder before
 * calling the writer, and recognise a failure by a part of its error message.
 */
#include "tools/asset_generator/asset_folder_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tools/asset_generator/placeholder_picture.h"
#include "tools/texture_pack_reading.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// The names cover different risks: a frame in a subfolder, characters that are special in XML (&
// and '), a one-pixel frame, and files in nested folders. The font is listed only to show that
// none gets written.
const char* const kSmallManifest = R"({
  "packs": [
    { "name": "Small", "frames": [
      { "name": "Folder/Big.jpg",  "size": [64, 48] },
      { "name": "A&B's.png",      "size": [20, 10] },
      { "name": "Tiny.png",        "size": [1, 1] }
    ] }
  ],
  "pictures": [ { "name": "internal/Deep/Button.png", "size": [30, 20] } ],
  "sounds": [ "sfx/touch", "sfx/Shared/BS01" ],
  "fonts": [ "fonts/Dimbo.ttf" ]
})";

// Decoded RGBA pixels of a PNG written by the generator.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    // Rows are packed without padding, four bytes a pixel. In a picture 64 wide, pixel (4, 2)
    // starts at byte (2 * 64 + 4) * 4 = 528. There is no bounds check, so callers stay within
    // width and height.
    const unsigned char* at(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

bool decodePng(const std::string& path, Decoded& decoded) {
    // libpng's simplified reader needs a zeroed struct with the version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return false;
    }
    // Asking for RGBA here makes libpng convert whatever the file holds. It must come before
    // PNG_IMAGE_SIZE, which computes the buffer size from this format.
    image.format = PNG_FORMAT_RGBA;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, as at() expects.
    return png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr) != 0;
}

class AssetFolderWriter : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep programs running at the same time out of each other's
        // folders. The path is only cleared, not created.
        folder_ = fs::temp_directory_path() /
                  ("asset_folder_writer_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        std::string error;
        ASSERT_TRUE(parseAssetManifest(kSmallManifest, manifest_, error)) << error;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // For tests that need only success or the error text; the report is dropped.
    bool write(std::string& error) {
        GenerationReport report;
        return writeAssetFolder(manifest_, folder_.string(), AssetFolderSettings{}, report, error);
    }

    fs::path folder_;
    AssetManifest manifest_;
};

TEST_F(AssetFolderWriter, WritesPackPicturesAndSounds) {
    GenerationReport report;
    std::string error;
    ASSERT_TRUE(writeAssetFolder(manifest_, folder_.string(), AssetFolderSettings{}, report, error)) << error;
    ASSERT_EQ(report.packs.size(), 1u);
    EXPECT_EQ(report.packs[0].frameCount, 3);
    EXPECT_EQ(report.pictureCount, 1);
    EXPECT_EQ(report.soundCount, 2);
    EXPECT_GT(report.bytesWritten, 0);

    testing::ReadTexturePack pack;
    ASSERT_TRUE(testing::readTexturePack((folder_ / "tpack/Small.plist").string(), pack, error)) << error;
    // Frames come back in manifest order, and "A&B's.png" must survive being written to XML and
    // read again unchanged.
    const std::vector<std::string> order = {"Folder/Big.jpg", "A&B's.png", "Tiny.png"};
    EXPECT_EQ(pack.frameOrder, order);
    EXPECT_EQ(pack.frames["A&B's.png"].sourceWidth, 20);
    EXPECT_EQ(pack.width, report.packs[0].atlasWidth);
    EXPECT_EQ(pack.height, report.packs[0].atlasHeight);

    EXPECT_TRUE(fs::is_regular_file(folder_ / "internal/Deep/Button.png"));
    EXPECT_TRUE(fs::is_regular_file(folder_ / "sfx/Shared/BS01.ogg"));
    EXPECT_FALSE(fs::exists(folder_ / "fonts"));
}

TEST_F(AssetFolderWriter, FramesAreDrawnOpaqueAndTheGapsStayClear) {
    std::string error;
    ASSERT_TRUE(write(error)) << error;
    testing::ReadTexturePack pack;
    ASSERT_TRUE(testing::readTexturePack((folder_ / "tpack/Small.plist").string(), pack, error)) << error;
    Decoded atlas;
    ASSERT_TRUE(decodePng((folder_ / "tpack/Small.png").string(), atlas));
    ASSERT_EQ(atlas.width, pack.width);

    // Every pixel inside a frame must be opaque, and the opaque total of the atlas must equal the
    // frame total, so no opaque pixel can lie in a gap. Overlapping frames would be counted twice
    // here and break the equality too. At the manifest's sizes the total is 64 * 48 + 20 * 10 + 1
    // = 3273.
    int framePixels = 0;
    for (const auto& [name, frame] : pack.frames) {
        for (int y = frame.y; y < frame.y + frame.height; ++y) {
            for (int x = frame.x; x < frame.x + frame.width; ++x) {
                EXPECT_EQ(atlas.at(x, y)[3], 255) << name << " at " << x << "," << y;
                ++framePixels;
            }
        }
    }
    int opaquePixels = 0;
    for (int y = 0; y < atlas.height; ++y) {
        for (int x = 0; x < atlas.width; ++x) {
            opaquePixels += atlas.at(x, y)[3] == 255 ? 1 : 0;
        }
    }
    EXPECT_EQ(opaquePixels, framePixels);

    // The big frame shows its name's colour away from the border and label.
    const testing::ReadFrame& big = pack.frames["Folder/Big.jpg"];
    const Rgba colour = placeholderColour("Folder/Big.jpg");
    const unsigned char* inside = atlas.at(big.x + 4, big.y + 4);
    EXPECT_EQ(inside[0], colour.r);
    EXPECT_EQ(inside[1], colour.g);
    EXPECT_EQ(inside[2], colour.b);
}

TEST_F(AssetFolderWriter, RefusesAFolderItDoesNotOwn) {
    // A folder that already holds a foreign file must be refused, with that file kept and no
    // marker added.
    fs::create_directories(folder_ / "tpack");
    std::ofstream(folder_ / "tpack/Real.plist") << "real pack";
    std::string error;
    EXPECT_FALSE(write(error));
    EXPECT_NE(error.find("not a generated asset folder"), std::string::npos) << error;
    EXPECT_TRUE(fs::exists(folder_ / "tpack/Real.plist"));
    EXPECT_FALSE(fs::exists(folder_ / kGeneratedFolderMarker));
}

TEST_F(AssetFolderWriter, RegeneratingDropsNamesNoLongerListed) {
    std::string error;
    ASSERT_TRUE(write(error)) << error;
    // This drops "sfx/Shared/BS01", the last sound, and then the only plain picture, so the second
    // run has to remove the whole "internal" folder and not just the file in it.
    manifest_.sounds.pop_back();
    manifest_.pictures.clear();
    ASSERT_TRUE(write(error)) << error;
    EXPECT_TRUE(fs::exists(folder_ / "sfx/touch.ogg"));
    EXPECT_FALSE(fs::exists(folder_ / "sfx/Shared/BS01.ogg"));
    EXPECT_FALSE(fs::exists(folder_ / "internal"));
}

TEST_F(AssetFolderWriter, PackTooLargeForTheAtlasIsReported) {
    GenerationReport report;
    std::string error;
    // "Folder/Big.jpg" is 64 x 48, so no arrangement fits it under a cap of 32.
    EXPECT_FALSE(writeAssetFolder(manifest_, folder_.string(), AssetFolderSettings{32, 2}, report, error));
    EXPECT_NE(error.find("\"Small\""), std::string::npos) << error;
}

TEST_F(AssetFolderWriter, AFontThatCannotBeReadIsReportedAndWritesNothing) {
    GenerationReport report;
    std::string error;
    AssetFolderSettings settings;
    settings.labelFont = (folder_.parent_path() / "no-such-font.ttf").string();
    EXPECT_FALSE(writeAssetFolder(manifest_, folder_.string(), settings, report, error));
    EXPECT_NE(error.find("no-such-font.ttf"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(folder_));
}

TEST_F(AssetFolderWriter, UnsafeNamesInAHandMadeManifestWriteNothing) {
    // Pushing the name in after parsing bypasses the parser's checks, so the writer has to refuse
    // it by itself. From folder_, "sfx/../../" climbs to the parent, where the sound would land as
    // the ".ogg" file in `outside`.
    const std::string escapee = folder_.filename().string() + "_outside";
    const fs::path outside = folder_.parent_path() / (escapee + ".ogg");
    manifest_.sounds.push_back("sfx/../../" + escapee);
    std::string error;
    EXPECT_FALSE(write(error));
    EXPECT_NE(error.find("not a safe relative path"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(folder_));
    EXPECT_FALSE(fs::exists(outside));
}

}  // namespace
}  // namespace assets
