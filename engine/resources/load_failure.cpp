/*
 * Sends one failure text to both the log and the trace recorder.
 */
#include "engine/resources/load_failure.h"

#include "engine/base/log.h"
#include "engine/base/recorder.h"

namespace engine {

void reportLoadFailure(const char* what, const std::string& name, const std::string& text) {
    // Passed as an argument, since a percent sign in the text would otherwise be read as a format.
    log("%s", text.c_str());
    Recorder::instance().record(TraceKind::kLoadFailure, {{"what", what}, {"name", name}, {"text", text}});
}

}  // namespace engine
