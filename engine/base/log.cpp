/*
 * Formats log lines and sends each through androidLogText, which records it and then, if the echo
 * is on, prints it to standard error. The printf-style entry points first turn their arguments
 * into a finished string, so the text is never used as a format again. The recorder is given the
 * text as it came; only the echoed copy passes through terminalText.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/base/recorder.h"
#include "engine/base/utf8.h"

namespace engine {

namespace {
std::atomic<bool> g_echo{true};

// Measures first, then writes. vsnprintf uses up its argument list, so the measuring pass runs on
// a copy. For "id %d" with 42, n is 5 and the buffer holds 6 bytes, one for the terminating zero.
// An empty result or a format error gives an empty string.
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

void appendEscape(std::string& out, const char* format, unsigned value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, format, value);
    out += buf;
}

}  // namespace

std::string terminalText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            appendEscape(out, "\\x%02x", c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const Utf8Sequence sequence = readUtf8Sequence(text, at); !sequence.valid) {
            // What follows a bad lead byte is judged again on its own.
            appendEscape(out, "\\x%02x", c);
        } else if (sequence.codePoint < 0xa0) {
            // U+009B arrives as the two bytes c2 9b and leaves as one escape, so both bytes must
            // be skipped.
            appendEscape(out, "\\u%04x", static_cast<unsigned>(sequence.codePoint));  // C1 controls
            length = sequence.length;
        } else {
            length = sequence.length;
            out.append(text, at, length);
        }
        at += length;
    }
    return out;
}

const char* logPriorityName(LogPriority priority) {
    switch (priority) {
        case LogPriority::Verbose: return "verbose";
        case LogPriority::Debug: return "debug";
        case LogPriority::Info: return "info";
        case LogPriority::Warn: return "warn";
        case LogPriority::Error: return "error";
        case LogPriority::Fatal: return "fatal";
    }
    // Reached only by a value cast from outside the enumerators.
    return "unknown";
}

void androidLogText(LogPriority priority, const std::string& tag, const std::string& text) {
    Recorder::instance().record(TraceKind::kLog,
                                {{"priority", logPriorityName(priority)}, {"tag", tag}, {"text", text}});
    if (g_echo.load()) {
        std::fprintf(stderr, "[%s] %s: %s\n", logPriorityName(priority), terminalText(tag).c_str(),
                     terminalText(text).c_str());
    }
}

void androidLog(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    // A std::string cannot be built from a null pointer, so a null tag becomes an empty one.
    androidLogText(priority, tag ? tag : "", text);
}

namespace {
void engineLine(LogPriority priority, const char* format, va_list args) {
    androidLogText(priority, "engine", formatText(format, args));
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    engineLine(LogPriority::Debug, format, args);
    va_end(args);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    engineLine(LogPriority::Warn, format, args);
    va_end(args);
}

void setLogEcho(bool on) { g_echo.store(on); }

}  // namespace engine
