/*
 * Checks where a sprite gets its picture and size: a packed frame, a picture file, or nothing
 * until a frame is given. One frame of the pack is trimmed, so its original size and its size in
 * the picture differ and a mix-up of the two shows. The other tests look at what outlasts a
 * change: a frame in use after its pack is unloaded, a sprite's place and look after a second
 * init, and a size set by hand.
 */
#include "engine/scene/sprite.h"

#include <gtest/gtest.h>

#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/sprite_fixture.h"

using namespace engine;

namespace {

class SpriteTest : public testing_support::SceneResourceTest {
protected:
    void SetUp() override {
        SceneResourceTest::SetUp();
        // A trimmed frame: 30 x 20 in the picture, 40 x 32 before trimming.
        writePack("SceneSplash", {{"SceneSplash/Logo.png", 0, 0, 30, 20, false, 40, 32},
                                  {"SceneSplash/LoadingBar.png", 0, 20, 50, 8}});
        ASSERT_TRUE(
            SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tpack/SceneSplash.plist", "tpack/SceneSplash.png"));
    }
};

TEST_F(SpriteTest, AFrameSpriteTakesTheFramesOriginalSize) {
    Sprite* logo = Sprite::createWithSpriteFrameName("SceneSplash/Logo.png");
    ASSERT_NE(logo, nullptr);
    // Layout uses the untrimmed 40 x 32, while the texture rectangle is the 30 x 20 really stored.
    // Taking the trimmed size here would shift things placed by the sprite's edges.
    EXPECT_EQ(logo->getContentSize(), Size(40, 32));
    EXPECT_EQ(logo->getTextureRect(), Rect(0, 0, 30, 20));
    EXPECT_EQ(logo->getSpriteFrame(), SpriteFrameCache::getInstance()->getSpriteFrameByName("SceneSplash/Logo.png"));
    EXPECT_EQ(logo->getAnchorPoint(), Vec2(0.5f, 0.5f));
    Sprite* fromFrame = Sprite::createWithSpriteFrame(logo->getSpriteFrame());
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFrame->getContentSize(), Size(40, 32));
}

TEST_F(SpriteTest, AfterThePackIsUnloadedItsFramesAreMissingButShownOnesStay) {
    Scene* scene = runScene();
    Sprite* shown = Sprite::createWithSpriteFrameName("SceneSplash/Logo.png");
    scene->addChild(shown);
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("tpack/SceneSplash.plist");
    // Lets two frames pass, so whatever is released at the end of a frame is gone before the
    // checks.
    frames(2);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("SceneSplash/Logo.png"), nullptr);
    // The failed create logs one line. The sprite already shown must not add another by looking
    // its frame up again.
    EXPECT_EQ(logLinesWith("no sprite frame named \"SceneSplash/Logo.png\""), 1u);
    EXPECT_EQ(shown->getContentSize(), Size(40, 32));
    // The sprite still has its frame after the cache has dropped the name, so unloading a pack
    // does not blank what is on screen.
    ASSERT_NE(shown->getSpriteFrame(), nullptr);
    EXPECT_EQ(shown->getSpriteFrame()->getRect(), Rect(0, 0, 30, 20));
}

TEST_F(SpriteTest, APlainFileSpriteIsAsBigAsThePicture) {
    writePng("internal/ButtonClose.png", 77, 66);
    Sprite* close = Sprite::create("internal/ButtonClose.png");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getContentSize(), Size(77, 66));
    EXPECT_EQ(close->getTextureRect(), Rect(0, 0, 77, 66));
    // A missing file gives null and one line in the log, so callers have to check the result.
    EXPECT_EQ(Sprite::create("internal/Missing.png"), nullptr);
    EXPECT_EQ(logLinesWith("internal/Missing.png"), 1u);
    // A downloaded picture in the writable folder, by full path.
    std::filesystem::copy_file(assets + "internal/ButtonClose.png", writable + "unit_7_ads.png");
    Sprite* downloaded = Sprite::create(writable + "unit_7_ads.png");
    ASSERT_NE(downloaded, nullptr);
    EXPECT_EQ(downloaded->getContentSize(), Size(77, 66));
}

TEST_F(SpriteTest, AnEmptySpriteIsZeroByZeroUntilGivenAFrame) {
    Sprite* eyes = Sprite::create();
    EXPECT_EQ(eyes->getContentSize(), Size::ZERO);
    EXPECT_EQ(eyes->getSpriteFrame(), nullptr);
    EXPECT_EQ(eyes->getTexture(), nullptr);
    // The name is looked up in the cache, and the sprite takes its size from the frame found.
    eyes->setSpriteFrame("SceneSplash/LoadingBar.png");
    EXPECT_EQ(eyes->getContentSize(), Size(50, 8));
}

TEST_F(SpriteTest, ReInitialisingChangesThePictureAndKeepsThePlace) {
    Node* parent = Node::create();
    Sprite* slot = Sprite::createWithSpriteFrameName("SceneSplash/Logo.png");
    // The order 3, the tag 42 and the settings below all differ from a new node's, so an init that
    // put back defaults would be caught.
    parent->addChild(slot, 3, 42);
    slot->setPosition(100, 200);
    slot->setScale(0.5f);
    slot->setColor(Color3B::GRAY);
    slot->setFlippedX(true);
    ASSERT_TRUE(slot->initWithSpriteFrameName("SceneSplash/LoadingBar.png"));
    EXPECT_EQ(slot->getContentSize(), Size(50, 8));
    EXPECT_EQ(slot->getParent(), parent);
    EXPECT_EQ(slot->getPosition(), Vec2(100, 200));
    EXPECT_EQ(slot->getScale(), 0.5f);
    EXPECT_EQ(slot->getTag(), 42);
    EXPECT_EQ(slot->getLocalZOrder(), 3);
    EXPECT_EQ(slot->getColor(), Color3B::GRAY);
    EXPECT_TRUE(slot->isFlippedX());
    // A name that is not there leaves the sprite as it was.
    EXPECT_FALSE(slot->initWithSpriteFrameName("PersetujuanObject9.png"));
    // Still the size of the loading bar: the failed init neither cleared the picture nor went back
    // to the first one.
    EXPECT_EQ(slot->getContentSize(), Size(50, 8));
}

TEST_F(SpriteTest, ContentSizeCanBeSetByHandUntilTheFrameChanges) {
    Sprite* s = Sprite::createWithSpriteFrameName("SceneSplash/Logo.png");
    s->setContentSize(Size(10, 10));
    EXPECT_EQ(s->getContentSize(), Size(10, 10));
    EXPECT_EQ(s->getBoundingBox().size, Size(10, 10));
    // This is the frame the sprite already has, yet setting it again replaces the 10 x 10 given by
    // hand with the frame's 40 x 32.
    s->setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("SceneSplash/Logo.png"));
    EXPECT_EQ(s->getContentSize(), Size(40, 32));
}

}  // namespace
