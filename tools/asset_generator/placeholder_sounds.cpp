/*
 * Reads the table of narration lines and music names, and turns a line into a sound by running the
 * speech program as a child process. Parsing checks each entry and fills the caller's table only
 * when the whole document passes. narrateLine speaks at the usual pace first, measures the clip
 * and speaks again faster if it is too long. Each reading goes through speakLine, which sends the
 * text down one pipe, collects WAV data from another and then checks the child's exit status.
 */
#include "tools/asset_generator/placeholder_sounds.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/asset_generator/asset_manifest.h"

// Handed to posix_spawn so the child runs with this process's environment.
extern char** environ;

namespace assets {

namespace {

constexpr int kUsualPace = 175;    // espeak-ng's own words a minute
constexpr int kFastestPace = 300;  // past this a child no longer follows
constexpr double kFill = 0.9;      // of its seconds a line may take

// Checks member types before reading them, because RapidJSON's getters require the matching type.
// On failure `line` may be partly filled, and the caller drops it.
bool readLine(const rapidjson::Value& value, const std::string& where, NarrationLine& line, std::string& error) {
    if (!value.IsObject() || !value.HasMember("clip") || !value["clip"].IsString() || !value.HasMember("text") ||
        !value["text"].IsString() || !value.HasMember("seconds") || !value["seconds"].IsNumber()) {
        error = where + ": wants {\"clip\": name, \"seconds\": number, \"text\": text}";
        return false;
    }
    line.clip = value["clip"].GetString();
    line.text = value["text"].GetString();
    line.seconds = value["seconds"].GetDouble();
    if (!isSafeRelativePath(line.clip)) {
        error = where + ": \"" + line.clip + "\" is not a safe relative path";
        return false;
    }
    // Writing the test as !(seconds > 0) also turns down NaN, which a plain `<= 0` would let
    // through. A text of only spaces and tabs counts as missing.
    if (line.text.find_first_not_of(" \t") == std::string::npos || !(line.seconds > 0.0) ||
        !std::isfinite(line.seconds)) {
        error = where + " (\"" + line.clip + "\"): wants a text and seconds above 0";
        return false;
    }
    return true;
}

// Writes all of `text` to the descriptor, then closes it.
void writeAndClose(int fd, const std::string& text) {
    // write may take only part of the text, so the loop goes on from `at`. An interrupted call is
    // retried and any other error ends the loop; closing the descriptor afterwards tells the
    // reader that its input is complete.
    std::size_t at = 0;
    while (at < text.size()) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

}  // namespace

// The pointer refers to an element of `lines`, so it holds only while that vector is unchanged. An
// unknown clip gives null.
const NarrationLine* PlaceholderSoundTable::findLine(const std::string& clip) const {
    for (const NarrationLine& line : lines) {
        if (line.clip == clip) return &line;
    }
    return nullptr;
}

bool PlaceholderSoundTable::isMusic(const std::string& name) const {
    return std::find(music.begin(), music.end(), name) != music.end();
}

bool parsePlaceholderSoundTable(const std::string& json, PlaceholderSoundTable& table, std::string& error) {
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError()) {
        error = std::string("not JSON: ") + rapidjson::GetParseError_En(document.GetParseError()) + " at offset " +
                std::to_string(document.GetErrorOffset());
        return false;
    }
    if (!document.IsObject() || !document.HasMember("voice") || !document["voice"].IsString() ||
        !document.HasMember("lines") || !document["lines"].IsArray() || !document.HasMember("music") ||
        !document["music"].IsArray()) {
        error = "wants {\"voice\": name, \"lines\": [...], \"music\": [...]}";
        return false;
    }
    // Entries are gathered here and moved to `table` at the very end, so a failure part way leaves
    // the caller's table untouched.
    PlaceholderSoundTable parsed;
    parsed.voice = document["voice"].GetString();
    // The voice goes to the synthesiser as an argument: letters, digits and "-+_", no leading "-".
    if (parsed.voice.empty() || parsed.voice[0] == '-' || parsed.voice.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                               "0123456789-+_") != std::string::npos) {
        error = "voice \"" + parsed.voice + "\": wants a voice name";
        return false;
    }
    // Shared by both lists, so a name can be neither repeated within one nor listed as both a line
    // and music.
    std::set<std::string> seen;
    const auto& lines = document["lines"];
    for (rapidjson::SizeType i = 0; i < lines.Size(); ++i) {
        NarrationLine line;
        if (!readLine(lines[i], "lines[" + std::to_string(i) + "]", line, error)) return false;
        if (!seen.insert(line.clip).second) {
            error = "lines[" + std::to_string(i) + "]: \"" + line.clip + "\" is listed twice";
            return false;
        }
        parsed.lines.push_back(std::move(line));
    }
    const auto& music = document["music"];
    for (rapidjson::SizeType i = 0; i < music.Size(); ++i) {
        if (!music[i].IsString() || !isSafeRelativePath(music[i].GetString()) ||
            !seen.insert(music[i].GetString()).second) {
            error = "music[" + std::to_string(i) + "]: wants a safe sound name listed once";
            return false;
        }
        parsed.music.emplace_back(music[i].GetString());
    }
    table = std::move(parsed);
    return true;
}

