/*
 * Checks how sprite frames enter and leave the frame cache pack by pack, and how their pictures
 * live in the texture cache beside it. Each test writes small packs into its own temporary asset
 * root, adds them by the path of their list, and then looks frames up by name. Distinct sizes show
 * which pack or picture a result came from, and equal pointers show that nothing was read twice.
 * Recorded log lines and events stand as evidence for misses, replacements, loads and unloads. A
 * frame or texture that must outlast its removal is held in a RefPtr.
 */
#include "engine/resources/sprite_frame_cache.h"

#include <gtest/gtest.h>

#include "engine/resources/resource_fixture.h"
#include "engine/resources/texture_cache.h"

using namespace engine;

namespace {

class SpriteFrameCacheTest : public testing_support::ResourceTest {
protected:
    // Asks for the instance on each call, so no pointer is kept across the fixture's reset of the
    // services.
    SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, AddsEveryFrameOfAPackWithItsPicture) {
    writePack("SceneSplash", {{"SceneSplash/Logo.png", 0, 0, 40, 30}, {"SceneSplash/LoadingBar.png", 0, 30, 50, 8}});
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("tpack/SceneSplash.plist", "tpack/SceneSplash.png"));
    EXPECT_TRUE(cache()->isPackLoaded("tpack/SceneSplash.plist"));
    SpriteFrame* logo = cache()->getSpriteFrameByName("SceneSplash/Logo.png");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getOriginalSize(), Size(40, 30));
    EXPECT_EQ(logo->getRect(), Rect(0, 0, 40, 30));
    ASSERT_NE(logo->getTexture(), nullptr);
    // The size of the PNG itself; the list's metadata says 256 x 256.
    EXPECT_EQ(logo->getTexture()->getContentSize(), Size(64, 64));
    // Both frames must point at one shared texture, not at two copies of the picture.
    EXPECT_EQ(cache()->getSpriteFrameByName("SceneSplash/LoadingBar.png")->getTexture(), logo->getTexture());
}

TEST_F(SpriteFrameCacheTest, PictureFromMetadataWhenNotGiven) {
    writePng("tpack/real.png", 32, 16);
    writeAsset("tpack/Other.plist", testing_support::packPlist({{"X.png", 0, 0, 8, 8}}, "real.png"));
    // With no picture given, the name "real.png" is taken from the metadata and found in the
    // list's own folder. It differs from the list's name, so a guess from "Other.plist" would not
    // find it.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("tpack/Other.plist"));
    EXPECT_EQ(cache()->getSpriteFrameByName("X.png")->getTexture()->getContentSize(), Size(32, 16));
}

TEST_F(SpriteFrameCacheTest, AMissOfANameLogsOneLineNamingIt) {
    EXPECT_EQ(cache()->getSpriteFrameByName("ButonHome.png"), nullptr);
    EXPECT_EQ(logLinesWith("ButonHome.png"), 1u);
    EXPECT_FALSE(cache()->hasSpriteFrame("ButonHome.png"));
    // Still one line in total, the one from getSpriteFrameByName above.
    EXPECT_EQ(logLinesWith("ButonHome.png"), 1u) << "the quiet look-up logs nothing";
}

TEST_F(SpriteFrameCacheTest, RemovingAPackRemovesItsFramesOnly) {
    writePack("SceneSplash", {{"Logo.png", 0, 0, 40, 30}, {"Shared.png", 0, 30, 10, 10}});
    writePack("MeviKarsolan-0", {{"ButtonHome.png", 0, 0, 20, 20}});
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("tpack/SceneSplash.plist", "tpack/SceneSplash.png"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("tpack/MeviKarsolan-0.plist", "tpack/MeviKarsolan-0.png"));
    EXPECT_EQ(cache()->getSpriteFrameCount(), 3u);

    cache()->removeSpriteFramesFromFile("tpack/SceneSplash.plist");
    EXPECT_FALSE(cache()->isPackLoaded("tpack/SceneSplash.plist"));
    EXPECT_EQ(cache()->getSpriteFrameByName("Logo.png"), nullptr);
    EXPECT_NE(cache()->getSpriteFrameByName("ButtonHome.png"), nullptr);
    // Removing again, or a pack never added, is harmless.
    cache()->removeSpriteFramesFromFile("tpack/SceneSplash.plist");
    cache()->removeSpriteFramesFromFile("tpack/Never.plist");
    // The one left is ButtonHome.png: three frames less the two of SceneSplash, with the two extra
    // removals taking nothing.
    EXPECT_EQ(cache()->getSpriteFrameCount(), 1u);
}

