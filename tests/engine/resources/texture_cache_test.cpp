// Downloaded pictures in the texture cache: kept only while something shows
// them and read again when replaced, so a run that replaces its downloads
// every minute holds no more textures after an hour than after ten minutes.
#include "engine/resources/texture_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/resource_fixture.h"
#include "support/png_header.h"

using namespace engine;

namespace {

using testing_support::pngHeader;

class TextureCacheTest : public testing_support::ResourceTest {
protected:
    // A picture as a download leaves it: a file of the writable folder, by full path.
    std::string download(const std::string& name, int width, int height) const {
        writeFile(writable + name, pngHeader(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)));
        return writable + name;
    }
    static TextureCache* textures() { return TextureCache::getInstance(); }
};

TEST_F(TextureCacheTest, ADownloadedPictureLeavesTheCacheOnceNothingShowsIt) {
    writePng("internal/Button.png", 4, 4);
    Texture2D* packaged = textures()->addImage("internal/Button.png");
    ASSERT_NE(packaged, nullptr);
    AutoreleasePool::instance().drain();
    const std::size_t objectsBefore = liveRefCount();

    // Each refresh brings a new icon and deletes an old one, as the native advertisement does.
    RefPtr<Texture2D> shown(textures()->addImage(download("adicon3.png", 8, 8)));
    ASSERT_TRUE(shown);
    AutoreleasePool::instance().drain();
    std::filesystem::remove(writable + "adicon3.png");
    textures()->removeUnusedDownloadedTextures();
    EXPECT_EQ(textures()->getTextureForKey(writable + "adicon3.png"), shown.get()) << "still shown";

    shown.reset();
    shown = textures()->addImage(download("adicon4.png", 8, 8));
    AutoreleasePool::instance().drain();
    EXPECT_EQ(textures()->getTextureForKey(writable + "adicon3.png"), nullptr);
    EXPECT_EQ(textures()->getTextureCount(), 2u);

    shown.reset();
    textures()->removeUnusedDownloadedTextures();
    EXPECT_EQ(textures()->getTextureForKey(writable + "adicon4.png"), nullptr);
    EXPECT_EQ(textures()->getTextureCount(), 1u);
    EXPECT_EQ(textures()->getTextureForKey("internal/Button.png"), packaged) << "packaged pictures stay";
    EXPECT_EQ(liveRefCount(), objectsBefore);

    // Asked for again, the file is read again.
    Texture2D* again = textures()->addImage(writable + "adicon4.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getContentSize(), Size(8, 8));
}

TEST_F(TextureCacheTest, AFileReplacedSinceItWasReadIsReadAgainWhileTheOldTextureLivesOnWhereShown) {
    struct Case {
        const char* name;
        void (*replace)(const std::string& path, const std::string& content);
    };
    const Case cases[] = {
        // As a download or an atomic write does: a new file renamed over the old one.
        {"renamed over", [](const std::string& path, const std::string& content) {
             writeFile(path + ".part", content);
             std::filesystem::rename(path + ".part", path);
         }},
        {"rewritten in place, another length", [](const std::string& path, const std::string& content) {
             writeFile(path, content + std::string(7, '\0'));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* folder : {"writable", "assets"}) {
            SCOPED_TRACE(folder);
            const std::string path = (std::string(folder) == "writable" ? writable : assets) + "internal/unit.png";
            writeFile(path, pngHeader(10, 10));
            RefPtr<Texture2D> shown(textures()->addImage(path));
            ASSERT_TRUE(shown);
            c.replace(path, pngHeader(20, 30));
            Texture2D* fresh = textures()->addImage(path);
            ASSERT_NE(fresh, nullptr);
            EXPECT_NE(fresh, shown.get());
            EXPECT_EQ(fresh->getContentSize(), Size(20, 30));
            EXPECT_EQ(shown->getContentSize(), Size(10, 10));
            EXPECT_EQ(textures()->addImage(path), fresh) << "read once while unchanged";
            textures()->removeAllTextures();
            AutoreleasePool::instance().drain();
        }
    }
}

}  // namespace