bool loadPlaceholderSoundTable(const std::string& path, PlaceholderSoundTable& table, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot read";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!parsePlaceholderSoundTable(text.str(), table, error)) {
        // The parser does not know the file name, so it is put in front of the message here.
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool speakLine(const std::string& espeak, const std::string& voice, const std::string& text, int wordsPerMinute,
               SoundClip& clip, std::string& error) {
    int input[2], output[2];
    // O_CLOEXEC keeps the pipe's original descriptors out of the executed program. If the child
    // kept a write end of its own input, it would not see that input end. The copies that dup2
    // makes on stdin and stdout do not carry the flag and stay open.
    if (::pipe2(input, O_CLOEXEC) != 0) {
        error = "cannot make a pipe";
        return false;
    }
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        error = "cannot make a pipe";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const std::string pace = std::to_string(wordsPerMinute);
    std::vector<std::string> args = {espeak, "-v", voice, "-s", pace, "--stdout", "--stdin"};
    // argv points into the strings of `args`, so `args` must stay alive and unchanged until the
    // spawn, and the list must end with a null pointer.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn does not search PATH, so `espeak` has to be a path to the program.
    const int spawned = posix_spawn(&child, espeak.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent then closes its copies of the child's ends. While it held the write end of
    // `output`, the read loop below would not reach the end of the data.
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(input[1]);
        ::close(output[0]);
        error = espeak + ": cannot be run";
        return false;
    }
    // One line is far smaller than a pipe holds: write it all, then read.
    signal(SIGPIPE, SIG_IGN);
    // With SIGPIPE ignored, a child that exits early makes the write fail instead of ending this
    // process. The setting applies to the whole process and stays in place after the call.
    writeAndClose(input[1], text + "\n");
    std::string wav;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(output[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        wav.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(output[0]);
    // Waiting collects the child so that no zombie remains, and an interrupted wait is repeated.
    // Both a death by signal and a non-zero exit status count as failure.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = espeak + " failed on \"" + text + "\"";
        return false;
    }
    if (!parseWav(wav, clip, error)) {
        error = espeak + ": " + error;
        return false;
    }
    return true;
}

bool narrateLine(const std::string& espeak, const std::string& voice, const NarrationLine& line, SoundClip& clip,
                 std::string& error) {
    if (!speakLine(espeak, voice, line.text, kUsualPace, clip, error)) return false;
    // For a line of 5 seconds the room is 4.5, which leaves a short gap before the next clip.
    const double room = kFill * line.seconds;
    if (clip.seconds() <= room) return true;
    // The pace grows by the ratio of overrun: 6 seconds of speech in a room of 4.5 gives 175 * 6 /
    // 4.5 = 233.3, rounded up to 234. A first reading of 9 seconds would need 350 and is held at
    // 300. The second reading replaces the first in `clip` and is not measured again.
    const int pace = std::min(kFastestPace, static_cast<int>(std::ceil(kUsualPace * clip.seconds() / room)));
    return speakLine(espeak, voice, line.text, pace, clip, error);
}

}  // namespace assets
