/*
 * Turns the command line into an Options value and writes the usage text, both from the single
 * table kOptions. A row names the option, its value and help, and holds the function that checks
 * the text and stores it. parseOptions() finds the row for an argument, hands its text to that
 * reader, and finally runs the checks that concern several options at once. Errors travel back as
 * false plus a message. A new option therefore needs a row and a reader, and a combination check
 * if it depends on another option.
 */
#include "host/player/options.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>

#include "core/screen_directory.h"
#include "engine/network/web_address.h"

namespace player {

namespace {

// Larger than any phone screen; keeps the design arithmetic far from overflow.
constexpr long kMaxScreenSide = 16384;
// The synopsis and the option lines wrap before this column.
constexpr std::size_t kUsageWidth = 100;

// Digits only (no sign, no spaces), at most `limit`.
bool parseWholeNumber(const std::string& text, unsigned long long limit, unsigned long long& value) {
    // Twenty digits is the length of the largest 64-bit value, so longer text is refused at once.
    // Leading zeros are accepted: "007" reads as 7.
    if (text.empty() || text.size() > 20) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const unsigned long long digit = static_cast<unsigned long long>(c - '0');
        // Tests before multiplying, so value never exceeds the limit or overflows. With limit
        // 65535 and value 6553, a 5 passes because 65530 / 10 is 6553, while a 6 fails because
        // 65529 / 10 is 6552. The limit must be at least 9, or limit - digit would wrap around.
        if (value > (limit - digit) / 10) return false;
        value = value * 10 + digit;
    }
    return true;
}

// Splits at the first x, so "10x20x30" fails on the x left in the height, and "x768" fails on its
// empty width. The size is written only on success, which leaves the default untouched after a bad
// text.
bool parseSize(const std::string& text, engine::Size& size) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    unsigned long long w = 0, h = 0;
    if (!parseWholeNumber(text.substr(0, x), kMaxScreenSide, w) ||
        !parseWholeNumber(text.substr(x + 1), kMaxScreenSide, h) || w == 0 || h == 0)
        return false;
    size = engine::Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

// A finite number of seconds, not negative.
bool parseSeconds(const std::string& text, double& value) {
    // std::stod throws when the text holds no number or one out of range; both end as a plain
    // false.
    try {
        std::size_t used = 0;
        value = std::stod(text, &used);
        // std::stod stops quietly at the first character it cannot use, so the count must cover
        // the whole text: "5s" uses one of two characters and fails. It also reads "inf" and
        // "nan", which the finite check refuses.
        return used == text.size() && std::isfinite(value) && value >= 0.0;
    } catch (...) {
        return false;
    }
}

// Shared by --until and --latency; the name serves only the message.
bool readSeconds(const char* name, const std::string& text, double& value, std::string& error) {
    if (parseSeconds(text, value)) return true;
    error = std::string(name) + " wants seconds (a finite number, not negative), got \"" + text + "\"";
    return false;
}

// A server base as the app reads addresses: http or https, a host and an
// optional port (a path may follow), no query, fragment or user name.
bool isServerBase(const std::string& address) {
    engine::web_address::Parts parts;
    // The extra search covers the whole address, so one of these three characters is refused even
    // inside the path.
    return engine::web_address::parse(address, parts) && address.find_first_of("?#@") == std::string::npos;
}

// The bound in the message comes from the constant, so the two cannot drift apart.
bool readScreen(const std::string& v, Options& o, std::string& error) {
    if (parseSize(v, o.screen)) return true;
    error = "--screen wants WxH (whole numbers from 1 to " + std::to_string(kMaxScreenSide) + "), got \"" + v + "\"";
    return false;
}

bool readSeed(const std::string& v, Options& o, std::string& error) {
    unsigned long long seed = 0;
    // The limit is the 32-bit maximum, so the cast below loses nothing.
    if (!parseWholeNumber(v, std::numeric_limits<std::uint32_t>::max(), seed)) {
        error = "--seed wants a whole number from 0 to 4294967295, got \"" + v + "\"";
        return false;
    }
    // The flag tells an explicit seed of 0 from no seed at all.
    o.seeded = true;
    o.seed = static_cast<unsigned int>(seed);
    return true;
}

bool readMode(const std::string& v, Options& o, std::string& error) {
    // Stored before the check, but a refused word ends parsing with false. A stored mode is never
    // empty, which lets the combination check use emptiness to mean that the option was not given.
    o.mode = v;
    if (v == "auto" || v == "read") return true;
    error = "--mode is auto or read";
    return false;
}

// Stores the base without trailing slashes, so a path ending in "/app//" is kept as "/app" and
// joining a path that begins with "/" gives a single slash.
bool readServer(const std::string& v, Options& o, std::string& error) {
    if (!isServerBase(v)) {
        error = "--server wants an http or https address of a host and an optional port, without query or "
                "fragment, got \"" + v + "\"";
        return false;
    }
    o.server = v;
    // The paths the app adds begin with "/".
    while (!o.server.empty() && o.server.back() == '/') o.server.pop_back();
    return true;
}

bool readPort(const std::string& v, Options& o, std::string& error) {
    unsigned long long port = 0;
    if (!parseWholeNumber(v, 65535, port)) {
        error = "--port wants a whole number from 0 to 65535, got \"" + v + "\"";
        return false;
    }
    // Fits an int, as the value is at most 65535.
    o.port = static_cast<int>(port);
    return true;
}

using Text = const std::string&;
using Error = std::string&;

// The member to fill is a template argument, so each use is an ordinary function without captured
// state and fits in the table. The text is stored as given, with no check that a file or folder
// exists.
template <std::string Options::*field>
bool readText(Text v, Options& o, Error) {
    o.*field = v;
    return true;
}

// For options without a value: parseOptions() passes an empty text, which is ignored. Giving a
// switch twice changes nothing.
template <bool Options::*field>
bool setSwitch(Text, Options& o, Error) {
    o.*field = true;
    return true;
}

// The usage lists them in this order, the ones that run the app first.
const std::vector<PlayerOption> kOptions = {
    {"--screen", "", "WxH", "the device screen in pixels (default 1024x768)", readScreen, false},
    {"--assets", "", "DIR", "the asset folder (default: the packs generated from the manifest)",
     readText<&Options::assets>, false},
    {"--writable", "", "DIR", "the app's writable folder (default: a temporary one, removed afterwards)",
     readText<&Options::writable>, false},
    {"--seed", "", "N", "seeds the app's random numbers", readSeed, false},
    {"--until", "", "SECONDS",
     "how long to run, in seconds of the phone's time (default 30, or with --window until the app ends)",
     [](Text v, Options& o, Error error) { return o.untilGiven = readSeconds("--until", v, o.until, error); }, false},
    {"--start", "", "CLASS", "opens the screen of that class right after launch", readText<&Options::start>, false},
    {"--mode", "", "auto|read", "the reading mode the menu would leave for --start (only with --start)", readMode,
     false},
    {"--script", "", "FILE", "the steps to feed (see the script below)", readText<&Options::scriptFile>, false},
    {"--trace", "", "FILE|-", "writes the trace as JSON lines {\"t\",\"kind\",...} (- for standard output)",
     readText<&Options::traceFile>, false},
    {"--summary", "", "", "prints a readable summary, snapshots as indented trees", setSwitch<&Options::summary>,
     false},
    {"--server", "", "URL",
     "the base address of every server: http or https, a host, an optional port "
     "(default: none, offline; not with --serve)",
     readServer, false},
    {"--serve", "", "DIR", "serves DIR on 127.0.0.1 and uses it as the server (not with --server)",
     readText<&Options::serve>, false},
    {"--port", "", "N", "the port --serve listens on (default 0: any free port; only with --serve)", readPort, false},
    {"--latency", "", "SECONDS", "virtual seconds from a transfer's start to its outcome (default 0: the next frame)",
     [](Text v, Options& o, Error error) { return readSeconds("--latency", v, o.latency, error); }, false},
    {"--online", "", "",
     "the Java part answers as a phone with a connection (internet check, its synchronous fetches, "
     "ads ready); default: as one without",
     setSwitch<&Options::online>, false},
    {"--sound", "", "",
     "plays the sounds on the sound device and runs in real time, 60 frames a second; network outcomes "
     "and the native-ad timer follow the real clock, as on a phone "
     "(without a device: one log line, silent, still in real time)",
     setSwitch<&Options::sound>, false},
    {"--window", "", "",
     "shows the app in a window (as large as --screen) in real time, 60 frames a second, with its sounds "
     "(as --sound), until it ends or --until; the mouse is the finger, Escape or Backspace the Back key; "
     "closing the window says goodbye (the goodbye screen)",
     [](Text, Options& o, Error) {
         // No option clears either flag, so the order of --window and --sound on the line does not
         // matter.
         o.window = true;
         // A person at a window hears the book too.
         o.sound = true;
         return true;
     },
     false},
    {"--has-display", "", "", "exits with 0 when a window could be opened here, 1 when not",
     setSwitch<&Options::hasDisplayQuestion>, true},
    {"--help", "-h", "", "prints this and runs nothing", setSwitch<&Options::help>, true},
};

// What options say together, once the whole line is read (so a question
// such as --help is answered whatever else the line holds); "" when fine.
using CombinationCheck = std::string (*)(const Options&);
// The checks run in this order and only the first complaint is reported. They capture nothing,
// which is what lets the lambdas convert to function pointers.
const CombinationCheck kCombinationChecks[] = {
    [](const Options& o) {
        // An empty start means --start was not given and passes. The screens must already be
        // registered when the options are parsed, or a valid name would be refused.
        return !o.start.empty() && !ScreenDirectory::isRegistered(o.start) ? "unknown screen " + o.start
                                                                            : std::string();
    },
    [](const Options& o) {
        // Both options decide the server's address, so only one may be given.
        return std::string(!o.server.empty() && !o.serve.empty() ? "--server and --serve exclude each other" : "");
    },
    [](const Options& o) { return std::string(o.port != 0 && o.serve.empty() ? "--port goes with --serve" : ""); },
    // The reading flags are what the menu leaves for the screen it opens.
    [](const Options& o) { return std::string(!o.mode.empty() && o.start.empty() ? "--mode goes with --start" : ""); },
};

// Matches whole arguments only, so "--screen=10x20" is unknown. The pointer leads into the static
// table and needs no release.
const PlayerOption* findOption(const std::string& arg) {
    for (const PlayerOption& option : kOptions) {
        // Most rows have an empty alias. Without the first test, an empty argument would match
        // such a row.
        if (arg == option.name || (*option.alias && arg == option.alias)) return &option;
    }
    return nullptr;
}

// "--screen WxH", "--help, -h".
std::string optionForm(const PlayerOption& option) {
    std::string form = option.name;
    if (*option.alias) form += std::string(", ") + option.alias;
    // An empty value name marks a switch, here as in parseOptions().
    if (*option.value) form += std::string(" ") + option.value;
    return form;
}

// The two forms of the command: a run with its options, or a question alone.
std::string synopsis() {
    const std::string lead = "usage: ";
    // Seven characters of lead and six of "player" make 13 spaces. Items begin with a space of
    // their own, so wrapped ones line up under the first bracket.
    const std::string indent(lead.size() + std::strlen("player"), ' ');
    // The width applies to a single line, so line holds just the current one while text collects
    // everything.
    std::string text = lead + "player", line = text, questions;
    for (const PlayerOption& option : kOptions) {
        // Questions are gathered apart for the second form, since they are used without the run
        // options.
        if (option.answersAlone) {
            questions += std::string(questions.empty() ? "" : " | ") + option.name;
            if (*option.alias) questions += std::string(" | ") + option.alias;
            continue;
        }
        std::string item = std::string(" [") + option.name + (*option.value ? " " : "") + option.value + "]";
        // A line of exactly 100 characters still fits; the item that would pass it moves whole to
        // the next line.
        if (line.size() + item.size() > kUsageWidth) {
            text += "\n" + indent;
            line = indent;
        }
        text += item;
        line += item;
    }
    return text + "\n" + std::string(lead.size(), ' ') + "player " + questions + "\n";
}

// One option a line, its text in one column beside it, wrapped to the width.
std::string optionLines() {
    std::size_t column = 0;
    // A first pass finds the widest form, so the help column moves by itself when a longer option
    // is added.
    for (const PlayerOption& option : kOptions) column = std::max(column, optionForm(option).size());
    // Room for two leading spaces and at least two more before the help. The widest form,
    // "--latency SECONDS", has 17 characters, so the help starts after 21; "--screen WxH" has 12
    // and gets 7 spaces of padding.
    column += 4;
    std::string text;
    for (const PlayerOption& option : kOptions) {
        std::string line = "  " + optionForm(option);
        // Cannot go below zero, because the line is at most the widest form plus 2 and the column
        // is that form plus 4.
        line.append(column - line.size(), ' ');
        // Splitting at white space makes the line breaks independent of how the help text is cut
        // into literals in the table.
        std::istringstream words(option.help);
        bool lineHasWords = false;
        for (std::string word; words >> word;) {
            // Wraps only when the line already holds a word. A word too long for the column is
            // thus printed past the width rather than leaving an empty line before it.
            if (lineHasWords && line.size() + 1 + word.size() > kUsageWidth) {
                text += line + "\n";
                // Continued lines start with blanks up to the help column.
                line.assign(column, ' ');
                lineHasWords = false;
            }
            line += (lineHasWords ? " " : "") + word;
            lineHasWords = true;
        }
        text += line + "\n";
    }
    return text;
}

}  // namespace

