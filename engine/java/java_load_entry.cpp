#include "engine/base/log.h"
#include "engine/java/java_bridge.h"
#include "engine/java/java_start_hook.h"
#include "engine/network/network_service.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JavaBridge::setJavaVM(vm);
    JNIEnv* env = engine::JavaBridge::getEnv();
    if (!env) {
        engine::androidLog(engine::LogPriority::Error, engine::JavaBridge::kLogTag,
                           "JNI_OnLoad: no Java environment on the loading thread");
        return JNI_ERR;
    }
    engine::JavaBridge::useContextClassLoader(env);
    // A phone's frames follow real time: network outcomes come when they arrive.
    engine::NetworkSettings settings = engine::NetworkService::instance().getSettings();
    settings.realTimeClock = true;
    engine::NetworkService::instance().setSettings(settings);
    engine::applicationStartHook(env);
    return JNI_VERSION_1_6;
}
