// The player's command line. One table of options is both the parser and the
// usage's list of options: an option that is not in the table is neither read
// nor shown, and one that is in it is always both.
#pragma once

#include <string>
#include <vector>

#include "engine/base/types.h"

namespace player {

struct Options {
    engine::Size screen{1024.0f, 768.0f};
    std::string assets;    // empty: the packs generated from the manifest
    std::string writable;  // empty: a fresh temporary folder
    bool seeded = false;
    unsigned int seed = 0;
    double until = 30.0;  // virtual seconds of the phone's time
    std::string start;    // a screen to open right after launch
    std::string mode;     // "auto", "read" or empty; only with start
    std::string scriptFile;
    std::string traceFile;  // "-" for standard output, empty for none
    bool summary = false;   // a readable summary on standard output
    bool help = false;      // --help or -h: print the usage and run nothing
    double latency = 0.0;   // virtual seconds from a transfer's start to its outcome
    std::string server;     // the base of every server; empty: offline
    std::string serve;      // a folder to serve on 127.0.0.1 and use as the server
    int port = 0;           // the port for --serve; 0: any free one
    bool online = false;    // the Java part answers as a phone with a connection
    bool sound = false;     // --sound: plays the sounds on the sound device, in real time
    bool window = false;    // --window: real time in a window, the mouse as the finger
    bool untilGiven = false;  // a window runs until it is closed unless --until says otherwise
    bool hasDisplayQuestion = false;  // --has-display: answer with the exit code, run nothing
};

// One option of the command line.
struct PlayerOption {
    const char* name;   // "--screen"
    const char* alias;  // a second name ("-h"), or ""
    const char* value;  // the value's placeholder in the usage ("WxH"), or "" for a switch
    const char* help;   // the usage's text, wrapped to its width there
    // Sets the options from the value ("" for a switch); false, with the
    // reason in error, when the value is refused.
    bool (*read)(const std::string& value, Options& options, std::string& error);
    // A question answered alone (--help): the rest of the line is not read.
    bool answersAlone;
};

// Every option, in the order the usage lists them.
const std::vector<PlayerOption>& playerOptions();

// Parses the command line; on a fault sets error and returns false.
bool parseOptions(int argc, char** argv, Options& options, std::string& error);
// The options, the script's steps and the trace's snapshot event.
std::string usage();

}  // namespace player
