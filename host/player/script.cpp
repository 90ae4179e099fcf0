/*
 * Turns a script's text into a list of timed steps, sorted and with its repeats written out.
 * readScriptFile reads the file in bounded pieces and hands the text to parseScript, which goes
 * line by line: it strips the comment, then opens a repeat, closes one, or lets parseStep fill a
 * single step. Steps inside a repeat wait in a RepeatBlock until its end line and are copied then,
 * once a round. A failure sets error and leaves the caller's script empty, since the steps gather
 * in a local Script that replaces it only on success.
 */
#include "host/player/script.h"

#include <algorithm>
#include <cctype>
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

// One table serves both directions: parseStep looks a word up here and stepKindName searches it
// backwards. A new kind needs its word here, else scripts cannot name it and stepKindName gives
// "?".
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
        {"stats", ScriptStep::Kind::Stats},
        {"snapshot", ScriptStep::Kind::Snapshot},
        {"get", ScriptStep::Kind::Get},
        {"download", ScriptStep::Kind::Download},
        {"link", ScriptStep::Kind::Link},
        {"screenshot", ScriptStep::Kind::Screenshot},
    };
    return table;
}

bool needsPoint(ScriptStep::Kind kind) {
    return kind == ScriptStep::Kind::Tap || kind == ScriptStep::Kind::Press || kind == ScriptStep::Kind::Move ||
           kind == ScriptStep::Kind::Release;
}

}  // namespace

// The pointer needs no freeing and outlives the call, because it points into the static table,
// which does not change once built.
const char* stepKindName(ScriptStep::Kind kind) {
    for (const auto& entry : kinds()) {
        if (entry.second == kind) return entry.first.c_str();
    }
    return "?";
}

namespace {

// Bounds a script, so a typing slip in a repeat count or a wrong file
// (/dev/zero, a log) cannot fill memory.
constexpr long long kMostSteps = 1000000;
constexpr std::size_t kMostScriptBytes = 4 * 1024 * 1024;

// Where the line's comment begins: a "#" at the start or after white space,
// so an address's "#fragment" stays part of its step.
std::size_t commentStart(const std::string& line) {
    // In "3 link /p#part # note" the first "#" follows a "p" and is passed over; the second
    // follows a space and is returned.
    for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1)) {
        // The cast matters: isspace is undefined for a negative char, which a UTF-8 byte can be.
        if (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1]))) return at;
    }
    return std::string::npos;
}

std::string lineError(int number, const std::string& what) { return "line " + std::to_string(number) + ": " + what; }

// The whole word has to be the number: for "2.5x" stod uses 3 of 4 characters and the sizes
// differ. When stod throws, used is 0, which matches no word read from a stream, so callers must
// not pass an empty one. "nan" and "inf" get through stod and are stopped by isfinite.
bool parseTime(const std::string& word, double& time) {
    std::size_t used = 0;
    try {
        time = std::stod(word, &used);
    } catch (...) {
        used = 0;
    }
    // A time that is no finite number would break the ordering of the steps.
    return used == word.size() && std::isfinite(time) && time >= 0.0;
}

// One step from the words after its time; false with error set on a fault.
bool parseStep(std::istringstream& words, int number, ScriptStep& step, std::string& error) {
    std::string kindWord;
    if (!(words >> kindWord)) {
        error = lineError(number, "expected \"TIME STEP ...\"");
        return false;
    }
    auto kind = kinds().find(kindWord);
    if (kind == kinds().end()) {
        error = lineError(number, "unknown step \"" + kindWord + "\"");
        return false;
    }
    step.kind = kind->second;
    if (needsPoint(step.kind) && !(words >> step.x >> step.y)) {
        error = lineError(number, kindWord + " needs X Y");
        return false;
    }
    if (step.kind == ScriptStep::Kind::Key && !(words >> step.keyCode)) {
        error = lineError(number, "key needs a CODE");
        return false;
    }
    // These three share the read of the path; a download then takes its file as the next word, so
    // neither can hold white space.
    const bool fetches = step.kind == ScriptStep::Kind::Get || step.kind == ScriptStep::Kind::Download ||
                         step.kind == ScriptStep::Kind::Link;
    if (fetches && !(words >> step.path)) {
        error = lineError(number, kindWord + " needs a PATH");
        return false;
    }
    if (step.kind == ScriptStep::Kind::Download && !(words >> step.file)) {
        error = lineError(number, "download needs a FILE");
        return false;
    }
    if (step.kind == ScriptStep::Kind::Screenshot && !(words >> step.file)) {
        error = lineError(number, "screenshot needs a FILE");
        return false;
    }
    // Left-over words are an error, so "3 tap 10 20 30" fails on "30" instead of dropping it.
    std::string extra;
    if (words >> extra) {
        error = lineError(number, "unexpected \"" + extra + "\"");
        return false;
    }
    return true;
}

// A repeat being gathered: started at the head line and copied into the steps at "end". Here line
// is the head's line, which errors about the whole block name.
struct RepeatBlock {
    double start = 0.0;
    long long count = 0;
    double every = 0.0;
    int line = 0;
    std::vector<ScriptStep> body;  // times relative to the round's start
};

