// The player's screenshot step on the app itself, under the software
// renderer: the generated placeholder pictures are flat boxes in a colour
// derived from each picture's name, so a pixel tells which picture shows.
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/simple_audio_player.h"
#include "engine/render/pixel_image.h"
#include "engine/resources/sprite_frame_cache.h"
#include "host/player/player.h"
#include "support/player_test.h"
#include "tools/asset_generator/placeholder_picture.h"

namespace player {
namespace {

namespace fs = std::filesystem;
using engine::Color4B;
using engine::PixelImage;

Color4B placeholder(const std::string& name) {
    const assets::Rgba c = assets::placeholderColour(name);
    return Color4B(c.r, c.g, c.b, 255);
}

bool near(const Color4B& a, const Color4B& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string describe(const Color4B& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

struct Box {
    int x0, y0, x1, y1;  // pixels, from the top-left, x1 and y1 outside
};

// A label's box in pixels on the 1024 x 768 screen from its design centre and size.
Box labelBox(float x, float y, float w, float h) {
    return Box{static_cast<int>(x - w / 2), static_cast<int>(768 - y - h / 2), static_cast<int>(x + w / 2),
               static_cast<int>(768 - y + h / 2)};
}

template <typename Test>
int countPixels(const PixelImage& image, const Box& box, Test test) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) n += test(image.at(x, y)) ? 1 : 0;
    }
    return n;
}

bool isRed(const Color4B& c) { return c.r > 200 && c.g < 70 && c.b < 70; }
bool isDark(const Color4B& c) { return c.r < 60 && c.g < 60 && c.b < 60; }

class PlayerScreenshotTest : public testing_support::PlayerTest {
protected:
    // Runs the player with the arguments and the script, whose "{}" stand for this test's folder.
    void play(std::vector<std::string> args, std::string scriptText) {
        for (std::size_t at; (at = scriptText.find("{}")) != std::string::npos;)
            scriptText.replace(at, 2, folder_.string());
        args.insert(args.begin(), {"--writable", (folder_ / "writable").string()});
        std::ostringstream unused;
        ASSERT_EQ(runPlayer(args, scriptText, unused), 0);
    }

