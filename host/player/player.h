// The player: runs the app as a phone would, headless on the virtual clock.
// It sets the device screen, starts the library (start hook, context
// attributes, launch), answers Java calls with the stand-in Java part, feeds
// a script of touches, keys and lifecycle steps, and streams the recorder's
// timeline as a JSON-lines trace.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/base/recorder.h"
#include "engine/base/types.h"
#include "host/player/script.h"

namespace player {

struct Options {
    engine::Size screen{1024.0f, 768.0f};
    std::string assets;    // empty: the packs generated from the manifest
    std::string writable;  // empty: a fresh temporary folder
    bool seeded = false;
    unsigned int seed = 0;
    double until = 30.0;  // virtual seconds
    std::string start;    // a screen to open right after launch
    std::string mode;     // "auto", "read" or empty
    std::string scriptFile;
    std::string traceFile;  // "-" for standard output, empty for none
    bool summary = false;   // a readable summary on standard output
};

// Parses the command line; on a fault sets error and returns false.
bool parseOptions(int argc, char** argv, Options& options, std::string& error);
std::string usage();

// Runs the app with the options; returns the process exit code.
int run(const Options& options, const Script& script, std::ostream& summaryOut);

// One readable line for a trace event (the summary the README's command
// prints); empty for events the summary leaves out.
std::string summaryLine(const engine::TraceEvent& event);

}  // namespace player
