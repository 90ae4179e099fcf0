#include "host/player/script.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

namespace player {

namespace {

const std::map<std::string, ScriptStep::Kind>& kinds() {
    static const std::map<std::string, ScriptStep::Kind> table = {
        {"tap", ScriptStep::Kind::Tap},
        {"press", ScriptStep::Kind::Press},
        {"move", ScriptStep::Kind::Move},
        {"release", ScriptStep::Kind::Release},
        {"key", ScriptStep::Kind::Key},
        {"background", ScriptStep::Kind::Background},
        {"foreground", ScriptStep::Kind::Foreground},
        {"java-pause", ScriptStep::Kind::JavaPause},
        {"java-resume", ScriptStep::Kind::JavaResume},
        {"get", ScriptStep::Kind::Get},
        {"download", ScriptStep::Kind::Download},
    };
    return table;
}

bool needsPoint(ScriptStep::Kind kind) {
    return kind == ScriptStep::Kind::Tap || kind == ScriptStep::Kind::Press || kind == ScriptStep::Kind::Move ||
           kind == ScriptStep::Kind::Release;
}

}  // namespace

const char* stepKindName(ScriptStep::Kind kind) {
    for (const auto& entry : kinds()) {
        if (entry.second == kind) return entry.first.c_str();
    }
    return "?";
}

bool parseScript(const std::string& text, Script& script, std::string& error) {
    // A malformed script leaves no half of itself behind.
    script.steps.clear();
    Script parsed;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string timeWord;
        if (!(words >> timeWord)) continue;  // blank or comment
        ScriptStep step;
        step.line = number;
        std::string kindWord;
        std::size_t used = 0;
        try {
            step.time = std::stod(timeWord, &used);
        } catch (...) {
            used = 0;
        }
        // A time that is no finite number would break the ordering of the steps.
        if (used != timeWord.size() || !std::isfinite(step.time) || step.time < 0.0 || !(words >> kindWord)) {
            error = "line " + std::to_string(number) + ": expected \"TIME STEP ...\"";
            return false;
        }
        auto kind = kinds().find(kindWord);
        if (kind == kinds().end()) {
            error = "line " + std::to_string(number) + ": unknown step \"" + kindWord + "\"";
            return false;
        }
        step.kind = kind->second;
        if (needsPoint(step.kind) && !(words >> step.x >> step.y)) {
            error = "line " + std::to_string(number) + ": " + kindWord + " needs X Y";
            return false;
        }
        if (step.kind == ScriptStep::Kind::Key && !(words >> step.keyCode)) {
            error = "line " + std::to_string(number) + ": key needs a CODE";
            return false;
        }
        const bool fetches = step.kind == ScriptStep::Kind::Get || step.kind == ScriptStep::Kind::Download;
        if (fetches && !(words >> step.path)) {
            error = "line " + std::to_string(number) + ": " + kindWord + " needs a PATH";
            return false;
        }
        if (step.kind == ScriptStep::Kind::Download && !(words >> step.file)) {
            error = "line " + std::to_string(number) + ": download needs a FILE";
            return false;
        }
        std::string extra;
        if (words >> extra) {
            error = "line " + std::to_string(number) + ": unexpected \"" + extra + "\"";
            return false;
        }
        parsed.steps.push_back(step);
    }
    std::stable_sort(parsed.steps.begin(), parsed.steps.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.time < b.time; });
    script = std::move(parsed);
    return true;
}

}  // namespace player