    PixelImage shot(const std::string& name) {
        PixelImage image;
        EXPECT_TRUE(engine::loadPixelImage((folder_ / name).string(), image)) << name;
        EXPECT_EQ(image.width, 1024);
        EXPECT_EQ(image.height, 768);
        return image;
    }

};

TEST_F(PlayerScreenshotTest, PageOneAtTwoSecondsShowsItsPicturesAndLineOneInRed) {
    play({"--start", "SceneRead01", "--mode", "read", "--until", "2.1"}, "2.0 screenshot {}/page1.png\n");
    const PixelImage image = shot("page1.png");

    struct Place {
        const char* picture;
        int x, y;  // pixels, clear of the picture's border and its written name
    };
    const std::vector<Place> places = {
        {"SceneRead01/Background.jpg", 760, 560}, {"SceneRead01/Background.jpg", 480, 600},
        {"PanelStory.png", 120, 10},             {"PanelStory.png", 990, 120},
        {"ButtonHome.png", 12, 25},              {"ButtonPrev.png", 15, 690},
        {"ButtonNext.png", 1010, 690},           {"SceneRead01/Foreground.png", 860, 700},
    };
    for (const Place& p : places) {
        EXPECT_TRUE(near(image.at(p.x, p.y), placeholder(p.picture), 2))
            << p.picture << " at (" << p.x << "," << p.y << "): " << describe(image.at(p.x, p.y)) << ", not "
            << describe(placeholder(p.picture));
    }
    // The four lines of the text panel: the first red, the others black.
    const Box line1 = labelBox(558, 747, 541, 22), line2 = labelBox(558, 721, 594, 22);
    EXPECT_GT(countPixels(image, line1, isRed), 300);
    EXPECT_EQ(countPixels(image, line2, isRed), 0);
    EXPECT_GT(countPixels(image, line2, isDark), 300);
}

TEST_F(PlayerScreenshotTest, TheMenuAfterItsOpeningShowsTheTitleAndTheButtons) {
    // Seeded: how long the logo splash draws, and so when the menu opens, is random.
    play({"--seed", "7", "--until", "15.95"}, "15.9 screenshot {}/menu.png\n");
    const PixelImage image = shot("menu.png");
    struct Picture {
        const char* name;
        std::vector<std::pair<int, int>> points;  // pixels inside it, clear of its written name
        std::size_t atLeast;                      // the title's stars may cover a point or two
    };
    const std::vector<Picture> pictures = {
        // The title keeps pulsing: points well inside it at its smallest.
        {"Title.png", {{340, 75}, {690, 75}, {340, 200}, {690, 200}, {360, 140}, {670, 140}}, 4},
        {"ButtonCerita.png", {{390, 430}, {530, 430}, {390, 570}, {530, 570}}, 4},
        {"ButtonBermain.png", {{590, 430}, {730, 430}, {590, 570}, {730, 570}}, 4},
        {"BackgroundMenu.jpg", {{200, 300}, {850, 470}}, 2},
    };
    for (const Picture& p : pictures) {
        std::size_t matching = 0;
        std::string seen;
        for (const auto& point : p.points) {
            const Color4B c = image.at(point.first, point.second);
            matching += near(c, placeholder(p.name), 2) ? 1 : 0;
            seen += " " + describe(c);
        }
        EXPECT_GE(matching, p.atLeast) << p.name << " " << describe(placeholder(p.name)) << ", seen" << seen;
    }
}

TEST_F(PlayerScreenshotTest, AFadeDarkensTheMenuThenBrightensThePage) {
    // The story road: the page picker, auto mode, and a 1 s fade to page 1 from 16.7 s.
    play({"--until", "17.9"},
         "15.0 tap 462 270\n16.2 tap 292 60\n"
         "16.65 screenshot {}/before.png\n16.95 screenshot {}/quarter.png\n17.2 screenshot {}/half.png\n"
         "17.45 screenshot {}/three-quarters.png\n17.75 screenshot {}/after.png\n");
    const PixelImage before = shot("before.png"), quarter = shot("quarter.png"), half = shot("half.png"),
                     threeQuarters = shot("three-quarters.png"), after = shot("after.png");
    // On a grid over the screen, a quarter in shows the menu at half its
    // brightness, halfway the black between, three quarters in the page at half.
    int points = 0, dimmedMenu = 0, dimmedPage = 0, black = 0;
    for (int y = 20; y < 768; y += 47) {
        for (int x = 20; x < 1024; x += 61) {
            ++points;
            auto halfOf = [](const Color4B& c) { return Color4B(c.r / 2, c.g / 2, c.b / 2, 255); };
            dimmedMenu += near(quarter.at(x, y), halfOf(before.at(x, y)), 12) ? 1 : 0;
            dimmedPage += near(threeQuarters.at(x, y), halfOf(after.at(x, y)), 12) ? 1 : 0;
            black += near(half.at(x, y), Color4B(0, 0, 0, 255), 10) ? 1 : 0;
        }
    }
    // Some points move between the two pictures (the glows turn, the pictures sway).
    EXPECT_GT(dimmedMenu, points * 9 / 10) << dimmedMenu << " of " << points;
    EXPECT_GT(dimmedPage, points * 9 / 10) << dimmedPage << " of " << points;
    EXPECT_EQ(black, points);
    // And they are different scenes.
    EXPECT_FALSE(near(before.at(760, 560), after.at(760, 560), 10));
}

// Drawing only reads the scene graph: a run with screenshots does what the
// same run without them does, event for event (random draws, sounds, scenes).
TEST_F(PlayerScreenshotTest, ScreenshotsLeaveTheRunAsItWas) {
    auto traceOf = [this](const std::string& extraSteps) {
        engine::Recorder::instance().clear();
        play({"--seed", "7", "--start", "SceneRead01", "--mode", "auto", "--until", "3"},
             "0.5 tap 300 300\n2.5 snapshot\n" + extraSteps);
        std::vector<std::string> lines;
        for (const engine::TraceEvent& e : engine::Recorder::instance().events()) {
            // Debug lines said once a process (a font missing, no settings yet) are left out.
            const bool once = e.kind == "log" && e.str("priority") == "debug";
            if (e.kind != engine::TraceKind::kScreenshot && !once) lines.push_back(e.toJsonLine());
        }
        return lines;
    };
    const std::vector<std::string> plain = traceOf("");
    TearDown();
    SetUp();
    const std::vector<std::string> drawn =
        traceOf("0.4 screenshot {}/a.png\n0.6 screenshot {}/b.png\n1.5 screenshot {}/c.png\n");
    EXPECT_TRUE(fs::exists(folder_ / "c.png"));
    ASSERT_GT(plain.size(), 10u);
    EXPECT_EQ(drawn, plain);
}

TEST_F(PlayerScreenshotTest, AFileThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    play({"--start", "SceneRead01", "--until", "0.5"},
         "0.1 screenshot {}/no-such-folder/page.png\n0.2 screenshot {}/page.png\n");
    EXPECT_FALSE(fs::exists(folder_ / "no-such-folder"));
    EXPECT_TRUE(fs::exists(folder_ / "page.png"));
    const auto shots = engine::Recorder::instance().events(engine::TraceKind::kScreenshot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_FALSE(shots[0].flag("ok"));
    EXPECT_TRUE(shots[1].flag("ok"));
}

}  // namespace
}  // namespace player
