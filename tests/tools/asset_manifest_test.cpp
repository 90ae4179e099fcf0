/*
 * Checks the asset manifest in two ways: the repository's own manifest against names and sizes
 * written out here, and the parser against small broken manifests held as strings. The repository
 * tests share one copy, loaded on first use and only read afterwards. The broken ones each get a
 * manifest of their own and are matched by a part of the error message. The last test covers the
 * path rule by itself.
 */
#include "tools/asset_generator/asset_manifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace assets {
namespace {

// Loaded once, by whichever test calls first, so a load failure is reported in that test alone.
// EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a value.
const AssetManifest& repositoryManifest() {
    static const AssetManifest manifest = [] {
        AssetManifest loaded;
        std::string error;
        EXPECT_TRUE(loadAssetManifest(MEVI_ASSET_MANIFEST, loaded, error)) << error;
        return loaded;
    }();
    return manifest;
}

TEST(AssetManifest, RepositoryManifestHasTheNinePacks) {
    std::vector<std::string> names;
    for (const auto& pack : repositoryManifest().packs) {
        names.push_back(pack.name);
    }
    // Comparing whole vectors also fixes the order of the packs and rules out extra ones.
    const std::vector<std::string> expected = {"SceneSplash",    "MeviKarsolan-0", "MeviKarsolan-1",
                                               "MeviKarsolan-2", "MeviKarsolan-3", "MeviKarsolan-4",
                                               "MeviKarsolan-5", "MeviKarsolan-6", "MeviKarsolan-7"};
    EXPECT_EQ(names, expected);
}

TEST(AssetManifest, RepositoryManifestNamesEveryPictureOnce) {
    // One set serves all packs and the plain pictures, so a name used both as a frame and as a
    // plain picture counts as a duplicate. insert().second is false when the name was already
    // there.
    std::set<std::string> seen;
    const AssetManifest& manifest = repositoryManifest();
    for (const auto& pack : manifest.packs) {
        for (const auto& frame : pack.frames) {
            EXPECT_TRUE(seen.insert(frame.name).second) << frame.name;
        }
    }
    for (const auto& picture : manifest.pictures) {
        EXPECT_TRUE(seen.insert(picture.name).second) << picture.name;
    }
    // Sounds are compared among themselves only; a repeated one makes the set smaller than the
    // list.
    std::set<std::string> sounds(manifest.sounds.begin(), manifest.sounds.end());
    EXPECT_EQ(sounds.size(), manifest.sounds.size());
}

struct NamedPicture {
    const char* name;
    const char* pack;  // empty for a plain picture
    int width;
    int height;
};

TEST(AssetManifest, RepositoryManifestHoldsPicturesTheScreensName) {
    // A sample from the packs and the plain folders, not the full list. Names are matched letter
    // for letter, so odd spellings such as "Backgound2" must stay as they are.
    const NamedPicture cases[] = {
        {"ButtonHome.png", "MeviKarsolan-0", 90, 90},
        {"PanelStory.png", "MeviKarsolan-0", 920, 130},
        {"BackgroundNotif.jpg", "MeviKarsolan-0", 1024, 768},
        {"PreviewScene9.png", "MeviKarsolan-0", 200, 150},
        {"PersetujuanTeks5.png", "MeviKarsolan-0", 200, 60},
        {"SceneSplash/Splash.jpg", "SceneSplash", 1024, 768},
        {"SceneRead01/Background.jpg", "MeviKarsolan-1", 1024, 768},
        {"SceneRead05/CewekMataSprite_02.png", "MeviKarsolan-3", 110, 120},
        {"SceneRead09/Backgound2.png", "MeviKarsolan-5", 1024, 480},
        {"TamatNenek_02.png", "MeviKarsolan-5", 240, 360},
        {"SceneGame03/LabirinAnakKiri_01.png", "MeviKarsolan-7", 90, 115},
        {"SceneGame04/9.png", "MeviKarsolan-7", 80, 100},
        {"SceneResult/ResultsHasil3.png", "MeviKarsolan-7", 420, 140},
        {"internal/ButtonClose.png", "", 80, 80},
        {"internal/MoreApps/EN_HeaderMore.png", "", 1024, 125},
        {"native_data/Ribbon0.png", "", 1000, 110},
    };
    const AssetManifest& manifest = repositoryManifest();
    for (const NamedPicture& expected : cases) {
        SCOPED_TRACE(expected.name);
        const PictureEntry* picture = manifest.findPicture(expected.name);
        // Stops the test before a null picture is dereferenced.
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width, expected.width);
        EXPECT_EQ(picture->height, expected.height);
        const TexturePackEntry* pack = manifest.findPackOfFrame(expected.name);
        // A plain picture belongs to no pack, so the null result becomes an empty string and
        // matches the empty pack in the table.
        EXPECT_EQ(pack != nullptr ? pack->name : std::string(), expected.pack);
    }
    // The corrected spelling must not be found: only "Backgound2.png" is listed, and a lookup does
    // no fuzzy matching.
    EXPECT_EQ(manifest.findPicture("SceneRead09/Background2.png"), nullptr);
}

