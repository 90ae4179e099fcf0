// What a log line shows on a terminal: every control character escaped,
// whatever its source, while the recorded event keeps the text as it came.
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/recorder.h"

using namespace engine;

namespace {

TEST(TerminalText, ControlCharactersAndStrayBytesBecomeEscapes) {
    const struct {
        const char* label;
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain", "refresh 6", "refresh 6"},
        {"a forged line", "a.png\n   3.000  url  javascript:alert(1)", "a.png\\n   3.000  url  javascript:alert(1)"},
        {"carriage return and tab", "a\rb\tc", "a\\rb\\tc"},
        {"set the title", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"clear the screen", "\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        {"a backslash stays", "C:\\n", "C:\\n"},
        {"UTF-8 letters stay", "Dongeng \xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80", "Dongeng \xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80"},
        {"no-break space stays", "a\xc2\xa0" "b", "a\xc2\xa0" "b"},
        {"C1 control as UTF-8", "\xc2\x9b" "2J \xc2\x85", "\\u009b2J \\u0085"},
        {"C1 control as a byte", "\x9b" "2J", "\\x9b2J"},
        {"not UTF-8", "\xff\xfe", "\\xff\\xfe"},
        {"overlong", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"cut short", "a\xe6\x97", "a\\xe6\\x97"},
        {"cut short before a letter", "\xe6" "a", "\\xe6" "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(terminalText(c.text), c.shown);
    }
}

TEST(Log, TheEchoIsEscapedAndTheRecordKeepsTheText) {
    Recorder::instance().clear();
    // The echo is turned on only around the captured call, so other tests do not write to stderr.
    setLogEcho(true);
    testing::internal::CaptureStderr();
    androidLogText(LogPriority::Warn, "unit\x1b[2J", "line\n   3.000  url  x");
    const std::string echoed = testing::internal::GetCapturedStderr();
    setLogEcho(false);
    // The only real newline is the one that ends the line, so one message stays one line on the
    // terminal. The tag is escaped as well as the text.
    EXPECT_EQ(echoed, "[warn] unit\\x1b[2J: line\\n   3.000  url  x\n");
    const auto logged = Recorder::instance().events(TraceKind::kLog);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].str("text"), "line\n   3.000  url  x");
    const std::string json = logged[0].toJsonLine();
    const std::string fields = R"(,"kind":"log","priority":"warn","tag":"unit\u001b[2J","text":"line\n   3.000  url  x"})";
    // Without this check a shorter line would make the unsigned subtraction wrap and substr throw.
    ASSERT_GE(json.size(), fields.size());
    EXPECT_EQ(json.substr(json.size() - fields.size()), fields) << "the trace stays JSON, escaped as before";
}

TEST(Log, AWarningOfTheEngineIsNoDebugLine) {
    Recorder::instance().clear();
    // The arguments are filled in as by printf, and the quotes reach the record unescaped.
    logWarning("cannot write \"%s\"", "ad.json");
    const auto logged = Recorder::instance().events(TraceKind::kLog);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].str("priority"), "warn");
    EXPECT_EQ(logged[0].str("tag"), "engine");
    EXPECT_EQ(logged[0].str("text"), "cannot write \"ad.json\"");
}

}  // namespace
