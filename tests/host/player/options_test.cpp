// The player's command line: defaults, every option, and refusals that say
// what was wrong; the usage lists what the option table holds.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/player/player.h"
#include "host/player/snapshot.h"

namespace player {
namespace {

// Puts a program name in front, as a C argument list starts with one, and leaves the rest to
// parseOptions. args is taken by value, so the insert changes a copy and the pointers in argv stay
// good until this function returns. The list has no closing null pointer, so its length is told by
// the count alone. On a refusal the result is false and the reason is in error.
bool parse(std::vector<std::string> args, Options& options, std::string& error) {
    args.insert(args.begin(), "player");
    std::vector<char*> argv;
    // The loop needs a reference, since data() of a copy would dangle at the next round. The name
    // is inserted before any pointer is taken because inserting moves the strings.
    for (std::string& arg : args) argv.push_back(arg.data());
    return parseOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(PlayerOptionsTest, NoOptionsGiveThePhoneDefaults) {
    Options options;
    std::string error;
    ASSERT_TRUE(parse({}, options, error)) << error;
    EXPECT_EQ(options.screen.width, 1024.0f);
    EXPECT_EQ(options.screen.height, 768.0f);
    // A seed of 0 is a legal value, so the number alone could not tell a seeded run from an
    // unseeded one; this flag does.
    EXPECT_FALSE(options.seeded);
    EXPECT_DOUBLE_EQ(options.until, 30.0);
    EXPECT_EQ(options.assets, "");
    EXPECT_EQ(options.writable, "");
    EXPECT_EQ(options.start, "");
    EXPECT_EQ(options.mode, "");
    EXPECT_EQ(options.scriptFile, "");
    EXPECT_EQ(options.traceFile, "");
    EXPECT_FALSE(options.summary);
    EXPECT_FALSE(options.help);
}

// Asking for help is no mistake, whatever else the line holds.
TEST(PlayerOptionsTest, HelpIsAskedForByEitherName) {
    // The last two lists mix help with other options, one of them unknown. "--fullscreen" is
    // refused when it stands alone, so success here shows that help outweighs the refusal.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"--until", "5", "--help"}, {"-h", "--fullscreen"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        Options options;
        std::string error;
        EXPECT_TRUE(parse(args, options, error)) << error;
        EXPECT_TRUE(options.help);
    }
}

// The usage documents every script step and every column a snapshot row holds.
TEST(PlayerOptionsTest, UsageNamesEveryStepAndSnapshotColumn) {
    const std::string text = usage();
    // A step is searched with "T " before it, the form in which the usage writes it, so a word
    // such as "key" in running text does not count.
    for (const char* step : {"tap", "press", "move", "release", "key", "background", "foreground", "java-pause",
                             "java-resume", "snapshot", "screenshot"}) {
        EXPECT_NE(text.find(std::string("T ") + step), std::string::npos) << step;
    }
    // Searching from this heading on keeps a column name used earlier in the usage from passing
    // the test. The assertion has to come first, as substr throws when it starts at npos.
    const std::size_t columns = text.find("The snapshot event");
    ASSERT_NE(columns, std::string::npos);
    for (const std::string& column : snapshotColumns()) {
        // The pattern takes a line start, an indent, any number of "name, " items and then the
        // column, closed by a blank or a comma. In a line "  depth, class, ..." it finds "class"
        // after skipping "depth, ", but it would not find "clas", because an "s" follows.
        EXPECT_TRUE(std::regex_search(text.substr(columns), std::regex("\\n +([a-zA-Z]+, )*" + column + "[ ,]")))
            << column;
    }
}

// Each option of the table has its line in the usage, with its value and its
// whole text, and the synopsis names it; the usage lists no option beside them.
TEST(PlayerOptionsTest, UsageListsEveryOptionOfTheTable) {
    const std::string text = usage();
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Brings text to single blanks, so line breaks and column alignment do not count when it is
    // compared: "a   b\n  c" becomes "a b c", and text of blanks alone becomes empty.
    auto words = [](const std::string& text) {
        std::istringstream in(text);
        std::string joined;
        for (std::string word; in >> word;) joined += (joined.empty() ? "" : " ") + word;
        return joined;
    };
    std::size_t optionLines = 0;
    // rfind from position 0 can match at the start of the line alone, so it is a prefix test, and
    // its result adds 1 or 0. A continuation line, indented by four blanks, is not counted.
    for (const std::string& line : lines) optionLines += line.rfind("  -", 0) == 0;
    // The loop below finds a table entry that the usage lacks; this count finds a usage line that
    // the table lacks.
    EXPECT_EQ(optionLines, playerOptions().size());
    const std::string synopsis = text.substr(0, text.find("\n\n"));

    for (const PlayerOption& option : playerOptions()) {
        SCOPED_TRACE(option.name);
        // Builds the left column as the usage prints it. A name "--x" with the alias "-x" and the
        // value "N" gives "--x, -x N"; an empty alias or value adds nothing.
        std::string form = option.name;
        if (*option.alias) form += std::string(", ") + option.alias;
        if (*option.value) form += std::string(" ") + option.value;
        // The line is found by the form with two blanks on either side. The closing blanks keep a
        // form from matching a longer one that starts alike, as "--serve" and "--server" do.
        std::size_t at = 0;
        while (at < lines.size() && lines[at].rfind("  " + form + "  ", 0) != 0) ++at;
        // Without a match the index equals the number of lines, so going on would read past the
        // end.
        ASSERT_LT(at, lines.size()) << text;
        // The text runs on over the indented lines that follow.
        std::string listed = lines[at];
        while (++at < lines.size() && lines[at].rfind("    ", 0) == 0) listed += " " + lines[at];
        EXPECT_EQ(words(listed), words(form + " " + option.help));
        // An option that answers alone stands bare in the synopsis; the others stand in brackets
        // with their alias and value, as in "[--x, -x N]".
        EXPECT_NE(synopsis.find(option.answersAlone ? std::string(" ") + option.name
                                                    : "[" + form + "]"),
                  std::string::npos)
            << synopsis;
    }
}

// Parsing follows the table: every option is read under each of its names, and
// one with a value refuses to go without it.
TEST(PlayerOptionsTest, EveryOptionOfTheTableIsReadUnderItsNames) {
    for (const PlayerOption& option : playerOptions()) {
        for (const char* name : {option.name, option.alias}) {
            // An option without an alias holds an empty string here, which would otherwise be
            // parsed as an argument of its own.
            if (!*name) continue;
            SCOPED_TRACE(name);
            Options options;
            std::string error;
            // The option stands last on the line, so nothing is left to be its value. The message
            // must repeat the name as it was typed, the alias included.
            if (*option.value) {
                EXPECT_FALSE(parse({name}, options, error));
                EXPECT_EQ(error, std::string(name) + " needs a value");
            } else {
                EXPECT_TRUE(parse({name}, options, error)) << error;
            }
        }
    }
}

TEST(PlayerOptionsTest, EachOptionIsRead) {
    struct Case {
        std::vector<std::string> args;
        // A whole Options, not just the field under test: the fields a case leaves alone are
        // compared at their defaults, so an option that also disturbs another compared field
        // fails.
        Options expected;
    };
    // Starts from the defaults and applies one change. The parameter is auto because each lambda
    // in the table has a type of its own.
    auto with = [](auto change) {
        Options options;
        change(options);
        return options;
    };
    // Several rows sit on a limit: 16384 is the widest screen, as 16385 is refused below, and
    // 4294967295 is the greatest 32-bit unsigned number. A server address loses its closing slash,
    // but its scheme keeps the case it was typed in.
    const std::vector<Case> cases = {
        {{"--screen", "1280x1024"}, with([](Options& o) { o.screen = engine::Size(1280.0f, 1024.0f); })},
        {{"--screen", "800X600"}, with([](Options& o) { o.screen = engine::Size(800.0f, 600.0f); })},
        {{"--screen", "16384x1"}, with([](Options& o) { o.screen = engine::Size(16384.0f, 1.0f); })},
        {{"--seed", "0"}, with([](Options& o) { o.seeded = true; })},
        {{"--seed", "4294967295"}, with([](Options& o) { o.seeded = true, o.seed = 4294967295u; })},
        {{"--until", "0"}, with([](Options& o) { o.until = 0.0; })},
        {{"--until", "2.5"}, with([](Options& o) { o.until = 2.5; })},
        {{"--start", "SceneRead02"}, with([](Options& o) { o.start = "SceneRead02"; })},
        {{"--start", "SceneMenu", "--mode", "auto"}, with([](Options& o) { o.start = "SceneMenu", o.mode = "auto"; })},
        {{"--mode", "read", "--start", "SceneRead05"},
         with([](Options& o) { o.start = "SceneRead05", o.mode = "read"; })},
        {{"--assets", "/a", "--writable", "/w", "--script", "s.txt", "--trace", "-", "--summary"},
         with([](Options& o) {
             o.assets = "/a", o.writable = "/w", o.scriptFile = "s.txt", o.traceFile = "-", o.summary = true;
         })},
        {{"--latency", "0.25", "--server", "https://ads.example/"},
         with([](Options& o) { o.latency = 0.25, o.server = "https://ads.example"; })},
        {{"--server", "http://127.0.0.1:8080"}, with([](Options& o) { o.server = "http://127.0.0.1:8080"; })},
        {{"--server", "HTTPS://[::1]:9/"}, with([](Options& o) { o.server = "HTTPS://[::1]:9"; })},
        {{"--serve", "/srv", "--port", "8080"}, with([](Options& o) { o.serve = "/srv", o.port = 8080; })},
        // A later option wins, as on most command lines.
        {{"--until", "5", "--until", "7"}, with([](Options& o) { o.until = 7.0; })},
        {{"--window", "--screen", "800x600"},
         with([](Options& o) { o.window = true, o.screen = engine::Size(800.0f, 600.0f); })},
        {{"--has-display"}, with([](Options& o) { o.hasDisplayQuestion = true; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        Options options;
        std::string error;
        ASSERT_TRUE(parse(c.args, options, error)) << error;
        EXPECT_EQ(options.screen.width, c.expected.screen.width);
        EXPECT_EQ(options.screen.height, c.expected.screen.height);
        EXPECT_EQ(options.seeded, c.expected.seeded);
        EXPECT_EQ(options.seed, c.expected.seed);
        EXPECT_DOUBLE_EQ(options.until, c.expected.until);
        EXPECT_EQ(options.start, c.expected.start);
        EXPECT_EQ(options.mode, c.expected.mode);
        EXPECT_EQ(options.assets, c.expected.assets);
        EXPECT_EQ(options.writable, c.expected.writable);
        EXPECT_EQ(options.scriptFile, c.expected.scriptFile);
        EXPECT_EQ(options.traceFile, c.expected.traceFile);
        EXPECT_EQ(options.summary, c.expected.summary);
        EXPECT_DOUBLE_EQ(options.latency, c.expected.latency);
        EXPECT_EQ(options.server, c.expected.server);
        EXPECT_EQ(options.serve, c.expected.serve);
        EXPECT_EQ(options.port, c.expected.port);
        EXPECT_EQ(options.window, c.expected.window);
        EXPECT_EQ(options.hasDisplayQuestion, c.expected.hasDisplayQuestion);
    }
}

TEST(PlayerOptionsTest, AWindowRunsUntilClosedUnlessUntilIsGiven) {
    Options options;
    std::string error;
    ASSERT_TRUE(parse({"--window"}, options, error)) << error;
    // The default end is 30 s, so the value cannot tell whether --until was typed. The second line
    // gives just that 30 and must still set the flag. Both parses share one Options, so the unset
    // flag has to be checked first.
    EXPECT_FALSE(options.untilGiven);
    ASSERT_TRUE(parse({"--window", "--until", "30"}, options, error)) << error;
    EXPECT_TRUE(options.untilGiven);
}

TEST(PlayerOptionsTest, BadOptionsAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        // Just the start of the message is fixed; what follows may change without breaking a case.
        const char* errorStart;
    };
    // The numbers lie one step past a limit (16385, 4294967296, 65536) or are too long for 64
    // bits, so a reader that wraps around would be caught. "nan", "inf" and "1e3" are forms that
    // the C library's floating-point readers accept, so a parser built on those has to refuse them
    // itself.
    const std::vector<Case> cases = {
        {{"--screen", "1280"}, "--screen wants WxH"},
        {{"--screen", "1280x"}, "--screen wants WxH"},
        {{"--screen", "x1024"}, "--screen wants WxH"},
        {{"--screen", "0x768"}, "--screen wants WxH"},
        {{"--screen", "-1024x768"}, "--screen wants WxH"},
        {{"--screen", "1280 x1024"}, "--screen wants WxH"},
        {{"--screen", "1280x1024x2"}, "--screen wants WxH"},
        {{"--screen", "16385x768"}, "--screen wants WxH"},
        {{"--screen", "99999999999999999999999x768"}, "--screen wants WxH"},
        {{"--seed", "-1"}, "--seed wants a whole number"},
        {{"--seed", "1.5"}, "--seed wants a whole number"},
        {{"--seed", "1e3"}, "--seed wants a whole number"},
        {{"--seed", "4294967296"}, "--seed wants a whole number"},
        {{"--seed", ""}, "--seed wants a whole number"},
        {{"--until", "-1"}, "--until wants seconds"},
        {{"--until", "nan"}, "--until wants seconds"},
        {{"--until", "inf"}, "--until wants seconds"},
        {{"--until", "1s"}, "--until wants seconds"},
        {{"--start", "SceneNowhere"}, "unknown screen SceneNowhere"},
        {{"--start", "scenemenu"}, "unknown screen scenemenu"},
        {{"--start", "SceneMenu", "--mode", "fast"}, "--mode is auto or read"},
        {{"--mode", "auto"}, "--mode goes with --start"},
        {{"--screen"}, "--screen needs a value"},
        {{"--start", "SceneMenu", "--trace"}, "--trace needs a value"},
        {{"--latency", "-0.5"}, "--latency wants seconds"},
        {{"--latency", "soon"}, "--latency wants seconds"},
        {{"--server", "ftp://example.org"}, "--server wants an http or https address"},
        {{"--server", "example.org"}, "--server wants an http or https address"},
        // The app's own address reader decides, with no query or fragment to add paths after.
        {{"--server", "http://a b"}, "--server wants an http or https address"},
        {{"--server", "http://127.0.0.1:9/p?q#f"}, "--server wants an http or https address"},
        {{"--server", "http://127.0.0.1:9?q"}, "--server wants an http or https address"},
        {{"--server", "http://127.0.0.1:9/#f"}, "--server wants an http or https address"},
        {{"--server", "http://user@127.0.0.1:9"}, "--server wants an http or https address"},
        {{"--server", "http://"}, "--server wants an http or https address"},
        {{"--server", "http://a\\b"}, "--server wants an http or https address"},
        {{"--server", "http://a\nb"}, "--server wants an http or https address"},
        {{"--server", "http://a", "--serve", "/srv"}, "--server and --serve exclude each other"},
        {{"--port", "8080"}, "--port goes with --serve"},
        {{"--serve", "/srv", "--port", "65536"}, "--port wants a whole number"},
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"SceneMenu"}, "unknown option SceneMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        Options options;
        std::string error;
        EXPECT_FALSE(parse(c.args, options, error));
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
    }
}

}  // namespace
}  // namespace player