TEST(AssetManifest, RepositoryManifestJpgFramesAreFullScreenBackgrounds) {
    for (const auto& pack : repositoryManifest().packs) {
        for (const auto& frame : pack.frames) {
            // The length test comes first because size() - 4 is unsigned and would wrap round for
            // a shorter name.
            if (frame.name.size() > 4 && frame.name.compare(frame.name.size() - 4, 4, ".jpg") == 0) {
                EXPECT_EQ(frame.width, 1024) << frame.name;
                EXPECT_EQ(frame.height, 768) << frame.name;
            }
        }
    }
}

TEST(AssetManifest, RepositoryManifestListsSoundsAndFonts) {
    const AssetManifest& manifest = repositoryManifest();
    const std::set<std::string> sounds(manifest.sounds.begin(), manifest.sounds.end());
    // Sounds are listed without their file extension; in "sfx/jalan.mp3" the ".mp3" is part of the
    // name. Only these samples are looked up, while the font list below must match in full and in
    // order.
    for (const char* sound : {"sfx/touch", "sfx/theme", "sfx/gameplay", "sfx/vid03badd", "sfx/vid09d",
                              "sfx/Shared/BS07", "sfx/true4", "sfx/result3", "sfx/jalan.mp3"}) {
        EXPECT_EQ(sounds.count(sound), 1u) << sound;
    }
    const std::vector<std::string> fonts = {"fonts/ARLRDBD.ttf", "fonts/Dimbo.ttf", "fonts/GOTHICB.ttf"};
    EXPECT_EQ(manifest.fonts, fonts);
}

// One broken manifest: `what` labels the case in a failure, and `messagePart` must occur somewhere
// in the error text, mostly the offending name or the rule it breaks.
struct BadManifest {
    const char* what;
    const char* json;
    const char* messagePart;
};

