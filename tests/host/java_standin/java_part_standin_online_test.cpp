// The stand-in Java part as a phone with a connection: the internet check,
// ready ads, and getStringFromURL fetching what a server answers.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/java_classes.h"
#include "engine/java/java_bridge.h"
#include "engine/network/network_service.h"
#include "host/java_standin/java_part_standin.h"
#include "host/test_server/loopback_server.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using J = JavaPartStandin;

std::string fetch(const std::string& address) {
    return engine::JavaBridge::callStatic<std::string>(java_classes::kDeviceWrapper, "getStringFromURL", address);
}

class JavaPartStandinOnlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/mevi-standin-XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array and the
        // folder's name is read from it afterwards.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        std::ofstream(folder + "/reply.json") << R"({"items":[]})";
        server = std::make_unique<LoopbackServer>(folder);
        std::string error;
        ASSERT_TRUE(server->start(0, error)) << error;
        engine::NetworkService::shutdown();
        engine::NetworkSettings settings;
        settings.connectTimeoutMs = 1000;
        // One second in total bounds the hanging request below, which otherwise has no answer to
        // wait for.
        settings.totalTimeoutMs = 1000;
        engine::NetworkService::instance().setSettings(settings);
        J::install();
    }
    void TearDown() override {
        // Installing again drops the online switch. The network service stops before the server it
        // talks to goes, and the error code keeps a failed removal from throwing.
        J::install();
        engine::NetworkService::shutdown();
        server.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::string folder;
    std::unique_ptr<LoopbackServer> server;
};

TEST_F(JavaPartStandinOnlineTest, OnlineTheJavaPartFetchesAndHasAdsReady) {
    EXPECT_EQ(fetch(server->baseUrl() + "/reply.json"), "");  // offline by default
    J::setOnline(true);
    EXPECT_TRUE(engine::JavaBridge::callStatic<bool>(java_classes::kDeviceWrapper, "hasInternetAccess"));
    EXPECT_TRUE(engine::JavaBridge::callStatic<bool>(java_classes::kAdMobInterstitial, "isInterstitialReady"));
    EXPECT_TRUE(engine::JavaBridge::callStatic<bool>(java_classes::kAdMobBanner, "isBannerReady"));
    EXPECT_EQ(fetch(server->baseUrl() + "/reply.json"), R"({"items":[]})");
    // The same address answered just before, so the empty text that follows comes from the switch
    // and not from the server.
    J::setOnline(false);
    EXPECT_FALSE(engine::JavaBridge::callStatic<bool>(java_classes::kDeviceWrapper, "hasInternetAccess"));
    EXPECT_EQ(fetch(server->baseUrl() + "/reply.json"), "");
}

TEST_F(JavaPartStandinOnlineTest, AFetchThatCannotSucceedGivesEmptyText) {
    J::setOnline(true);
    server->setFault("/hang", LoopbackServer::Fault::Hang);
    const std::string cases[] = {
        server->baseUrl() + "/missing",       // 404
        server->baseUrl() + "/hang",          // the timeout ends it
        server->refusingUrl() + "/x",         // refused
        "file://" + folder + "/reply.json",   // not http or https
        "ftp://127.0.0.1/reply.json",
        "",
    };
    for (const std::string& address : cases) EXPECT_EQ(fetch(address), "") << address;
    engine::NetworkSettings settings = engine::NetworkService::instance().getSettings();
    settings.offline = true;
    engine::NetworkService::instance().setSettings(settings);
    EXPECT_EQ(fetch(server->baseUrl() + "/reply.json"), "");  // the network is off
}

}  // namespace
}  // namespace host
