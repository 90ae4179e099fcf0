// The library's start hook: what the app runs when a Java VM loads the
// library.
//
// The engine's load entry point, `JNI_OnLoad`, keeps the VM for the bridge,
// takes the loading thread's context class loader as the app's class loader
// (on Android that is the loader of the app's own classes) and then calls
// `engine::applicationStartHook` once with the loading thread's environment.
//
// The app defines the hook, once, anywhere in its sources:
//   void engine::applicationStartHook(JNIEnv* env) { ... }
// The engine carries a weak default that only logs a warning, so programs
// without an app (the engine's own tests) still link. The app's definition
// wins only where its object file is linked in: the loadable library links
// the app whole, so it always is there.
#pragma once

#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

namespace engine {

void applicationStartHook(JNIEnv* env);

}  // namespace engine