TEST(AssetManifest, RejectsABadManifestNamingTheEntry) {
    // Each case is meant to break a single rule, so that its message can be told from the others.
    // In the raw strings "a\\b" is JSON for one backslash. Sizes fail at both ends, with a side of
    // 0 and with one of 5000. A picture name must be unique across packs, not just within one.
    const BadManifest cases[] = {
        {"not JSON", "{\"packs\": [", "not valid JSON"},
        {"no packs", "{\"pictures\": []}", "\"packs\" array"},
        {"frame leaves the folder",
         R"({"packs": [{"name": "P", "frames": [{"name": "../x.png", "size": [1, 1]}]}]})", "../x.png"},
        {"absolute frame name",
         R"({"packs": [{"name": "P", "frames": [{"name": "/x.png", "size": [1, 1]}]}]})", "/x.png"},
        {"backslash", R"({"packs": [{"name": "P", "frames": [{"name": "a\\b.png", "size": [1, 1]}]}]})",
         "safe relative path"},
        {"no picture extension",
         R"({"packs": [{"name": "P", "frames": [{"name": "x.txt", "size": [1, 1]}]}]})", "x.txt"},
        {"zero size", R"({"packs": [{"name": "P", "frames": [{"name": "x.png", "size": [0, 5]}]}]})",
         "width and height"},
        {"huge size", R"({"packs": [{"name": "P", "frames": [{"name": "x.png", "size": [5000, 5]}]}]})",
         "width and height"},
        {"size not two numbers",
         R"({"packs": [{"name": "P", "frames": [{"name": "x.png", "size": [5]}]}]})", "\"size\""},
        {"pack name with a folder",
         R"({"packs": [{"name": "a/P", "frames": [{"name": "x.png", "size": [1, 1]}]}]})", "a/P"},
        {"empty pack", R"({"packs": [{"name": "P", "frames": []}]})", "at least one frame"},
        {"pack twice",
         R"({"packs": [{"name": "P", "frames": [{"name": "x.png", "size": [1, 1]}]},
                       {"name": "P", "frames": [{"name": "y.png", "size": [1, 1]}]}]})",
         "pack listed twice"},
        {"frame in two packs",
         R"({"packs": [{"name": "P", "frames": [{"name": "x.png", "size": [1, 1]}]},
                       {"name": "Q", "frames": [{"name": "x.png", "size": [1, 1]}]}]})",
         "\"x.png\": picture listed twice"},
        {"plain picture outside its folders",
         R"({"packs": [], "pictures": [{"name": "gfx/x.png", "size": [1, 1]}]})", "internal/ or native_data/"},
        {"plain picture twice",
         R"({"packs": [], "pictures": [{"name": "internal/x.png", "size": [1, 1]},
                                       {"name": "internal/x.png", "size": [1, 1]}]})",
         "picture listed twice"},
        {"sound outside sfx", R"({"packs": [], "sounds": ["music/theme"]})", "music/theme"},
        {"sound twice", R"({"packs": [], "sounds": ["sfx/touch", "sfx/touch"]})", "listed twice"},
        {"sound leaves its folder", R"({"packs": [], "sounds": ["sfx/../../etc/passwd"]})", "sfx/../../etc/passwd"},
    };
    for (const BadManifest& bad : cases) {
        SCOPED_TRACE(bad.what);
        AssetManifest manifest;
        // Something is left in the manifest beforehand to show that a failed parse empties it, so
        // a caller never sees old entries mixed with a failure.
        manifest.sounds.push_back("left over");
        std::string error;
        EXPECT_FALSE(parseAssetManifest(bad.json, manifest, error));
        EXPECT_NE(error.find(bad.messagePart), std::string::npos) << error;
        EXPECT_TRUE(manifest.packs.empty() && manifest.pictures.empty() && manifest.sounds.empty());
    }
}

TEST(AssetManifest, MissingFileIsReportedByPath) {
    AssetManifest manifest;
    std::string error;
    // The message has to carry the path, since the caller may have nothing else to show.
    EXPECT_FALSE(loadAssetManifest("/nonexistent/manifest.json", manifest, error));
    EXPECT_NE(error.find("/nonexistent/manifest.json"), std::string::npos);
}

TEST(AssetManifest, SafeRelativePaths) {
    // A path is judged part by part between slashes. "a//b" and "a/" fail for an empty part, "./a"
    // and "a/../b" for a dot part, while "..a/b.." passes because its dots only belong to longer
    // names. Backslash, colon and line break are refused wherever these cases have them.
    const std::pair<const char*, bool> cases[] = {
        {"ButtonHome.png", true},
        {"SceneRead01/Background.jpg", true},
        {"internal/MoreApps/ID_HeaderMore.png", true},
        {"sfx/jalan.mp3", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"a/../b", false},
        {"./a", false},
        {"a//b", false},
        {"a/", false},
        {"a\\b", false},
        {"C:x", false},
        {"a\nb", false},
        {"..a/b..", true},
    };
    for (const auto& [path, safe] : cases) {
        EXPECT_EQ(isSafeRelativePath(path), safe) << '"' << path << '"';
    }
}

}  // namespace
}  // namespace assets
