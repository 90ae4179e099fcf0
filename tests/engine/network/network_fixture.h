// A loopback server over a fresh folder, a fresh writable folder and a fresh
// network worker for every test. Outcomes come at frame starts: a test starts
// transfers, steps a frame, and reads what the handlers noted.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/network/network_service.h"
#include "engine/platform/file_utils.h"
#include "host/test_server/loopback_server.h"
#include "support/engine_fixture.h"
#include "support/engine_services.h"

namespace network_testing {

namespace fs = std::filesystem;

inline std::string makeTemporaryFolder(const char* what) {
    std::string pattern = (fs::temp_directory_path() / (std::string("mevi-") + what + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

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

// What a handler saw, noted from the worker thread.
struct Heard {
    std::string what;  // "success", or the error's name
    std::string identifier;
    long status = 0;
    bool onWorker = false;
    double time = -1.0;  // the virtual clock when it ran
};

class Notebook {
public:
    void note(Heard heard) {
        std::lock_guard<std::mutex> lock(mutex_);
        heard_.push_back(std::move(heard));
    }
    std::vector<Heard> all() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return heard_;
    }
    std::size_t size() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return heard_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Heard> heard_;
};

class NetworkTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::resetEngineServices();
        served = makeTemporaryFolder("served");
        writable = makeTemporaryFolder("writable");
        ASSERT_FALSE(served.empty());
        ASSERT_FALSE(writable.empty());
        engine::FileUtils::getInstance()->setWritablePath(writable);
        server = std::make_unique<host::LoopbackServer>(served);
        std::string error;
        ASSERT_TRUE(server->start(0, error)) << error;
        engine::NetworkSettings settings;
        settings.connectTimeoutMs = 5000;
        settings.totalTimeoutMs = 10000;
        network().setSettings(settings);
    }
    void TearDown() override {
        engine::NetworkService::shutdown();  // before the server, so nothing is under way when it stops
        server.reset();
        testing_support::resetEngineServices();
        std::error_code ec;
        fs::remove_all(served, ec);
        fs::remove_all(writable, ec);
        EngineTest::TearDown();
    }

    engine::NetworkService& network() { return engine::NetworkService::instance(); }
    void changeSettings(const std::function<void(engine::NetworkSettings&)>& change) {
        engine::NetworkSettings settings = network().getSettings();
        change(settings);
        network().setSettings(settings);
    }
    // A file the server answers with at `path` ("/a.json").
    void serve(const std::string& path, const std::string& text) { writeText(served + path, text); }
    std::string url(const std::string& path) const { return server->baseUrl() + path; }
    std::string inWritable(const std::string& name) const { return writable + "/" + name; }

    Heard heardNow(std::string what, std::string identifier = std::string(), long status = 0) {
        Heard heard;
        heard.what = std::move(what);
        heard.identifier = std::move(identifier);
        heard.status = status;
        heard.onWorker = network().isWorkerThread() && std::this_thread::get_id() != mainThread;
        heard.time = engine::Recorder::instance().now();
        return heard;
    }

    std::string served;
    std::string writable;
    std::unique_ptr<host::LoopbackServer> server;
    Notebook notebook;
    const std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace network_testing
