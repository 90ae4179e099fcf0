#include "engine/java/java_local_references.h"

#include "engine/java/java_bridge.h"

namespace engine {

JavaLocalReferences::~JavaLocalReferences() {
    if (!env_) return;
    for (auto it = references_.rbegin(); it != references_.rend(); ++it) env_->DeleteLocalRef(*it);
}

jstring JavaLocalReferences::newString(const char* text) { return keep(JavaBridge::newJavaString(env_, text)); }

jstring JavaLocalReferences::newString(const std::string& text) {
    return keep(JavaBridge::newJavaString(env_, text));
}

}  // namespace engine
