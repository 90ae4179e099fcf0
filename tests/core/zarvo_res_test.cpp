/*
 * Checks how ZarvoRes turns picture names into sprites, three-state buttons and particle textures.
 * Its static mode picks the source: 1 asks the sprite frame cache, 0 reads files under gfx/, 2
 * shows one fixed background for sprites, and 3 yields nothing. Frames reach the cache through
 * loadTexturePack, which works in mode 1 alone, so a test loads its pack first and switches the
 * mode afterwards. Mode and caches are shared state, and tests that set no mode rely on starting
 * in 1. Sizes, texture paths and frame pointers tell a test which source a picture came from.
 */
#include "core/zarvo_res.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_folder_fixture.h"
#include "support/frame_miss_watcher.h"
#include "engine/resources/sprite_frame.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"

using namespace engine;

namespace {

// Short names for the engine lookups used below. Frame checks compare SpriteFrame pointers, so
// they ask for the very frame held by the cache and not merely one that looks alike.
class ZarvoResTest : public testing_support::CoreFolderTest {
protected:
    static SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
    static SpriteFrame* frame(const char* name) { return frames()->getSpriteFrameByName(name); }
    // A menu item hands its images back as Node, while frames and textures are read from Sprite. A
    // node of another kind gives null here.
    static Sprite* picture(Node* node) { return dynamic_cast<Sprite*>(node); }
    // The cache knows a pack by its plist path, ZarvoRes by its bare name: "SceneSplash" becomes
    // "tpack/SceneSplash.plist".
    static std::string packList(const std::string& pack) { return "tpack/" + pack + ".plist"; }

    // A 100 x 60 frame, the size the placement table is easiest to read at.
    static void addFrame100x60() {
        // Only the size of the region matters, so it is cut from an image that already exists,
        // without loading a pack.
        Texture2D* texture = TextureCache::getInstance()->addImage("tpack/SceneSplash.png");
        // A failing ASSERT returns from this helper only; the test that called it carries on.
        ASSERT_NE(texture, nullptr);
        frames()->addSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 100, 60)), kFrame100x60);
    }

    static constexpr const char* kFrame100x60 = "Test/Button100x60.png";
};

// --- texture packs ---------------------------------------------------------------------------

TEST_F(ZarvoResTest, EveryPackLoadsItsFramesAndUnloadsThemAgain) {
    const struct {
        const char* pack;
        const char* frame;
        Size size;
    } packs[] = {
        {"SceneSplash", "SceneSplash/Splash.jpg", {1024, 768}},
        {"MeviKarsolan-0", "ButtonHome.png", {90, 90}},
        {"MeviKarsolan-1", "SceneRead01/Background.jpg", {1024, 768}},
        {"MeviKarsolan-2", "SceneRead03/Background.jpg", {1024, 768}},
        {"MeviKarsolan-3", "SceneRead05/Background.jpg", {1024, 768}},
        {"MeviKarsolan-4", "SceneRead07/Background1.jpg", {1024, 768}},
        {"MeviKarsolan-5", "SceneRead09/Background.jpg", {1024, 768}},
        {"MeviKarsolan-6", "SceneGame01/Background.jpg", {1024, 768}},
        {"MeviKarsolan-7", "SceneGame03/LabirinBG.jpg", {1024, 768}},
    };
    for (const auto& p : packs) {
        SCOPED_TRACE(p.pack);
        // Null before the load shows that the sprite found below comes from this pack and was not
        // left by an earlier row.
        EXPECT_EQ(ZarvoRes::createSprite(p.frame), nullptr);
        ZarvoRes::loadTexturePack(p.pack);
        EXPECT_TRUE(frames()->isPackLoaded(packList(p.pack)));
        Sprite* sprite = ZarvoRes::createSprite(p.frame);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), p.size);
        // The path ties the frame to the pack's own image, which a matching size alone could not
        // do: several rows share 1024 x 768.
        EXPECT_EQ(sprite->getTexture()->getPath(), std::string(MEVI_GENERATED_ASSETS_DIR) + "/tpack/" + p.pack + ".png");

        ZarvoRes::unloadTexturePack(p.pack);
        EXPECT_FALSE(frames()->isPackLoaded(packList(p.pack)));
        EXPECT_EQ(ZarvoRes::createSprite(p.frame), nullptr);
    }
    // Looks past the one frame sampled per pack: a frame left behind by any of the nine would keep
    // the count above zero.
    EXPECT_EQ(frames()->getSpriteFrameCount(), 0u);
}

