// Core tests run against the stand-in Java part on a fresh engine.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/recorder.h"
#include "engine/java/standin_java.h"
#include "host/java_standin/java_part_standin.h"
#include "support/engine_fixture.h"

namespace testing_support {

// Tests read what happened through the recorder instead of from the bridge itself. The helpers are
// static and look at everything recorded since the last clear, so a test that needs an exact count
// clears the recorder first.
class CoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host::JavaPartStandin::install();
    }

    static std::vector<engine::TraceEvent> javaCalls() { return engine::Recorder::instance().events("java"); }

    static std::vector<std::string> errorLines() {
        std::vector<std::string> lines;
        for (const auto& e : engine::Recorder::instance().events("log")) {
            if (e.str("priority") == "error") lines.push_back(e.str("text"));
        }
        return lines;
    }

    // Log lines of the tag that contain `part`.
    static std::size_t logLines(const std::string& tag, const std::string& part) {
        std::size_t n = 0;
        for (const auto& e : engine::Recorder::instance().events("log")) {
            // The comparison is a bool, so each matching line adds 1 and the others add 0. An
            // empty `part` matches every line of the tag.
            n += e.str("tag") == tag && e.str("text").find(part) != std::string::npos;
        }
        return n;
    }

    // The space after the signature belongs to the line. Tests compare the whole text, so dropping
    // it breaks them.
    static std::string missingMethodLine(const std::string& cls, const std::string& method, const std::string& sig) {
        return "Failed to find static java method. Class name: " + cls + ", method name: " + method +
               ", signature: " + sig + " ";
    }
};

}  // namespace testing_support
