/*
 * Listens to the engine's recorder for the frame cache's miss messages and collects the names that
 * the asset manifest does not know. After each test a gtest listener empties the list and fails
 * that test if it held anything; what is asked for after the last test is reported by the
 * finishing call. Install before the tests run and finish after them. A mutex guards the manifest
 * and the list, which the recorder's callback shares with the callers.
 */
#include "support/frame_miss_watcher.h"

#include <algorithm>
#include <iostream>

#include "engine/base/recorder.h"

namespace testing_support {

namespace {

// The frame cache's miss line (engine/resources/sprite_frame_cache.cpp).
const std::string kMissTag = "engine";
// Must match the cache's message letter for letter, opening quote included, or misses go
// unnoticed.
const std::string kMissPrefix = "SpriteFrameCache: no sprite frame named \"";
const std::string kOnPurposeMark = "NoSuch";

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += "\n  \"" + name + "\"";
    return text;
}

}  // namespace

FrameMissWatcher& FrameMissWatcher::instance() {
    static FrameMissWatcher watcher;
    return watcher;
}

// Loads into a local first, so a failed load leaves a running watch untouched. The old sink goes
// before the manifest is replaced, and a restart never leaves two.
bool FrameMissWatcher::start(const std::string& manifestPath, std::string& error) {
    assets::AssetManifest manifest;
    if (!assets::loadAssetManifest(manifestPath, manifest, error)) return false;
    stop();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        manifest_ = std::move(manifest);
        unknown_.clear();
    }
    sink_ = engine::Recorder::instance().addSink([this](const engine::TraceEvent& event) { note(event); });
    return true;
}

void FrameMissWatcher::stop() {
    if (sink_ == 0) return;
    engine::Recorder::instance().removeSink(sink_);
    sink_ = 0;
}

bool FrameMissWatcher::isWatching() const { return sink_ != 0; }

// Swapping empties the list under the lock, so a name is reported once per asking test.
std::vector<std::string> FrameMissWatcher::takeUnknownFrames() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> taken;
    taken.swap(unknown_);
    return taken;
}

std::optional<std::string> FrameMissWatcher::missedFrameName(const engine::TraceEvent& event) {
    if (event.kind != "log" || event.str("tag") != kMissTag) return std::nullopt;
    const std::string text = event.str("text");
    // The size test keeps the prefix's own opening quote from passing as the closing one.
    if (text.size() <= kMissPrefix.size() || text.compare(0, kMissPrefix.size(), kMissPrefix) != 0 ||
        text.back() != '"')
        return std::nullopt;
    return text.substr(kMissPrefix.size(), text.size() - kMissPrefix.size() - 1);
}

// Only the last path part counts: "ui/NoSuchIcon.png" is on purpose, "NoSuch/icon.png" is not.
bool FrameMissWatcher::isMissingOnPurpose(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t last = slash == std::string::npos ? 0 : slash + 1;
    return name.compare(last, kOnPurposeMark.size(), kOnPurposeMark) == 0;
}

void FrameMissWatcher::note(const engine::TraceEvent& event) {
    const std::optional<std::string> name = missedFrameName(event);
    if (!name || isMissingOnPurpose(*name)) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // A frame the manifest lists is no misspelling, even if the cache missed it.
    if (manifest_.findPackOfFrame(*name)) return;
    if (std::find(unknown_.begin(), unknown_.end(), *name) == unknown_.end()) unknown_.push_back(*name);
}

// gtest calls end handlers in reverse order, so this appended listener fails the test before the
// default printer reports its result.
void FrameMissReporter::OnTestEnd(const ::testing::TestInfo&) {
    const std::vector<std::string> unknown = FrameMissWatcher::instance().takeUnknownFrames();
    if (unknown.empty()) return;
    ADD_FAILURE() << "during this test (or its suite's set-up) the frame cache was asked for names that "
                     "assets/manifest.json lists as no frame "
                     "(misspelt, or missing from the manifest):"
                  << listed(unknown);
}

bool installFrameMissWatcher(const std::string& manifestPath) {
    std::string error;
    if (!FrameMissWatcher::instance().start(manifestPath, error)) {
        std::cerr << "frame miss watcher: cannot read the asset manifest " << manifestPath << ": " << error << "\n";
        return false;
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new FrameMissReporter());
    return true;
}

// Stops first, so nothing can be added after the list is taken.
bool finishFrameMissWatcher() {
    FrameMissWatcher::instance().stop();
    const std::vector<std::string> unknown = FrameMissWatcher::instance().takeUnknownFrames();
    if (unknown.empty()) return true;
    std::cerr << "frame miss watcher: outside any test, the frame cache was asked for names that "
                 "assets/manifest.json lists as no frame:"
              << listed(unknown) << "\n";
    return false;
}

}  // namespace testing_support