TEST_F(ZarvoResTest, PacksAreLoadedAndUnloadedOnlyInFrameMode) {
    for (int mode : {0, 2, 3, -1}) {
        SCOPED_TRACE(mode);
        ZarvoRes::mode = mode;
        ZarvoRes::loadTexturePack("SceneSplash");
        EXPECT_FALSE(frames()->isPackLoaded(packList("SceneSplash")));

        // The pack is loaded in mode 1 and the other mode is put back before unloading, so that
        // the unload has something it could wrongly remove.
        ZarvoRes::mode = 1;
        ZarvoRes::loadTexturePack("SceneSplash");
        ZarvoRes::mode = mode;
        ZarvoRes::unloadTexturePack("SceneSplash");
        EXPECT_TRUE(frames()->isPackLoaded(packList("SceneSplash")));
        // A real unload in mode 1 clears the pack. Without it the next round would find the pack
        // still loaded at its first check.
        ZarvoRes::mode = 1;
        ZarvoRes::unloadTexturePack("SceneSplash");
    }
}

// --- sprites by mode ---------------------------------------------------------------------------

TEST_F(ZarvoResTest, FileModeReadsPicturesUnderGfx) {
    // The copy takes the name of a packed frame but is 80 x 80 where the packed one is 90 x 90, so
    // the size shows which of the two was read.
    copyAssetToWritable("internal/ButtonClose.png", "gfx/ButtonHome.png");
    ZarvoRes::mode = 0;
    Sprite* sprite = ZarvoRes::createSprite("ButtonHome.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(80, 80));
    EXPECT_EQ(sprite->getTexture()->getPath(), writable + "gfx/ButtonHome.png");
    // No file of this name was copied to gfx/, and a missing file gives null, not an empty sprite.
    EXPECT_EQ(ZarvoRes::createSprite("ButtonNext.png"), nullptr);
}

TEST_F(ZarvoResTest, WritableFolderModeShowsTheOneBackgroundWhateverTheName) {
    ZarvoRes::mode = 2;
    // Asked before the background is copied in: mode 2 still needs its file and gives null without
    // it.
    EXPECT_EQ(ZarvoRes::createSprite("ButtonHome.png"), nullptr);

    copyAssetToWritable("native_data/Ribbon0.png", "SceneRead/BGScene.png");
    // The names range from a packed frame to one that exists nowhere; since mode 2 ignores the
    // name, they must all give the same 1000 x 110 picture.
    for (const char* name : {"ButtonHome.png", "SceneRead01/Background.jpg", "", "no such picture"}) {
        SCOPED_TRACE(name);
        Sprite* sprite = ZarvoRes::createSprite(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(1000, 110));
        EXPECT_EQ(sprite->getTexture()->getPath(), writable + "SceneRead/BGScene.png");
    }
}

TEST_F(ZarvoResTest, OtherModesMakeNoSprite) {
    // With the pack loaded the frame is available, so a null below is due to the mode and not to a
    // missing picture.
    ZarvoRes::loadTexturePack("MeviKarsolan-0");
    for (int mode : {3, 7, -1}) {
        SCOPED_TRACE(mode);
        ZarvoRes::mode = mode;
        EXPECT_EQ(ZarvoRes::createSprite("ButtonHome.png"), nullptr);
    }
}

TEST_F(ZarvoResTest, InitSpriteChangesThePictureAndKeepsTheRest) {
    ZarvoRes::loadTexturePack("MeviKarsolan-0");
    copyAssetToWritable("internal/ButtonClose.png", "gfx/Close.png");
    copyAssetToWritable("native_data/Ribbon0.png", "SceneRead/BGScene.png");
    // The sizes 90, 80 and 1000 x 110 separate the sources. In the last row Close.png does exist
    // under gfx/, so the sprite keeps its 90 x 90 picture because of the mode, not because the
    // file is missing.
    const struct {
        int mode;
        const char* name;
        Size size;
    } cases[] = {
        {1, "ButtonVoice1.png", {90, 90}},
        {0, "Close.png", {80, 80}},
        {2, "whatever", {1000, 110}},
        {3, "Close.png", {90, 90}},  // left as it was
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each row starts from a fresh ButtonHome sprite made in mode 1, whatever mode the
        // previous row left set.
        ZarvoRes::mode = 1;
        Node* parent = Node::create();
        Sprite* sprite = ZarvoRes::createSprite("ButtonHome.png");
        ASSERT_NE(sprite, nullptr);
        parent->addChild(sprite, 4, 7);
        sprite->setPosition(10, 20);
        sprite->setScale(2.0f);

        ZarvoRes::mode = c.mode;
        ZarvoRes::initSprite(sprite, c.name);
        // ButtonHome and ButtonVoice1 are both 90 x 90, so the size check below could not notice a
        // picture that failed to change. The frame pointer does.
        if (c.mode == 1) {
            EXPECT_EQ(sprite->getSpriteFrame(), frame("ButtonVoice1.png"));
        }
        if (c.mode == 3) {
            EXPECT_EQ(sprite->getSpriteFrame(), frame("ButtonHome.png"));
        }
        EXPECT_EQ(sprite->getContentSize(), c.size);
        EXPECT_EQ(sprite->getParent(), parent);
        EXPECT_EQ(sprite->getTag(), 7);
        EXPECT_EQ(sprite->getPosition(), Vec2(10, 20));
        EXPECT_EQ(sprite->getScale(), 2.0f);
    }
}

// --- three-state buttons --------------------------------------------------------------------------

TEST_F(ZarvoResTest, PressedPictureShrinksTowardItsPlacement) {
    addFrame100x60();
    // At scale 0.9 the pressed picture leaves 100 - 90 = 10 free across and 60 - 54 = 6 free
    // upward, and the placement shares that space out. Placement 0 takes half of each, (5, 3), and
    // stays centred; 2 takes it all, (10, 6), and keeps the top right corner; 6 takes none and
    // keeps the bottom left. From 1 to 8 the placements run clockwise from the top edge. The
    // out-of-range values 9 and -1 give the same offset as 8, the top left.
    const struct {
        int placement;
        Vec2 offset;
    } cases[] = {
        {0, {5, 3}},  {1, {5, 6}},  {2, {10, 6}}, {3, {10, 3}}, {4, {10, 0}}, {5, {5, 0}},
        {6, {0, 0}},  {7, {0, 3}},  {8, {0, 6}},  {9, {0, 6}},  {-1, {0, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placement);
        Sprite* plainSprite = ZarvoRes::createSprite(kFrame100x60);
        // The offset is asked for directly first, then read back from the button, so the
        // calculation and its use are checked separately.
        const Vec2 offset = ZarvoRes::getButtonPosition(plainSprite, c.placement);
        EXPECT_FLOAT_EQ(offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(offset.y, c.offset.y);

        // This overload takes no callback, and the button it makes has none.
        MenuItemSprite* button = ZarvoRes::createButton(kFrame100x60, c.placement, 0);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->hasCallback());
        EXPECT_EQ(button->getContentSize(), Size(100, 60));
        Node* normal = button->getNormalImage();
        Node* pressed = button->getSelectedImage();
        Node* disabled = button->getDisabledImage();
        EXPECT_FLOAT_EQ(pressed->getPositionX(), c.offset.x);
        EXPECT_FLOAT_EQ(pressed->getPositionY(), c.offset.y);
        EXPECT_FLOAT_EQ(pressed->getScale(), 0.9f);
        EXPECT_EQ(pressed->getColor(), Color3B::GRAY);
        EXPECT_EQ(disabled->getColor(), Color3B::GRAY);
        EXPECT_EQ(disabled->getScale(), 1.0f);
        EXPECT_EQ(normal->getColor(), Color3B::WHITE);
        EXPECT_EQ(normal->getScale(), 1.0f);
        EXPECT_EQ(normal->getPosition(), Vec2(0, 0));
        // One name serves all three states: they share a frame and differ by tint, scale and
        // position alone.
        for (Node* image : {normal, pressed, disabled}) {
            EXPECT_EQ(picture(image)->getSpriteFrame(), frame(kFrame100x60));
        }
    }
}

TEST_F(ZarvoResTest, ButtonCallbackRunsWhenTheButtonIsActivated) {
    ZarvoRes::loadTexturePack("MeviKarsolan-0");
    Ref* sender = nullptr;
    MenuItemSprite* button = ZarvoRes::createButton("ButtonHome.png", [&](Ref* s) { sender = s; }, 0, 0);
    ASSERT_NE(button, nullptr);
    button->activate();
    // The callback receives the menu item itself, not one of its pictures.
    EXPECT_EQ(sender, button);
    // The one-name maker shrinks the pressed picture, as the two-name one does with pressNormal false.
    EXPECT_FLOAT_EQ(button->getSelectedImage()->getPositionX(), 4.5f);
    EXPECT_EQ(button->getSelectedImage()->getColor(), Color3B::GRAY);
    EXPECT_EQ(button->getDisabledImage()->getColor(), Color3B::GRAY);
}

TEST_F(ZarvoResTest, PlainButtonsReadTheirFilesInFrameModeToo) {
    ASSERT_EQ(ZarvoRes::mode, 1);
    // The last argument chooses the source: 1 opens the name as a file path, bypassing mode, while
    // 0 in mode 1 asks the frame cache. No pack holds this name, so only the file route can
    // succeed.
    MenuItemSprite* button = ZarvoRes::createButton("internal/ButtonClose.png", [](Ref*) {}, 0, 1);
    ASSERT_NE(button, nullptr);
    for (Node* image : {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
        Sprite* sprite = picture(image);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture()->getPath(), std::string(MEVI_GENERATED_ASSETS_DIR) + "/internal/ButtonClose.png");
        EXPECT_EQ(sprite->getContentSize(), Size(80, 80));
    }
    // The picture is 80 wide, so centring it at scale 0.9 moves it by 80 * 0.1 / 2 = 4.
    EXPECT_FLOAT_EQ(button->getSelectedImage()->getPositionX(), 4.0f);
    EXPECT_NE(ZarvoRes::createButton("internal/ButtonClose.png", 6, 1), nullptr);

    // Through the frame cache the same name is no picture (asked for as a frame on purpose).
    Recorder::instance().clear();
    // A missing picture makes the whole button null, with one log line and one recorded frame
    // miss, though three states would have needed it.
    EXPECT_EQ(ZarvoRes::createButton("internal/ButtonClose.png", [](Ref*) {}, 0, 0), nullptr);
    EXPECT_EQ(logLines("ZarvoRes").size(), 1u);
    EXPECT_EQ(testing_support::FrameMissWatcher::instance().takeUnknownFrames(),
              std::vector<std::string>{"internal/ButtonClose.png"});
}

TEST_F(ZarvoResTest, PressNormalGreysAndShrinksTheRestingPicture) {
    ZarvoRes::loadTexturePack("MeviKarsolan-0");
    // pressNormal swaps the looks of the first two states, not their pictures: the resting one
    // becomes grey, 0.9 in scale and offset, the pressed one plain. The disabled picture takes the
    // tint of the pressed one, so it turns white in the second row. The offset is 90 * 0.1 / 2 =
    // 4.5.
    const struct {
        bool pressNormal;
        Color3B normalColor, pressedColor, disabledColor;
        float normalScale, pressedScale;
        Vec2 normalPosition, pressedPosition;
    } cases[] = {
        {false, Color3B::WHITE, Color3B::GRAY, Color3B::GRAY, 1.0f, 0.9f, {0, 0}, {4.5f, 4.5f}},
        {true, Color3B::GRAY, Color3B::WHITE, Color3B::WHITE, 0.9f, 1.0f, {4.5f, 4.5f}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressNormal);
        MenuItemSprite* button =
            ZarvoRes::createButton("ButtonHome.png", "ButtonNext.png", [](Ref*) {}, 0, 0, c.pressNormal);
        ASSERT_NE(button, nullptr);
        Sprite* normal = picture(button->getNormalImage());
        Sprite* pressed = picture(button->getSelectedImage());
        Sprite* disabled = picture(button->getDisabledImage());
        EXPECT_EQ(normal->getSpriteFrame(), frame("ButtonHome.png"));
        EXPECT_EQ(pressed->getSpriteFrame(), frame("ButtonNext.png"));
        // The disabled state reuses the first name, not the pressed picture's.
        EXPECT_EQ(disabled->getSpriteFrame(), frame("ButtonHome.png"));
        EXPECT_EQ(normal->getColor(), c.normalColor);
        EXPECT_EQ(pressed->getColor(), c.pressedColor);
        EXPECT_EQ(disabled->getColor(), c.disabledColor);
        EXPECT_FLOAT_EQ(normal->getScale(), c.normalScale);
        EXPECT_FLOAT_EQ(pressed->getScale(), c.pressedScale);
        EXPECT_FLOAT_EQ(normal->getPositionX(), c.normalPosition.x);
        EXPECT_FLOAT_EQ(normal->getPositionY(), c.normalPosition.y);
        EXPECT_FLOAT_EQ(pressed->getPositionX(), c.pressedPosition.x);
        EXPECT_FLOAT_EQ(pressed->getPositionY(), c.pressedPosition.y);

        // While touched the pressed picture shows instead.
        EXPECT_TRUE(normal->isVisible());
        EXPECT_FALSE(pressed->isVisible());
        button->selected();
        EXPECT_FALSE(normal->isVisible());
        EXPECT_TRUE(pressed->isVisible());
    }
}

TEST_F(ZarvoResTest, InitButtonTakesNewPicturesAndCallbackAndLeavesTheDisabledOneUntinted) {
    ZarvoRes::loadTexturePack("MeviKarsolan-0");
    int firstTaps = 0, secondTaps = 0;
    MenuItemSprite* button = ZarvoRes::createButton("ButtonHome.png", [&](Ref*) { ++firstTaps; }, 0, 0);
    ASSERT_NE(button, nullptr);
    // Confirms that the tint is there beforehand, so that finding white after initButton means
    // something.
    ASSERT_EQ(button->getDisabledImage()->getColor(), Color3B::GRAY);
    Node* parent = Node::create();
    parent->addChild(button);
    button->setPosition(300, 200);
    // A child hung on the old resting picture shows whether initButton replaces the picture or
    // only changes its frame.
    Node* decoration = Node::create();
    button->getNormalImage()->addChild(decoration);
    // Holds the decoration so that it can still be examined once its picture has left the button.
    RefPtr<Node> keptDecoration(decoration);

    ZarvoRes::initButton(button, "ButtonNext.png", [&](Ref*) { ++secondTaps; }, 6, 0);

    Sprite* normal = picture(button->getNormalImage());
    Sprite* pressed = picture(button->getSelectedImage());
    Sprite* disabled = picture(button->getDisabledImage());
    for (Sprite* image : {normal, pressed, disabled}) EXPECT_EQ(image->getSpriteFrame(), frame("ButtonNext.png"));
    EXPECT_EQ(normal->getColor(), Color3B::WHITE);
    EXPECT_EQ(pressed->getColor(), Color3B::GRAY);
    EXPECT_EQ(disabled->getColor(), Color3B::WHITE);
    EXPECT_FLOAT_EQ(pressed->getScale(), 0.9f);
    // Placement 6 keeps the bottom left corner, so the shrunken picture has no offset.
    EXPECT_EQ(pressed->getPosition(), Vec2(0, 0));
    button->activate();
    // The new callback replaces the first instead of joining it: one activation gives 0 and 1.
    EXPECT_EQ(firstTaps, 0);
    EXPECT_EQ(secondTaps, 1);
    // The button keeps its place; the old pictures leave with what was added to them.
    EXPECT_EQ(button->getParent(), parent);
    EXPECT_EQ(button->getPosition(), Vec2(300, 200));
    // The decoration still hangs on the old picture, and that picture no longer has a parent. It
    // was detached whole and nothing moved to its replacement.
    EXPECT_EQ(keptDecoration->getParent()->getParent(), nullptr);
    EXPECT_EQ(normal->getChildrenCount(), 0u);
}

TEST_F(ZarvoResTest, InitButtonWithItsOwnDisabledPicture) {
    ZarvoRes::loadTexturePack("MeviKarsolan-0");
    MenuItemSprite* button = ZarvoRes::createButton("ButtonHome.png", [](Ref*) {}, 0, 0);
    ASSERT_NE(button, nullptr);
    ZarvoRes::initButton(button, "ButtonNext.png", "ButtonPrev.png", [](Ref*) {}, 8, 0);
    EXPECT_EQ(picture(button->getNormalImage())->getSpriteFrame(), frame("ButtonNext.png"));
    EXPECT_EQ(picture(button->getSelectedImage())->getSpriteFrame(), frame("ButtonNext.png"));
    EXPECT_EQ(picture(button->getDisabledImage())->getSpriteFrame(), frame("ButtonPrev.png"));
    EXPECT_EQ(button->getDisabledImage()->getColor(), Color3B::WHITE);
    // Placement 8 takes all the free height: 90 * 0.1 = 9.
    EXPECT_FLOAT_EQ(button->getSelectedImage()->getPositionY(), 9.0f);

    button->setEnabled(false);
    EXPECT_TRUE(button->getDisabledImage()->isVisible());
    EXPECT_FALSE(button->getNormalImage()->isVisible());
}

// --- particle textures -------------------------------------------------------------------------------

TEST_F(ZarvoResTest, ParticleTextureByMode) {
    ZarvoRes::loadTexturePack("MeviKarsolan-0");
    copyAssetToWritable("internal/ButtonClose.png", "gfx/Star.png");
    copyAssetToWritable("native_data/Ribbon0.png", "SceneRead/BGScene.png");

    ParticleSystem* particles = ParticleFlower::create();
    ZarvoRes::setParticleTexture(particles, "ButtonHome.png");
    SpriteFrame* home = frame("ButtonHome.png");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(particles->getTexture(), home->getTexture());
    // A frame is one region of a shared pack image, so the particles need its rectangle as well as
    // its texture.
    EXPECT_EQ(particles->getTextureRect(), home->getRect());

    // A new system for each mode, since the texture set before would otherwise still be there and
    // hide a call that did nothing.
    particles = ParticleFlower::create();
    ZarvoRes::mode = 0;
    ZarvoRes::setParticleTexture(particles, "Star.png");
    ASSERT_NE(particles->getTexture(), nullptr);
    // The same pointer from the cache shows that the particles share the cached texture and did
    // not load a copy.
    EXPECT_EQ(particles->getTexture(), TextureCache::getInstance()->addImage("gfx/Star.png"));
    EXPECT_EQ(particles->getTexture()->getPath(), writable + "gfx/Star.png");

    // The mode 2 background was copied in above and its pack frame is loaded, yet particles get no
    // texture. Here mode 2 differs from its behaviour for sprites.
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        ZarvoRes::mode = mode;
        particles = ParticleExplosion::create();
        ZarvoRes::setParticleTexture(particles, "ButtonHome.png");
        EXPECT_EQ(particles->getTexture(), nullptr);
    }

    // A frame that is not loaded changes nothing.
    ZarvoRes::mode = 1;
    particles = ParticleFlower::create();
    ZarvoRes::setParticleTexture(particles, "NoSuchFrame.png");
    EXPECT_EQ(particles->getTexture(), nullptr);
}

}  // namespace
