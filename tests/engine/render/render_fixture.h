// Drawing tests: a fresh engine and asset folder (see ResourceTest), a
// running director, and a small offscreen software device to draw into, one
// design unit a pixel. Pictures are written by the tests, in flat colours, so
// a pixel's colour tells which picture (and which part of it) lies there.
#pragma once

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl/sdl_render_device.h"
#include "engine/scene/scene.h"
#include "engine/resources/resource_fixture.h"

namespace testing_support {

constexpr engine::Color4B kBlack(0, 0, 0, 255);
constexpr engine::Color4B kRed(255, 0, 0, 255);
constexpr engine::Color4B kGreen(0, 255, 0, 255);
constexpr engine::Color4B kBlue(0, 0, 255, 255);
constexpr engine::Color4B kWhite(255, 255, 255, 255);

// Within `tolerance` in each channel (alpha left out: the output is opaque).
inline bool near(const engine::Color4B& a, const engine::Color4B& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(const engine::Color4B& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

#define EXPECT_PIXEL(image, x, y, colour)                                                                  \
    EXPECT_TRUE(::testing_support::near((image).at(x, y), colour))                                          \
        << "at (" << (x) << "," << (y) << "): " << ::testing_support::describe((image).at(x, y)) << ", not " \
        << ::testing_support::describe(colour)

class RenderTest : public ResourceTest {
protected:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 80;

    void SetUp() override {
        ResourceTest::SetUp();
        engine::Director::resetInstance();
        director = engine::Director::getInstance();
        device = engine::SdlRenderDevice::createOffscreen(kWidth, kHeight);
        ASSERT_TRUE(device);
        renderer = std::make_unique<engine::SceneRenderer>(*device);
        scene = engine::Scene::create();
        scene->setContentSize(engine::Size(kWidth, kHeight));
        director->runWithScene(scene);
        director->mainLoop(0.0);
    }

    void TearDown() override {
        renderer.reset();
        device.reset();
        engine::Director::resetInstance();
        ResourceTest::TearDown();
    }

    // The scene (or another root) as drawn now.
    engine::PixelImage draw(engine::Node* root = nullptr) {
        renderer->render(root ? root : scene, nullptr);
        engine::PixelImage image;
        EXPECT_TRUE(device->readPixels(image));
        return image;
    }

    // A PNG under the asset root with each pixel's colour from the function (x, y from the top-left).
    void writePicture(const std::string& name, int width, int height,
                      const std::function<engine::Color4B(int, int)>& colourAt) const {
        std::filesystem::create_directories(std::filesystem::path(assets + name).parent_path());
        std::vector<unsigned char> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const engine::Color4B c = colourAt(x, y);
                pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
            }
        }
        ASSERT_NE(stbi_write_png((assets + name).c_str(), width, height, 4, pixels.data(), width * 4), 0);
    }

    // Red top-left, green top-right, blue bottom-left, white bottom-right.
    static engine::Color4B quadrants(int x, int y, int width, int height) {
        const bool right = x >= width / 2;
        const bool bottom = y >= height / 2;
        return bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
    }
    void writeQuadrants(const std::string& name, int width, int height) const {
        writePicture(name, width, height, [=](int x, int y) { return quadrants(x, y, width, height); });
    }

    // Pixel rows are counted from the top; design y from the bottom.
    static int row(float designY) { return kHeight - 1 - static_cast<int>(designY); }

    engine::Director* director = nullptr;
    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<engine::SceneRenderer> renderer;
    engine::Scene* scene = nullptr;
};

}  // namespace testing_support
