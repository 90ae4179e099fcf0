// The web-view pages in the player's screenshots, under the software
// renderer, against the loopback server's fixture pages: the page's text is
// drawn where the layout puts it (read back from the snapshot), below the
// store's header, and the loader and the message box stay as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/recorder.h"
#include "engine/render/pixel_image.h"
#include "host/player/snapshot.h"
#include "support/player_test.h"
#include "tools/asset_generator/placeholder_picture.h"

// Screenshots need SDL, and the page drawn needs the page layout.
#if defined(MEVI_HAVE_SDL) && defined(MEVI_HAVE_WEB_LAYOUT)
namespace player {
namespace {

using engine::Color4B;
using engine::PixelImage;

class WebPageScreenshotTest : public testing_support::PlayerTest {
protected:
    // The page's screen at 0.5 s: its snapshot's web view and its screenshot.
    PixelImage shoot(const char* screen, SnapshotWebView& view) {
        const std::string file = (folder_ / "page.png").string();
        std::ostringstream unused;
        EXPECT_EQ(runPlayer({"--writable", (folder_ / "writable").string(), "--serve",
                             std::string(MEVI_SOURCE_DIR) + "/tests/fixtures/web", "--start", screen, "--until", "1"},
                            "0.5 snapshot\n0.5 screenshot " + file + "\n", unused),
                  0);
        const auto shots = engine::Recorder::instance().events(engine::TraceKind::kSnapshot);
        EXPECT_EQ(shots.size(), 1u);
        const std::vector<SnapshotWebView> views = shots.empty() ? std::vector<SnapshotWebView>() : readWebViews(shots[0]);
        EXPECT_EQ(views.size(), 1u);
        if (!views.empty()) view = views[0];
        PixelImage image;
        EXPECT_TRUE(engine::loadPixelImage(file, image));
        return image;
    }

    // Pixels of a design rectangle (y up) on the 1024 x 768 screen that are not white.
    static int inkIn(const PixelImage& image, const engine::Rect& r) {
        int ink = 0;
        for (int y = static_cast<int>(768 - r.getMaxY()); y < static_cast<int>(768 - r.getMinY()); ++y) {
            for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); ++x) {
                const Color4B c = image.at(x, y);
                ink += c.r < 128 && c.g < 128 ? 1 : 0;
            }
        }
        return ink;
    }

    static const SnapshotWebText* textOf(const SnapshotWebView& view, const std::string& text) {
        for (const SnapshotWebText& t : view.texts) {
            if (t.text == text) return &t;
        }
        ADD_FAILURE() << "no text \"" << text << "\"";
        return nullptr;
    }
};

TEST_F(WebPageScreenshotTest, TheMoreAppsPageShowsTheBrandPageWhereItsLayoutPutsIt) {
    SnapshotWebView view;
    const PixelImage image = shoot("SceneMore", view);
    const SnapshotWebText* heading = textOf(view, "Mevi");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->size, 32.0f);
    const int area = static_cast<int>(heading->rect.size.width * heading->rect.size.height);
    EXPECT_GT(inkIn(image, heading->rect), area / 8) << "the heading's box is blank";
    const SnapshotWebText* link = textOf(view, "Tutup");
    ASSERT_NE(link, nullptr);
    int blue = 0;
    for (int x = static_cast<int>(link->rect.getMinX()); x < static_cast<int>(link->rect.getMaxX()); ++x) {
        for (int y = static_cast<int>(768 - link->rect.getMaxY()); y < static_cast<int>(768 - link->rect.getMinY()); ++y)
            blue += image.at(x, y).b > 150 && image.at(x, y).r < 100 ? 1 : 0;
    }
    EXPECT_GT(blue, 20) << "links are drawn in the page's link colour";
    // Beside the text the page is white, and the loader is hidden.
    EXPECT_EQ(inkIn(image, engine::Rect(600, 100, 300, 300)), 0);
    EXPECT_EQ(image.at(512, 384), Color4B(255, 255, 255, 255));
    EXPECT_TRUE(engine::Recorder::instance().events(engine::TraceKind::kMessageBox).empty());
}

TEST_F(WebPageScreenshotTest, TheWebStorePageShowsTheStorePageBelowItsHeader) {
    SnapshotWebView view;
    const PixelImage image = shoot("SceneTokoZarvo", view);
    const SnapshotWebText* heading = textOf(view, "Toko Zarvo");
    ASSERT_NE(heading, nullptr);
    EXPECT_LE(heading->rect.getMaxY(), 643.0f);
    const int area = static_cast<int>(heading->rect.size.width * heading->rect.size.height);
    EXPECT_GT(inkIn(image, heading->rect), area / 8);
    EXPECT_GT(inkIn(image, textOf(view, "Kancil dan Buaya")->rect), 0);
    // The header stays over the page, in its placeholder's colour.
    const assets::Rgba c = assets::placeholderColour("internal/ZarvoStore/ID_HeaderStore.png");
    const Color4B header = image.at(300, 122);
    EXPECT_LE(std::abs(header.r - c.r) + std::abs(header.g - c.g) + std::abs(header.b - c.b), 6);
    EXPECT_TRUE(engine::Recorder::instance().events(engine::TraceKind::kMessageBox).empty());
}

}  // namespace
}  // namespace player
#endif  // MEVI_HAVE_SDL && MEVI_HAVE_WEB_LAYOUT
