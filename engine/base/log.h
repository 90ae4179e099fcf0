// Logging. `androidLog` is the Android-style log (priority, tag, text) that the
// app and the Java bridge write to; `log` is the engine's own debug line
// (tag "engine", debug priority). Every line goes to the recorder as a "log"
// event and, unless silenced, to standard error.
#pragma once

#include <string>

namespace engine {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Fatal = 7 };

const char* logPriorityName(LogPriority priority);

void androidLog(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void androidLogText(LogPriority priority, const std::string& tag, const std::string& text);
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Standard error echo, on by default; the player and tests turn it off.
void setLogEcho(bool on);

}  // namespace engine
