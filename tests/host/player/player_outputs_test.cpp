// What the player cannot write or read is said, never a silent exit 0: a
// trace or summary cut short is an error, a writable folder it cannot write
// is told once at start-up and each failed write is in the log, and an asset
// folder it may not read is told as unreadable; every line a run tells goes
// to the error stream it is given.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host/player/player.h"
#include "support/player_test.h"

namespace player {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What is written to std::cerr while it lives, kept from the terminal.
class StandardErrorCatcher {
public:
    StandardErrorCatcher() : previous_(std::cerr.rdbuf(caught_.rdbuf())) {}
    ~StandardErrorCatcher() { std::cerr.rdbuf(previous_); }
    StandardErrorCatcher(const StandardErrorCatcher&) = delete;
    StandardErrorCatcher& operator=(const StandardErrorCatcher&) = delete;
    std::string text() const { return caught_.str(); }

private:
    std::ostringstream caught_;
    std::streambuf* previous_;
};

// An environment variable set while it lives, as it was afterwards.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char* name, const char* value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before, hadOne_ = true;
        ::setenv(name, value, 1);
    }
    ~EnvironmentSetting() {
        if (hadOne_) {
            ::setenv(name_, before_.c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

private:
    const char* name_;
    std::string before_;
    bool hadOne_ = false;
};

class PlayerOutputsTest : public testing_support::PlayerTest {
protected:
    int runInProcess(std::vector<std::string> args, std::ostream& summary, std::ostream& errors) {
        args.insert(args.begin(), {"player", "--writable", (folder_ / "writable").string(), "--until", "0.1"});
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        Options options;
        std::string error;
        EXPECT_TRUE(parseOptions(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
        return run(options, Script{}, summary, &errors);
    }

    // The player program run as the user "nobody" when the tests run as
    // root, for whom no folder is closed; its output caught in files.
    ProgramRun runProgram(std::vector<std::string> args) {
        args.insert(args.begin(), MEVI_PLAYER_PROGRAM);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const fs::path outFile = folder_ / "stdout.txt";
        const fs::path errFile = folder_ / "stderr.txt";
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ProgramRun result;
        if (out < 0 || err < 0) {
            ADD_FAILURE() << "cannot make the output files";
            return result;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            // Only calls safe after a fork until the program replaces this one.
            if (::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(125);
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                ::_exit(126);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out);
        ::close(err);
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child) {
            ADD_FAILURE() << "cannot run " << MEVI_PLAYER_PROGRAM;
            return result;
        }
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.out = readFile(outFile);
        result.err = readFile(errFile);
        return result;
    }
};

TEST_F(PlayerOutputsTest, ATraceOrASummaryThatCannotBeWrittenIsAnError) {
    std::ostringstream summary, errors;
    EXPECT_EQ(runInProcess({"--trace", "/dev/full"}, summary, errors), 2);
    EXPECT_EQ(errors.str(), "player: cannot write the trace to /dev/full\n");

    startAfresh();
    std::ofstream full("/dev/full");
    ASSERT_TRUE(full.is_open());
    std::ostringstream summaryErrors;
    EXPECT_EQ(runInProcess({"--summary"}, full, summaryErrors), 2);
    EXPECT_EQ(summaryErrors.str(), "player: cannot write the summary\n");

    // Both written whole: no error.
    startAfresh();
    std::ostringstream written, none;
    EXPECT_EQ(runInProcess({"--summary", "--trace", (folder_ / "trace.jsonl").string()}, written, none), 0);
    EXPECT_EQ(none.str(), "");
    EXPECT_FALSE(written.str().empty());
}

TEST_F(PlayerOutputsTest, AWritableFolderItCannotWriteIsToldOnceAndEachFailedWriteIsLogged) {
    const fs::path served = folder_ / "served";
    fs::create_directories(served / "cross/v2/ads_request/com.zarvoworks.mevikarsolan");
    std::ofstream(served / "cross/v2/ads_request/com.zarvoworks.mevikarsolan/android") << R"({"ads":[]})";
    const fs::path writable = folder_ / "writable";
    fs::permissions(writable, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    const ProgramRun run = runProgram({"--writable", writable.string(), "--serve", served.string(), "--until", "2",
                                       "--summary"});
    fs::permissions(writable, fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string told = "player: the writable folder \"" + writable.string() +
                             "\" cannot be written (Permission denied); every download will fail";
    int times = 0;
    for (const std::string& line : linesOf(run.err)) times += line == told;
    EXPECT_EQ(times, 1) << run.err;
    // A download is written to a temporary file beside its target as it arrives.
    EXPECT_NE(run.out.find("  log  engine: NetworkService: cannot write \"" + writable.string() +
                           "/internal/ZRVAds.json.part-"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\": Permission denied\n"), std::string::npos) << run.out;
}

TEST_F(PlayerOutputsTest, AnAssetFolderItMayNotReadIsToldAsUnreadable) {
    const fs::path assets = folder_ / "assets";
    fs::create_directories(assets / "tpack");
    fs::permissions(assets, fs::perms::none);
    const fs::path writable = folder_ / "open";
    fs::create_directories(writable);
    fs::permissions(writable, fs::perms::all);

    const ProgramRun run = runProgram({"--assets", assets.string(), "--writable", writable.string()});
    fs::permissions(assets, fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "player: cannot read the asset folder \"" + assets.string() + "\": Permission denied\n");
    EXPECT_EQ(run.out, "");
}

// The local server's lines, the window's and the refusals before the app
// starts: each one line on the stream the run is given, none on std::cerr.
TEST_F(PlayerOutputsTest, EveryLineOfARunGoesToTheGivenErrorStream) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string lineStart;
    };
    const std::string missing = (folder_ / "missing").string();
    const std::string served = (folder_ / "served").string();
    const std::string trace = (folder_ / "missing" / "trace.jsonl").string();
    const std::vector<Case> cases = {
        {{"--serve", missing}, 2, "player: cannot serve \"" + missing + "\": "},
        {{"--serve", served}, 0, "player: serving " + served + " at http://127.0.0.1:"},
        {{"--trace", trace}, 2, "player: cannot write the trace to " + trace},
        {{"--assets", missing}, 2, "player: no asset folder at \"" + missing + "\""},
        {{"--window"}, 3, "player: "},
    };
    // No window can open, and the window's sounds go nowhere.
    const EnvironmentSetting noVideo("SDL_VIDEODRIVER", "no-such-driver");
    const EnvironmentSetting silent("SDL_AUDIODRIVER", "dummy");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        startAfresh();
        fs::create_directories(served);
        std::ostringstream summary, errors;
        int exitCode = -1;
        std::string onStandardError;
        {
            const StandardErrorCatcher standardError;
            exitCode = runInProcess(c.args, summary, errors);
            onStandardError = standardError.text();
        }
        EXPECT_EQ(exitCode, c.exitCode);
        EXPECT_EQ(errors.str().rfind(c.lineStart, 0), 0u) << errors.str();
        EXPECT_EQ(linesOf(errors.str()).size(), 1u) << errors.str();
        EXPECT_EQ(onStandardError, "");
    }
}

}  // namespace
}  // namespace player
