// The engine reads the packs and pictures generated from the asset manifest
// as it would read an app team's real ones.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

#include "engine/audio/headless_audio_backend.h"
#include "engine/resources/resource_fixture.h"
#include "engine/scene/sprite.h"

using namespace engine;

namespace {

// Runs against the generated assets folder in place of the temporary one, while the writable
// folder stays the fresh one of the base fixture.
class GeneratedPacksTest : public testing_support::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // Must come after the base SetUp, which points the asset root at its own empty folder.
        FileUtils::getInstance()->setAssetRoot(MEVI_GENERATED_ASSETS_DIR);
        std::ifstream in(MEVI_ASSET_MANIFEST);
        std::ostringstream text;
        text << in.rdbuf();
        manifest.Parse(text.str().c_str());
        ASSERT_FALSE(manifest.HasParseError());
        // HasMember goes first because rapidjson asserts when operator[] is given a missing name.
        // A fatal failure here keeps the test body from running.
        ASSERT_TRUE(manifest.HasMember("packs") && manifest["packs"].IsArray());
    }
    // The manifest writes a size as an array of width, then height.
    static Size sizeOf(const rapidjson::Value& entry) {
        return Size(entry["size"][0].GetFloat(), entry["size"][1].GetFloat());
    }
    static bool loadPack(const std::string& name) {
        return SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tpack/" + name + ".plist",
                                                                        "tpack/" + name + ".png");
    }

    rapidjson::Document manifest;
};

TEST_F(GeneratedPacksTest, EveryFrameMakesASpriteOfItsSize) {
    std::size_t frames = 0;
    for (const auto& pack : manifest["packs"].GetArray()) {
        const std::string packName = pack["name"].GetString();
        ASSERT_TRUE(loadPack(packName)) << packName;
        for (const auto& frame : pack["frames"].GetArray()) {
            const std::string name = frame["name"].GetString();
            Sprite* sprite = Sprite::createWithSpriteFrameName(name);
            ASSERT_NE(sprite, nullptr) << name;
            EXPECT_EQ(sprite->getContentSize(), sizeOf(frame)) << name;
            ++frames;
        }
        // Lets go of what the pack's sprites left in the pool before the next pack is loaded. No
        // sprite pointer is used after this.
        AutoreleasePool::instance().drain();
    }
    // Equal only if no frame name occurs in two packs: a repeated name replaces the earlier frame
    // and would leave the cache with fewer than were counted.
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), frames);
    EXPECT_EQ(logLinesWith("not loaded"), 0u);
}

TEST_F(GeneratedPacksTest, UnloadingTheSplashPackLeavesItsFramesMissing) {
    ASSERT_TRUE(loadPack("SceneSplash"));
    ASSERT_TRUE(loadPack("MeviKarsolan-0"));
    const auto& splash = manifest["packs"][0];
    ASSERT_EQ(std::string(splash["name"].GetString()), "SceneSplash");
    const std::string first = splash["frames"][0]["name"].GetString();
    // The reference keeps this sprite alive through the unloading, so its size can be checked
    // afterwards.
    RefPtr<Sprite> shown(Sprite::createWithSpriteFrameName(first));
    ASSERT_TRUE(shown);

    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("tpack/SceneSplash.plist");
    for (const auto& frame : splash["frames"].GetArray()) {
        EXPECT_EQ(Sprite::createWithSpriteFrameName(frame["name"].GetString()), nullptr);
        // The quotes are part of the search, so a frame name that is the tail of a longer one is
        // not counted for it. Each failed creation must add exactly one line.
        EXPECT_EQ(logLinesWith(std::string("\"") + frame["name"].GetString() + "\""), 1u);
    }
    EXPECT_EQ(shown->getContentSize(), sizeOf(splash["frames"][0]));
    // Relies on the manifest's second pack being the other one loaded above.
    const auto& kept = manifest["packs"][1]["frames"][0];
    EXPECT_NE(Sprite::createWithSpriteFrameName(kept["name"].GetString()), nullptr);
}

TEST_F(GeneratedPacksTest, PlainPicturesAndSoundsAreThere) {
    for (const auto& picture : manifest["pictures"].GetArray()) {
        Sprite* sprite = Sprite::create(picture["name"].GetString());
        ASSERT_NE(sprite, nullptr) << picture["name"].GetString();
        EXPECT_EQ(sprite->getContentSize(), sizeOf(picture)) << picture["name"].GetString();
    }
    HeadlessAudioBackend backend;
    for (const auto& sound : manifest["sounds"].GetArray()) {
        // The manifest names sounds without their extension.
        EXPECT_TRUE(backend.soundExists(std::string(sound.GetString()) + ".ogg")) << sound.GetString();
    }
}

}  // namespace
