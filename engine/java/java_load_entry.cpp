#include "engine/base/log.h"
#include "engine/java/java_bridge.h"
#include "engine/java/java_start_hook.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JavaBridge::setJavaVM(vm);
    JNIEnv* env = engine::JavaBridge::getEnv();
    if (!env) {
        engine::androidLog(engine::LogPriority::Error, engine::JavaBridge::kLogTag,
                           "JNI_OnLoad: no Java environment on the loading thread");
        return JNI_ERR;
    }
    engine::JavaBridge::useContextClassLoader(env);
    engine::applicationStartHook(env);
    return JNI_VERSION_1_6;
}
