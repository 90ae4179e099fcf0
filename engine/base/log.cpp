#include "engine/base/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/base/recorder.h"

namespace engine {

namespace {
std::atomic<bool> g_echo{true};

std::string formatText(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::vector<char> buf(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    return std::string(buf.data(), static_cast<std::size_t>(n));
}
}  // namespace

const char* logPriorityName(LogPriority priority) {
    switch (priority) {
        case LogPriority::Verbose: return "verbose";
        case LogPriority::Debug: return "debug";
        case LogPriority::Info: return "info";
        case LogPriority::Warn: return "warn";
        case LogPriority::Error: return "error";
        case LogPriority::Fatal: return "fatal";
    }
    return "unknown";
}

void androidLogText(LogPriority priority, const std::string& tag, const std::string& text) {
    Recorder::instance().record(TraceKind::kLog,
                                {{"priority", logPriorityName(priority)}, {"tag", tag}, {"text", text}});
    if (g_echo.load()) {
        std::fprintf(stderr, "[%s] %s: %s\n", logPriorityName(priority), tag.c_str(), text.c_str());
    }
}

void androidLog(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    androidLogText(priority, tag ? tag : "", text);
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    androidLogText(LogPriority::Debug, "engine", text);
}

void setLogEcho(bool on) { g_echo.store(on); }

}  // namespace engine
