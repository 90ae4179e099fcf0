/*
 * Starts a real Java VM inside the process, with the VM library opened at run time, and makes a
 * class loader for the app's classes. The first call to instance() does all the work in the
 * constructor, and later calls return the same object. A step that fails leaves its reason in
 * error_ and ends the constructor early; vm_ and env_ are assigned only after every step has
 * succeeded. Meanwhile the VM's messages pass through keepVmOutput into a shared string, which
 * output() copies under the same mutex.
 */
#include "tests/engine/java/real_vm/real_java_vm.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {

// Guards g_output, since the VM may print from several threads.
std::mutex g_outputMutex;
std::string g_output;

jint JNICALL keepVmOutput(FILE* stream, const char* format, va_list args) {
    va_list copy;
    // The first vsnprintf only measures and uses up its argument list, so it gets a copy and args
    // stays intact for the second.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return 0;
    std::vector<char> text(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    {
        std::lock_guard<std::mutex> lock(g_outputMutex);
        // Appends n characters, leaving out the terminator that the extra byte was for.
        g_output.append(text.data(), static_cast<std::size_t>(n));
    }
    std::fputs(text.data(), stream ? stream : stderr);
    return n;
}

using CreateJavaVm = jint(JNICALL*)(JavaVM**, void**, void*);

}  // namespace

RealJavaVm& RealJavaVm::instance() {
    // Never deleted, so the VM and the loader reference stay usable until the process ends.
    static RealJavaVm* vm = new RealJavaVm();
    return *vm;
}

std::string RealJavaVm::output() {
    std::lock_guard<std::mutex> lock(g_outputMutex);
    return g_output;
}

RealJavaVm::RealJavaVm() {
    void* library = dlopen(MEVI_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        error_ = std::string("cannot load ") + MEVI_JVM_LIBRARY + ": " + dlerror();
        return;
    }
    auto create = reinterpret_cast<CreateJavaVm>(dlsym(library, "JNI_CreateJavaVM"));
    if (!create) {
        error_ = "libjvm has no JNI_CreateJavaVM";
        return;
    }
    // options keeps a pointer into this string, so it must live until create returns.
    std::string classPath = std::string("-Djava.class.path=") + MEVI_JAVA_BOOT_CLASSES;
    JavaVMOption options[4] = {};
    // Makes the VM check JNI use and print its warnings, which the vfprintf hook below then
    // captures.
    options[0].optionString = const_cast<char*>("-Xcheck:jni");
    options[1].optionString = const_cast<char*>(classPath.c_str());
    options[2].optionString = const_cast<char*>("vfprintf");
    options[2].extraInfo = reinterpret_cast<void*>(&keepVmOutput);
    options[3].optionString = const_cast<char*>("-Xss2m");
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 4;
    args.options = options;
    // An option the VM does not know makes creation fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint created = create(&vm, reinterpret_cast<void**>(&env), &args);
    if (created != JNI_OK) {
        error_ = "JNI_CreateJavaVM failed with " + std::to_string(created);
        return;
    }

    jclass appLoader = env->FindClass("mevi/test/AppLoader");
    // Each step runs only if the one before gave a result, so no further JNI call is made with an
    // exception pending. The one check below covers them all.
    jmethodID make =
        appLoader ? env->GetStaticMethodID(appLoader, "make", "(Ljava/lang/String;)Ljava/lang/ClassLoader;") : nullptr;
    jstring folder = make ? env->NewStringUTF(MEVI_JAVA_APP_CLASSES) : nullptr;
    jobject loader = folder ? env->CallStaticObjectMethod(appLoader, make, folder) : nullptr;
    if (env->ExceptionCheck() || !loader) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        error_ = "cannot make the app's class loader";
        return;
    }
    // The global reference keeps the loader alive after its local reference is deleted.
    appClassLoader_ = env->NewGlobalRef(loader);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(folder);
    env->DeleteLocalRef(appLoader);
    vm_ = vm;
    // A JNIEnv belongs to one thread, so env_ may be used only on the thread that first called
    // instance().
    env_ = env;
}

}  // namespace engine
