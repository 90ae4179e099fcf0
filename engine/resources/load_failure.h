// A picture or texture pack that could not be loaded. Besides its log line it
// is recorded as a "load_failure" trace event {what: "pack" or "picture",
// name: as asked for, text: the log line}, so a program running the app can
// tell a person (the player prints each on standard error) without reading
// log texts.
#pragma once

#include <string>

namespace engine {

void reportLoadFailure(const char* what, const std::string& name, const std::string& text);

}  // namespace engine
