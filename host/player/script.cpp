#include "host/player/script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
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
        {"snapshot", ScriptStep::Kind::Snapshot},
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

bool readScriptFile(const std::string& path, Script& script, std::string& error) {
    script.steps.clear();
    std::error_code ec;
    // A folder opens as a stream on some systems and then reads as nothing.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": a folder, not a script file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad() || text.bad()) {
        error = "cannot read " + path;
        return false;
    }
    if (!parseScript(text.str(), script, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace player
