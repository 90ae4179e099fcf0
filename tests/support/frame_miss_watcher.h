// Watches the frame cache for picture names that the asset manifest does not
// know, so a misspelt name fails loudly instead of showing nothing.
//
// The frame cache logs one line for every name it cannot find. A miss of a
// name that the manifest lists as a frame is left alone (a unit test that did
// not load the pack); a name that is no frame of the manifest is noted, also
// the name of a plain picture asked for as a frame.
//
// A test program opts in with mevi_watch_frame_misses(<program>) in
// tests/CMakeLists.txt: its shared main then starts the watcher and installs
// the reporter, and every test during which an unknown name was asked for
// fails, naming it.
//
// A test that asks for a missing picture on purpose either gives it a name
// whose last part begins with "NoSuch" ("SceneRead01/NoSuchPicture.png"),
// which is never noted, or takes the name back with takeUnknownFrames()
// before it ends.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/asset_generator/asset_manifest.h"

namespace engine {
struct TraceEvent;
}

namespace testing_support {

class FrameMissWatcher {
public:
    static FrameMissWatcher& instance();

    // Reads the manifest and starts listening to the recorder. False, with
    // the reason, when the manifest cannot be read.
    bool start(const std::string& manifestPath, std::string& error);
    void stop();
    bool isWatching() const;

    // Unknown names asked for since the last take, each once, in the order
    // first asked for; the list is empty afterwards.
    std::vector<std::string> takeUnknownFrames();

    // The name in a frame cache miss line, or nothing for any other event.
    static std::optional<std::string> missedFrameName(const engine::TraceEvent& event);
    // A name that says it is missing on purpose ("NoSuch..." as its last part).
    static bool isMissingOnPurpose(const std::string& name);

private:
    FrameMissWatcher() = default;
    void note(const engine::TraceEvent& event);

    mutable std::mutex mutex_;
    assets::AssetManifest manifest_;
    int sink_ = 0;
    std::vector<std::string> unknown_;
};

// Fails the test that just ended when the watcher noted unknown names during
// it (or during its suite's set-up, which runs just before it).
class FrameMissReporter : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;
};

// Starts the watcher and appends the reporter to gtest's listeners (after
// InitGoogleTest). False, with a message on standard error, when the
// manifest cannot be read.
bool installFrameMissWatcher(const std::string& manifestPath);

// For after RUN_ALL_TESTS: stops the watcher and lists on standard error the
// names asked for outside any test (suite or program tear-down); true when
// there were none.
bool finishFrameMissWatcher();

}  // namespace testing_support
