// The probe library: the engine linked whole, with a start hook and native
// methods of the tests' own, loaded by a Java VM through System.load.
#include <atomic>
#include <thread>

#include "engine/java/java_bridge.h"
#include "engine/java/java_start_hook.h"

namespace {
std::atomic<int> g_startHookCalls{0};
constexpr const char* kDevice = "com/zarvoworks/wrapper/VezoraruRuvezaz";
}  // namespace

void engine::applicationStartHook(JNIEnv* env) {
    if (env) ++g_startHookCalls;
}

extern "C" JNIEXPORT jint JNICALL Java_mevi_probe_NativeProbe_startHookCalls(JNIEnv*, jclass) {
    return g_startHookCalls.load();
}

// Called from Java; calls Java again on the same thread.
extern "C" JNIEXPORT jstring JNICALL Java_mevi_probe_NativeProbe_echoThroughBridge(JNIEnv* env, jclass, jstring text) {
    const std::string reply = engine::JavaBridge::callStatic<std::string>(
        kDevice, "getStringFromURL", engine::JavaBridge::jstringToStdString(env, text));
    return engine::JavaBridge::newJavaString(env, reply);  // Java owns the returned reference
}

// A native thread of the library's own: attached on its first call, finding
// the app's classes through the class loader JNI_OnLoad kept.
extern "C" JNIEXPORT jstring JNICALL Java_mevi_probe_NativeProbe_callFromNativeThread(JNIEnv* env, jclass,
                                                                                      jstring text) {
    const std::string argument = engine::JavaBridge::jstringToStdString(env, text);
    std::string reply;
    std::thread worker(
        [&] { reply = engine::JavaBridge::callStatic<std::string>(kDevice, "getStringFromURL", argument); });
    worker.join();
    return engine::JavaBridge::newJavaString(env, reply);
}
