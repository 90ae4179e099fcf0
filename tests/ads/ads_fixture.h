// The advertising clients against a loopback server, the stand-in Java part
// and a fresh writable folder, on the virtual clock. The native-ad client
// starts each test as a newly loaded library's does; its timer ticks only
// when a test calls NativeAds::timer (unless the test puts it on the clock).
// Everything the client may write lies under `sandbox`: the served folder and
// the writable folder side by side.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ads/native_ads.h"
#include "ads/native_ads_timer.h"
#include "ads/zarvo_ads.h"
#include "core/app_config.h"
#include "engine/base/recorder.h"
#include "engine/network/network_service.h"
#include "engine/platform/file_utils.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "host/java_standin/java_part_standin.h"
#include "host/test_server/loopback_server.h"
#include "support/engine_fixture.h"
#include "support/engine_services.h"

namespace ads_testing {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeText(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Every file below a folder, as paths relative to it.
inline std::set<std::string> filesBelow(const std::string& folder) {
    std::set<std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file()) files.insert(fs::relative(it->path(), folder).string());
    }
    return files;
}

// A small PNG the engine reads as a 2 x 2 picture.
inline std::string tinyPng() {
    static const unsigned char bytes[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd, 0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00,
        0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x44, 0x0c, 0x10, 0x0a, 0x00, 0x1f,
        0xee, 0x03, 0xfd, 0x8b, 0x5f, 0x14, 0xd4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60,
        0x82};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class AdsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::NetworkService::shutdown();
        testing_support::resetEngineServices();
        char pattern[] = "/tmp/mevi-ads-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        sandbox = pattern;
        served = sandbox + "/served";
        writable = sandbox + "/writable/";
        fs::create_directories(served);
        fs::create_directories(writable);
        engine::FileUtils::getInstance()->setAssetRoot(std::string(MEVI_GENERATED_ASSETS_DIR) + "/");
        engine::FileUtils::getInstance()->setWritablePath(writable);
        server = std::make_unique<host::LoopbackServer>(served);
        std::string error;
        ASSERT_TRUE(server->start(0, error)) << error;
        AppConfig::set("nativeAdServer", server->baseUrl());
        AppConfig::set("geoLocationService", server->baseUrl());
        engine::NetworkSettings settings;
        settings.connectTimeoutMs = 2000;
        settings.totalTimeoutMs = 3000;
        engine::NetworkService::instance().setSettings(settings);
        host::JavaPartStandin::install();
        ZarvoAds::restoreStartState();
        NativeAds::restoreStartState();
        NativeAdsTimer::setClock(NativeAdsTimer::Clock::Manual);
    }
    void TearDown() override {
        NativeAds::restoreStartState();
        ZarvoAds::restoreStartState();
        NativeAdsTimer::setClock(NativeAdsTimer::Clock::Manual);
        EngineTest::TearDown();
        engine::NetworkService::shutdown();
        server.reset();
        testing_support::resetEngineServices();
        AppConfig::reset();
        std::error_code ec;
        fs::remove_all(sandbox, ec);
    }

    std::string url(const std::string& path) const { return server->baseUrl() + path; }
    void changeNetwork(const std::function<void(engine::NetworkSettings&)>& change) {
        engine::NetworkSettings settings = engine::NetworkService::instance().getSettings();
        change(settings);
        engine::NetworkService::instance().setSettings(settings);
    }
    void serve(const std::string& path, const std::string& text) { writeText(served + path, text); }

    // A reply with the five keys; each argument may be replaced.
    std::string adReply(const std::string& title = "Belajar membaca", const std::string& advertiser = "Toko Pelangi") {
        return R"({"items":[{"creative_url":")" + url("/icon.png") + R"(","imp_url":")" + url("/impression") +
               R"(","click_url":")" + url("/offer") + R"(","title":")" + title + R"(","displayed_advertiser":")" +
               advertiser + R"("}]})";
    }
    // The server of a good advertisement: reply, icon, impression, geo reply.
    void serveGoodAdvertisement() {
        serve("/ad/index.json", adReply());
        serve("/icon.png", tinyPng());
        serve("/impression", "ok");
        serve("/json/index.json", R"({"country":"Indonesia"})");
    }

    void startClient() {
        NativeAds::initWithAdspotID("mvk7d2q9x4a");
        NativeAds::setOfflineData("Darure Zodu Duveraderi : Solvaran",
                                  "Dongeng populer masyarakat Indonesia dalam serial buku anak interaktif.",
                                  "com.zarvoworks.mevisolvaran", "native_data/icon.png");
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) NativeAds::timer();
    }
    // Ticks, with a frame after each so the outcomes due are handed over.
    void ticksWithFrames(int n) {
        for (int i = 0; i < n; ++i) {
            NativeAds::timer();
            frames(2);
        }
    }
    // Start, the first request on the seventh tick, and the frames that settle it and its icon.
    void runFirstRequest() {
        startClient();
        frames(2);
        ticks(7);
        frames(4);
    }

    static std::vector<engine::TraceEvent> events(const std::string& kind) {
        return engine::Recorder::instance().events(kind);
    }
    static std::vector<engine::TraceEvent> transfers(const std::string& kind, const std::string& op,
                                                     const std::string& urlPart) {
        std::vector<engine::TraceEvent> found;
        for (const auto& e : events(kind)) {
            if (e.str("op") == op && e.str("url").find(urlPart) != std::string::npos) found.push_back(e);
        }
        return found;
    }
    static std::vector<engine::TraceEvent> javaCalls(const std::string& method) {
        std::vector<engine::TraceEvent> found;
        for (const auto& e : events("java")) {
            if (e.str("method") == method) found.push_back(e);
        }
        return found;
    }
    static std::vector<std::string> logTexts(const std::string& tag) {
        std::vector<std::string> texts;
        for (const auto& e : events("log")) {
            if (e.str("tag") == tag) texts.push_back(e.str("text"));
        }
        return texts;
    }
    // A running layer to place ribbons on.
    engine::Layer* runningLayer() {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        director->runWithScene(scene);
        frames(1);
        return layer;
    }

    std::string sandbox;
    std::string served;
    std::string writable;
    std::unique_ptr<host::LoopbackServer> server;
};

}  // namespace ads_testing
