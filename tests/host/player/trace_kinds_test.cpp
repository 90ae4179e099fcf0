// The trace's event kinds are written once (engine/base/recorder.h): the
// engine records and the player prints them by those names, never by a
// text of their own that could drift from what readers of the trace expect.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(TraceKindsTest, TheEngineAndThePlayerRecordNoKindByAText) {
    const std::regex literalKind(R"(record\(\s*")");
    int files = 0;
    for (const char* folder : {"engine", "host/player"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(MEVI_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            ++files;
            EXPECT_FALSE(std::regex_search(text.str(), literalKind)) << entry.path();
        }
    }
    EXPECT_GT(files, 50);
}

}  // namespace
