// A real Java VM from the installed JDK, started once per process with
// -Xcheck:jni and never destroyed (a VM cannot be started twice in one
// process). Only the tests' boot class is on its class path; the app's classes
// are reachable only through `appClassLoader()`, as on a phone. Everything the
// VM prints, checked-JNI warnings included, is kept for the tests to read.
#pragma once

#include <jni.h>

#include <string>

namespace engine {

class RealJavaVm {
public:
    static RealJavaVm& instance();  // starts the VM on first use, on the calling thread

    bool started() const { return vm_ != nullptr; }
    const std::string& error() const { return error_; }
    JavaVM* vm() const { return vm_; }
    JNIEnv* startingThreadEnv() const { return env_; }
    jobject appClassLoader() const { return appClassLoader_; }  // a global reference

    static std::string output();  // what the VM printed so far

private:
    RealJavaVm();
    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    jobject appClassLoader_ = nullptr;
    std::string error_;
};

}  // namespace engine