const std::vector<PlayerOption>& playerOptions() { return kOptions; }

// Works from left to right, so a repeated option takes its last value. After a false the options
// may be partly filled and should not be used; main() prints the error and exits with 2.
bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const PlayerOption* option = findOption(arg);
        if (!option) {
            error = "unknown option " + arg;
            return false;
        }
        std::string value;
        if (*option->value) {
            // The next argument is taken whatever it looks like. That lets "--trace -" work, and
            // it also means "--script --help" reads "--help" as the file name.
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            value = argv[++i];
        }
        if (!option->read(value, options, error)) return false;
        // Arguments after a question are not read, and the combination checks are skipped, so
        // "--mode read --help" succeeds without --start.
        if (option->answersAlone) return true;
    }
    for (CombinationCheck check : kCombinationChecks) {
        // Each check overwrites the error, so it ends empty when all of them pass.
        error = check(options);
        if (!error.empty()) return false;
    }
    return true;
}

// The synopsis and option lines follow the table. The rest is fixed text: a change to the script
// steps, exit statuses or snapshot columns must be made here by hand.
std::string usage() {
    return synopsis() +
           "\n"
           "Runs the app headless on the virtual clock, as a phone would, for --until seconds\n"
           "(default 30) of the phone's time.\n" +
           optionLines() +
           "\n"
           "The script: one step a line; \"#\" at a line's start or after white space starts a\n"
           "comment; at most 4 MiB and 1000000 steps. T is seconds of the phone's time; X Y are\n"
           "design coordinates.\n"
           "  T tap X Y | T press X Y | T move X Y | T release X Y\n"
           "  T key CODE (6 is Back)\n"
           "  T background | T foreground (the engine's steps)\n"
           "  T java-pause | T java-resume (the Java part's callbacks)\n"
           "  T snapshot (records the running scene's tree)\n"
           "  T stats (records what the engine holds: heap, objects, caches)\n"
           "  T screenshot FILE (renders the running scene offscreen into a PNG;\n"
           "    with --window also FILE-window.png as the window shows it)\n"
           "  T get PATH | T download PATH FILE (a request of the server's PATH)\n"
           "  T link PATH (a tap on a link to the server's PATH, or to a whole\n"
           "    address, in the web view on show)\n"
           "  T repeat COUNT every SECONDS ... end (the lines between, COUNT rounds)\n"
           "\n"
           "Packs and pictures that cannot be loaded are told on standard error, one line each, and so\n"
           "is a writable folder that cannot be written. The summary and standard error show control\n"
           "characters escaped (\\n, \\x1b, ...).\n"
           "Exit status: 0; 2 when an option, file or folder cannot be used or the trace or summary\n"
           "cannot be written whole; 3 when --window cannot open a window; 128 + N when signal N\n"
           "(SIGINT or SIGTERM) stopped the run, its temporary folder removed.\n"
           "\n"
           "The snapshot event: {\"screen\": the running screen, \"columns\": the names below,\n"
           "\"nodes\": one row of values a visible node, in that order}. Rows run depth first in\n"
           "draw order, a parent before its children; an invisible node hides its subtree.\n"
           "  depth             0 for the scene, 1 for its children, ...\n"
           "  class             the node's class (Sprite, Label, ...); a screen layer's is its screen name\n"
           "  name, tag         the node's name (\"\" for none) and tag (-1 for none)\n"
           "  x, y              the node's position in world space (where its anchor sits; the\n"
           "                    lower-left corner of a scene, layer or menu)\n"
           "  anchorX, anchorY  the anchor point, 0..1 of the content size\n"
           "  width, height     the content size\n"
           "  scaleX, scaleY    its own scale\n"
           "  rotation          degrees, clockwise\n"
           "  opacity           0..255 as shown (with what cascades from its parents)\n"
           "  colour            \"#rrggbb\" as shown (with what cascades from its parents)\n"
           "  z                 the local z order\n"
           "  flipX             mirrored horizontally\n"
           "  picture           a sprite's frame name, or its plain picture file; \"\" otherwise\n"
           "  text, textColour  a label's text and its colour \"#rrggbb\"; \"\" otherwise\n"
           "  button            a menu item a finger can tap (a toggle's shown state is part of it)\n"
           "With a web view's page on show, \"webViews\" holds one entry a view: [name, scroll offset,\n"
           "most scroll offset, texts, links], texts as [text, x, y, width, height, size, \"#rrggbb\"]\n"
           "and links as [address, x, y, width, height]: what is drawn at least partly inside the\n"
           "view, rectangles in world space from their lower-left corner. A tap on a drawn link\n"
           "follows it; a drag scrolls the page.\n";
}

}  // namespace player
