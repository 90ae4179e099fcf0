#include "engine/platform/message_box.h"

#include "engine/base/recorder.h"

namespace engine {

void showMessageBox(const std::string& message, const std::string& title) {
    Recorder::instance().record(TraceKind::kMessageBox, {{"title", title}, {"text", message}});
}

}  // namespace engine