TEST_F(SpriteFrameCacheTest, AFrameReplacedByALaterPackSurvivesTheFirstPacksRemoval) {
    writePack("A", {{"Same.png", 0, 0, 10, 10}});
    writePack("B", {{"Same.png", 0, 0, 20, 20}});
    cache()->addSpriteFramesWithFile("tpack/A.plist", "tpack/A.png");
    cache()->addSpriteFramesWithFile("tpack/B.plist", "tpack/B.png");
    EXPECT_EQ(logLinesWith("replaces"), 1u);
    // The name was listed by pack A too, but its frame now belongs to pack B, so removing by name
    // alone would take the wrong one. The size 20 x 20 below proves that B's frame is the one
    // left.
    cache()->removeSpriteFramesFromFile("tpack/A.plist");
    ASSERT_NE(cache()->getSpriteFrameByName("Same.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("Same.png")->getOriginalSize(), Size(20, 20));
}

TEST_F(SpriteFrameCacheTest, AFrameStillHeldStaysValidAfterItsPackAndPictureGo) {
    writePack("SceneSplash", {{"Logo.png", 4, 2, 40, 30}});
    cache()->addSpriteFramesWithFile("tpack/SceneSplash.plist", "tpack/SceneSplash.png");
    // The reference has to be taken before the removal, as after it the cache no longer gives the
    // frame out.
    RefPtr<SpriteFrame> held(cache()->getSpriteFrameByName("Logo.png"));
    cache()->removeSpriteFramesFromFile("tpack/SceneSplash.plist");
    // The pack and its picture sit in separate caches and are dropped by separate calls.
    TextureCache::getInstance()->removeTextureForKey("tpack/SceneSplash.png");
    // Releases what the pool still holds, so from here the frame lives by the test's reference and
    // the texture by the frame's.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
    EXPECT_EQ(held->getRect(), Rect(4, 2, 40, 30));
    ASSERT_NE(held->getTexture(), nullptr);
    EXPECT_EQ(held->getTexture()->getContentSize(), Size(64, 64));
}

TEST_F(SpriteFrameCacheTest, BrokenPacksAddNoFrames) {
    // A list with a broken frame, a list whose picture is missing, a missing list.
    writePng("tpack/Broken.png", 8, 8);
    std::string text = testing_support::packPlist({{"Good.png", 0, 0, 4, 4}, {"Bad.png", 0, 0, 4, 4}}, "Broken.png");
    const std::string badRect = "<key>frame</key><string>{{0,0},{4,4}}</string>";
    // Both frames have the same rectangle text, and rfind picks the last, which is Bad.png's. If
    // packPlist wrote rectangles differently, nothing would be found and replace would throw.
    text.replace(text.rfind(badRect), badRect.size(), "<key>frame</key><string>{{0,0},{4,x}}</string>");
    writeAsset("tpack/Broken.plist", text);
    writeAsset("tpack/NoPicture.plist", testing_support::packPlist({{"Lonely.png", 0, 0, 4, 4}}, "NoPicture.png"));

    EXPECT_FALSE(cache()->addSpriteFramesWithFile("tpack/Broken.plist", "tpack/Broken.png"));
    EXPECT_FALSE(cache()->addSpriteFramesWithFile("tpack/NoPicture.plist", "tpack/NoPicture.png"));
    EXPECT_FALSE(cache()->addSpriteFramesWithFile("tpack/Nothing.plist", "tpack/Nothing.png"));
    // Adding is all or nothing: Good.png comes before the broken frame in the list and must not
    // stay behind either.
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
    EXPECT_FALSE(cache()->isPackLoaded("tpack/Broken.plist"));
    EXPECT_EQ(logLinesWith("\"tpack/Nothing.plist\" not found"), 1u);
    EXPECT_EQ(logLinesWith("\"tpack/NoPicture.png\""), 2u) << "texture cache and frame cache each say it";
}

TEST_F(SpriteFrameCacheTest, AddingAPackTwiceChangesNothing) {
    writePack("P", {{"One.png", 0, 0, 4, 4}});
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("tpack/P.plist", "tpack/P.png"));
    SpriteFrame* first = cache()->getSpriteFrameByName("One.png");
    // The "./" spells the same path another way, and the cache must see it as the pack it already
    // has. The call still returns true, and the frame pointer stays the same, so pointers handed
    // out earlier remain current.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("tpack/./P.plist", "tpack/P.png"));
    EXPECT_EQ(cache()->getSpriteFrameByName("One.png"), first);
    EXPECT_EQ(logLinesWith("replaces"), 0u);
}

TEST_F(SpriteFrameCacheTest, LoadsAndRemovalsAreRecordedOncePerPack) {
    writePack("Menu", {{"A.png", 0, 0, 8, 8}, {"B.png", 8, 0, 8, 8}});
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("tpack/Menu.plist", "tpack/Menu.png"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("tpack/Menu.plist", "tpack/Menu.png"));
    cache()->removeSpriteFramesFromFile("tpack/Menu.plist");
    cache()->removeSpriteFramesFromFile("tpack/Menu.plist");
    const auto events = Recorder::instance().events("texture_pack");
    // Four calls give two events: the second add and the second removal change nothing and so
    // record nothing.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].str("op"), "load");
    EXPECT_EQ(events[0].str("name"), "tpack/Menu.plist");
    EXPECT_EQ(events[0].integer("frames"), 2);
    EXPECT_EQ(events[1].str("op"), "unload");
    EXPECT_EQ(events[1].str("name"), "tpack/Menu.plist");
}

TEST_F(SpriteFrameCacheTest, TextureCacheReadsSizesFromPngAndJpegHeaders) {
    writePng("internal/ButtonClose.png", 70, 71);
    writeJpeg("native_data/Offline.jpg", 33, 17);
    // Has a picture's name but plain text inside, so the content must be what decides.
    writeAsset("internal/fake.png", "PNG? no");
    TextureCache* textures = TextureCache::getInstance();
    Texture2D* png = textures->addImage("internal/ButtonClose.png");
    Texture2D* jpeg = textures->addImage("native_data/Offline.jpg");
    ASSERT_NE(png, nullptr);
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(png->getContentSize(), Size(70, 71));
    EXPECT_EQ(png->getPixelsWide(), 70);
    // Width and height differ in both pictures, so swapping them while reading a header would
    // show.
    EXPECT_EQ(jpeg->getContentSize(), Size(33, 17));
    EXPECT_EQ(textures->addImage("internal/ButtonClose.png"), png) << "read once";
    EXPECT_EQ(textures->addImage("internal/fake.png"), nullptr);
    EXPECT_EQ(textures->addImage("internal/none.png"), nullptr);
    // The file that is no picture and the file that is missing both give null, with one log line
    // each.
    EXPECT_EQ(logLinesWith("internal/fake.png"), 1u);
    EXPECT_EQ(logLinesWith("internal/none.png"), 1u);
}

TEST_F(SpriteFrameCacheTest, EvictingOnePictureReadsItAgainNextTime) {
    writePng("internal/a.png", 10, 10);
    writePng("internal/b.png", 12, 12);
    TextureCache* textures = TextureCache::getInstance();
    // Held for two reasons: the texture must survive its eviction, and while it lives its address
    // cannot be reused, which keeps the pointer comparison below meaningful.
    RefPtr<Texture2D> a(textures->addImage("internal/a.png"));
    textures->addImage("internal/b.png");
    // Evicts by the texture itself, not by its key, and must leave b.png in place.
    textures->removeTexture(a.get());
    EXPECT_EQ(textures->getTextureForKey("internal/a.png"), nullptr);
    EXPECT_NE(textures->getTextureForKey("internal/b.png"), nullptr);
    // The picture changed on disk meanwhile: the new read sees it.
    writePng("internal/a.png", 20, 20);
    Texture2D* again = textures->addImage("internal/a.png");
    EXPECT_NE(again, a.get());
    // The new size proves that the file was read again and not answered from memory.
    EXPECT_EQ(again->getContentSize(), Size(20, 20));
    EXPECT_EQ(a->getContentSize(), Size(10, 10)) << "the old texture lives while held";
}

}  // namespace
