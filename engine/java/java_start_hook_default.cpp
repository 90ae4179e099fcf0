// Kept in a file of its own so that an app's strong definition replaces it
// without clashing.
#include "engine/base/log.h"
#include "engine/java/java_start_hook.h"

namespace engine {

__attribute__((weak)) void applicationStartHook(JNIEnv*) {
    androidLog(LogPriority::Warn, "JavaBridge", "The library was loaded, but the app defines no start hook");
}

}  // namespace engine
