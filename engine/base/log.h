// Logging. `androidLog` is the Android-style log (priority, tag, text) that the
// app and the Java bridge write to; `log` is the engine's own debug line
// (tag "engine", debug priority), `logWarning` its warning (tag "engine",
// warn priority) for what a person running the app should see. Every line
// goes to the recorder as a "log" event and, unless silenced, to standard
// error, where control characters are shown escaped (`terminalText`).
#pragma once

#include <string>

namespace engine {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Fatal = 7 };

const char* logPriorityName(LogPriority priority);

void androidLog(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void androidLogText(LogPriority priority, const std::string& tag, const std::string& text);
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text as a terminal may show it, whatever its source: control
// characters (C0, DEL and C1) and bytes that are no UTF-8 become escapes
// ("\n", "\r", "\t", "\x1b", "\u009b"), so no text can start a line of its
// own, move the cursor or send the terminal a command. Other text, UTF-8
// letters included, stays as it is.
std::string terminalText(const std::string& text);

// Standard error echo, on by default; the player and tests turn it off.
void setLogEcho(bool on);

}  // namespace engine
