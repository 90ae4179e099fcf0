// The player: runs the app as a phone would, headless on the virtual clock
// (or, with --window, in real time in a window; see pictures.h).
// It sets the device screen, starts the library (start hook, context
// attributes, launch), answers Java calls with the stand-in Java part, feeds
// a script of touches, keys and lifecycle steps, and streams the recorder's
// timeline as a JSON-lines trace.
//
// Two clocks: the phone's (frames stepped since launch, 1/60 s each) times
// the script and --until; the app's (the director's) stamps the trace and
// stands still while drawing is stopped. Files and folders the options name
// are checked before the app starts; a temporary writable folder is removed
// when the run ends, also when SIGINT or SIGTERM stops it (the run then ends
// at the next frame, abandoning any transfer or native-ad tick that frame
// waits for, and returns 128 + the signal). Packs and pictures that
// cannot be loaded are told on the error stream, one line each.
//
// The network is off unless --server URL (every server base at one server)
// or --serve DIR (a local server over the folder, on 127.0.0.1) says
// otherwise; network outcomes come --latency virtual seconds after their
// start, at a frame start, so a run's trace repeats. With --sound (and
// --window) the run follows real time as a phone does: outcomes come at the
// first frame after they arrive and the native-ad timer ticks on the real
// clock, so no frame waits for either. The Java part answers
// as a phone without a connection unless --online says it has one.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/base/recorder.h"
#include "host/player/options.h"
#include "host/player/script.h"

namespace player {

// Runs the app with the options; returns the process exit code (0, 2 when an
// option names a file or folder that cannot be used or the trace or summary
// could not be written whole, 128 + the signal when SIGINT or SIGTERM stopped
// it, 3 when --window finds no display). Every line the run tells a person
// goes to errorOut (null: standard error), control characters escaped: the
// problems, one line each, the local server's address and the window's
// renderer; a writable folder the run cannot write is told there once and
// the run goes on.
int run(const Options& options, const Script& script, std::ostream& summaryOut, std::ostream* errorOut = nullptr);

// The signal that stopped the last run, or 0.
int stoppingSignal();
// Ends the process as the signal would have, once the run has cleaned up.
[[noreturn]] void endBySignal(int signalNumber);

// Plays the app's sounds on the sound device from now on: the generated
// placeholder sounds when `assets` (the --assets option) is empty, else the
// files of that folder. False, with one log line, when the machine has no
// sound device; the sounds then stay silent and the run goes on.
bool startSound(const std::string& assets);

// One readable line for a trace event (the summary the README's command
// prints); empty for events the summary leaves out.
std::string summaryLine(const engine::TraceEvent& event);

}  // namespace player
