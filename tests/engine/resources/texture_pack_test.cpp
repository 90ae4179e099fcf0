/*
 * Feeds property list text to parseTexturePack and checks the frames that come out, or the log
 * lines when nothing does. Format 2 input comes from the packPlist helper, while format 3 is
 * written out by hand because its keys differ. The malformed cases are made by editing one good
 * pack, so a case differs from readable input in a single place.
 */
#include "engine/resources/texture_pack.h"

#include <gtest/gtest.h>

#include "engine/resources/resource_fixture.h"

using namespace engine;
using testing_support::packPlist;

namespace {

class TexturePackTest : public testing_support::ResourceTest {};

TEST_F(TexturePackTest, ReadsFormatTwo) {
    // The first frame gives no original size and is expected to get its own, 90 by 92. The second
    // is rotated and was trimmed from 64 by 48 to 60 by 40.
    const std::string text = packPlist({{"ButtonHome.png", 2, 4, 90, 92}, {"SceneRead01/Background.jpg", 100, 0, 60, 40, true, 64, 48}},
                                       "MeviKarsolan-0.png");
    const auto pack = parseTexturePack(text, "test");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->format, 2);
    EXPECT_EQ(pack->textureFileName, "MeviKarsolan-0.png");
    ASSERT_EQ(pack->frames.size(), 2u);
    EXPECT_EQ(pack->frames[0].name, "ButtonHome.png");
    EXPECT_EQ(pack->frames[0].rect, Rect(2, 4, 90, 92));
    EXPECT_FALSE(pack->frames[0].rotated);
    EXPECT_EQ(pack->frames[0].originalSize, Size(90, 92));
    EXPECT_EQ(pack->frames[1].name, "SceneRead01/Background.jpg");
    EXPECT_TRUE(pack->frames[1].rotated);
    EXPECT_EQ(pack->frames[1].originalSize, Size(64, 48));
}

TEST_F(TexturePackTest, ReadsFormatThreeWithAliases) {
    const std::string text =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
        "<key>frames</key><dict>"
        "<key>Star.png</key><dict>"
        "<key>aliases</key><array><string>StarCopy.png</string></array>"
        "<key>spriteOffset</key><string>{1.5,-2}</string>"
        "<key>spriteSize</key><string>{30,20}</string>"
        "<key>spriteSourceSize</key><string>{34,26}</string>"
        "<key>textureRect</key><string>{{10,12},{30,20}}</string>"
        "<key>textureRotated</key><true/>"
        "</dict></dict>"
        "<key>metadata</key><dict><key>format</key><integer>3</integer>"
        "<key>textureFileName</key><string>pack.png</string></dict>"
        "</dict></plist>";
    const auto pack = parseTexturePack(text, "test");
    ASSERT_TRUE(pack);
    // One entry in the file becomes two frames, since an alias is a full frame with the same
    // rectangle, offset and sizes under another name.
    ASSERT_EQ(pack->frames.size(), 2u);
    for (const TexturePackFrame& frame : pack->frames) {
        EXPECT_EQ(frame.rect, Rect(10, 12, 30, 20));
        EXPECT_TRUE(frame.rotated);
        EXPECT_EQ(frame.offset, Vec2(1.5f, -2.0f));
        // This is spriteSourceSize, the size before trimming, and not the 30 by 20 of spriteSize.
        EXPECT_EQ(frame.originalSize, Size(34, 26));
    }
    // The aliases of an entry come before the entry itself.
    EXPECT_EQ(pack->frames[0].name, "StarCopy.png");
    EXPECT_EQ(pack->frames[1].name, "Star.png");
}

TEST_F(TexturePackTest, SpacesInsideBracesAreFine) {
    std::string text = packPlist({{"A.png", 0, 0, 10, 10}}, "p.png");
    // Must match the text packPlist writes, character for character: if it is not found, replace
    // gets npos and throws.
    const std::string from = "{{0,0},{10,10}}";
    text.replace(text.find(from), from.size(), "{ {0, 0}, {10 , 10} }");
    const auto pack = parseTexturePack(text, "test");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->frames[0].rect, Rect(0, 0, 10, 10));
}

TEST_F(TexturePackTest, MalformedPacksGiveNothingAndSayWhy) {
    // B.png is the frame broken in most cases below. A.png before it stays readable, so these
    // cases also show that one bad frame discards the whole pack and that the message names the
    // right frame.
    const std::string good = packPlist({{"A.png", 0, 0, 10, 10}, {"B.png", 10, 0, 5, 5}}, "p.png");
    // Works on a copy, so good stays whole for the next case. Only the first match is replaced,
    // which for the "rotated" case is the one in A.png. The plain auto return type makes the
    // result a copy; a reference would point into the local string.
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    };
    const Case cases[] = {
        {"empty", "", "not a property list"},
        {"cut short", good.substr(0, good.size() / 2), "not a property list"},
        {"not a plist", "<html><body/></html>", "no <plist><dict>"},
        {"no format", edited("<key>format</key><integer>2</integer>", ""), "no metadata format"},
        {"format 0", edited("<integer>2</integer>", "<integer>0</integer>"), "format 0 is not supported"},
        {"format 4", edited("<integer>2</integer>", "<integer>4</integer>"), "format 4 is not supported"},
        {"no frames", edited("<key>frames</key>", "<key>framez</key>"), "no \"frames\""},
        {"bad rect", edited("{{10,0},{5,5}}", "{{10,0},{5}}"), "frame \"B.png\" has no valid \"frame\""},
        {"text in number", edited("{{10,0},{5,5}}", "{{10,0},{5,five}}"), "frame \"B.png\""},
        {"negative size", edited("{{10,0},{5,5}}", "{{10,0},{-5,5}}"), "frame \"B.png\""},
        {"no source size", edited("<key>sourceSize</key><string>{5,5}</string>", ""), "\"sourceSize\""},
        {"bad rotated", edited("<key>rotated</key><false/>", "<key>rotated</key><string>no</string>"),
         "\"rotated\""},
        {"trailing junk", edited("{{10,0},{5,5}}", "{{10,0},{5,5}}x"), "frame \"B.png\""},
        {"infinite", edited("{{10,0},{5,5}}", "{{10,0},{5,1e999}}"), "frame \"B.png\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case, so the counts of one below belong to this case alone.
        Recorder::instance().clear();
        EXPECT_FALSE(parseTexturePack(c.text, "tpack/Broken.plist"));
        EXPECT_EQ(logLinesWith("\"tpack/Broken.plist\" not loaded"), 1u);
        EXPECT_EQ(logLinesWith(c.logged), 1u);
    }
}

}  // namespace
