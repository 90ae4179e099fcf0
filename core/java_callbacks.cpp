// Native functions the app's Java part calls (the start hook is the launch's).
// The Java part may call from any thread; the work is handed to the main
// thread, which owns the director and the audio player.
#include <jni.h>

#include <string>

#include "core/app_lifecycle.h"
#include "engine/director/director.h"
#include "engine/director/scheduler.h"
#include "engine/java/java_bridge.h"

namespace {
void onMainThread(std::function<void()> work) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(work));
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onCopyFileToSDSuccess(JNIEnv* env, jclass,
                                                                                          jstring message) {
    std::string text = engine::JavaBridge::jstringToStdString(env, message);
    onMainThread([text] { DuvozovoRirevivArovurav::onCopyFileToSDSuccess(text.c_str()); });
}

JNIEXPORT void JNICALL Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppPaused(JNIEnv*, jclass) {
    onMainThread([] { DuvozovoRirevivArovurav::onAppPaused(); });
}

JNIEXPORT void JNICALL Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppResumed(JNIEnv*, jclass) {
    onMainThread([] { DuvozovoRirevivArovurav::onAppResumed(); });
}

}  // extern "C"