// The caller has already read the time and the word "repeat", so reading starts at COUNT. SECONDS
// may be 0, which puts all rounds at the same time.
bool parseRepeatHead(std::istringstream& words, int number, RepeatBlock& block, std::string& error) {
    std::string everyWord, secondsWord, extra;
    double every = 0.0;
    if (!(words >> block.count) || !(words >> everyWord) || everyWord != "every" || !(words >> secondsWord) ||
        !parseTime(secondsWord, every) || (words >> extra)) {
        error = lineError(number, "expected \"TIME repeat COUNT every SECONDS\"");
        return false;
    }
    // This bound also keeps the product of count and body size, taken at "end", well inside long
    // long.
    if (block.count < 1 || block.count > kMostSteps) {
        error = lineError(number, "a repeat count lies in 1 to " + std::to_string(kMostSteps));
        return false;
    }
    block.every = every;
    block.line = number;
    return true;
}

}  // namespace

bool parseScript(const std::string& text, Script& script, std::string& error) {
    // A malformed script leaves no half of itself behind.
    script.steps.clear();
    if (text.size() > kMostScriptBytes) {
        error = "a script is at most " + std::to_string(kMostScriptBytes) + " bytes";
        return false;
    }
    Script parsed;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool inRepeat = false;
    RepeatBlock block;
    long long total = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in an error is the line's place in the
        // file.
        ++number;
        const std::size_t comment = commentStart(line);
        if (comment != std::string::npos) line.erase(comment);
        std::istringstream words(line);
        std::string timeWord;
        if (!(words >> timeWord)) continue;  // blank or comment
        // Tested before the time is parsed, because "end" stands without one.
        if (timeWord == "end") {
            std::string extra;
            if (!inRepeat || (words >> extra)) {
                error = lineError(number, inRepeat ? "unexpected words after end" : "end without repeat");
                return false;
            }
            inRepeat = false;
            // Summed before a single copy is made, so a repeat that is too large is refused
            // without taking the memory. A body of 3 steps run 400,000 times would make 1,200,000
            // and fails here.
            total += block.count * static_cast<long long>(block.body.size());
            if (total > kMostSteps) {
                error = lineError(block.line, "the repeat makes more than " + std::to_string(kMostSteps) + " steps");
                return false;
            }
            // "5 repeat 3 every 2" with the body line "0.5 tap 10 20" gives taps at 5.5, 7.5 and
            // 9.5, in rounds 1, 2 and 3. Each copy keeps the body line's own number.
            for (long long round = 0; round < block.count; ++round) {
                for (ScriptStep step : block.body) {
                    step.time += block.start + static_cast<double>(round) * block.every;
                    step.round = static_cast<int>(round + 1);
                    parsed.steps.push_back(step);
                }
            }
            continue;
        }
        ScriptStep step;
        step.line = number;
        if (!parseTime(timeWord, step.time)) {
            error = lineError(number, "expected \"TIME STEP ...\"");
            return false;
        }
        // The next word is read once here to spot a repeat, and again by parseStep if it is none.
        std::streampos afterTime = words.tellg();
        std::string kindWord;
        if (words >> kindWord && kindWord == "repeat") {
            if (inRepeat) {
                error = lineError(number, "a repeat inside a repeat");
                return false;
            }
            block = RepeatBlock{};
            block.start = step.time;
            if (!parseRepeatHead(words, number, block, error)) return false;
            inRepeat = true;
            continue;
        }
        // Cleared first, because reading the kind may have failed at the end of the line, and
        // seekg does nothing on a failed stream.
        words.clear();
        words.seekg(afterTime);
        if (!parseStep(words, number, step, error)) return false;
        if (inRepeat) {
            // Not counted yet: the whole block is added to total at "end".
            block.body.push_back(step);
        } else {
            if (++total > kMostSteps) {
                error = lineError(number, "the script makes more than " + std::to_string(kMostSteps) + " steps");
                return false;
            }
            parsed.steps.push_back(step);
        }
    }
    if (inRepeat) {
        error = lineError(block.line, "repeat without end");
        return false;
    }
    // Lines need not come in time order, and a repeat's rounds can overlap each other or later
    // steps, so the sort is needed even for a tidy file.
    std::stable_sort(parsed.steps.begin(), parsed.steps.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.time < b.time; });
    script = std::move(parsed);
    return true;
}

bool readScriptFile(const std::string& path, Script& script, std::string& error) {
    script.steps.clear();
    // With an error code is_directory does not throw; a missing path counts as no folder and fails
    // at the open below.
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
    // Read in pieces just past the bound, so a file without end (a device,
    // a pipe) stops there too and the parse refuses it.
    std::string text;
    char piece[64 * 1024];
    // The last, short piece makes read fail yet leaves its bytes in gcount, hence the second
    // condition.
    while (text.size() <= kMostScriptBytes && (in.read(piece, sizeof piece) || in.gcount() > 0)) {
        text.append(piece, static_cast<std::size_t>(in.gcount()));
    }
    // A read error must not pass as the end of the file, or a script cut short could run.
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    if (!parseScript(text, script, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace player
