/*
 * Gives native code a JNIEnv for the thread it runs on, finds Java classes and static methods,
 * converts text both ways and turns Java exceptions into log lines. A look-up goes from
 * getStaticMethodInfo through getEnv, which attaches the thread if needed, to findClass, which
 * asks the stored class loader or, without one, FindClass. The VM pointer is atomic and the loader
 * sits behind a mutex, as threads share both, while each thread remembers its own attachment.
 * setJavaVM must come first: without a VM getEnv returns null.
 */
#include "engine/java/java_bridge.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "engine/base/log.h"
#include "engine/java/utf16_text.h"

namespace engine {

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

// Atomic, so getEnv can read it on any thread without taking the loader's mutex.
std::atomic<JavaVM*> g_vm{nullptr};

// The app's class loader, a global reference of the VM it came from.
struct ClassLoader {
    JavaVM* vm = nullptr;
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
};
std::mutex g_loaderMutex;
ClassLoader g_loader;

// Detaches, when the thread ends, a thread that the bridge attached.
struct ThreadAttachment {
    // Set only after getEnv attached the thread itself, so a thread that Java started is not
    // detached here.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() { detach(); }
    void detach() {
        if (vm) vm->DetachCurrentThread();
        vm = nullptr;
    }
};
thread_local ThreadAttachment t_attachment;

const char* orEmpty(const char* text) { return text ? text : ""; }

// Deletes the loader's global reference when the thread can still reach its VM.
void releaseLoader(const ClassLoader& old) {
    if (!old.loader || !old.vm) return;
    JNIEnv* env = nullptr;
    if (old.vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK && env) {
        env->DeleteGlobalRef(old.loader);
    }
}

// Clears a pending exception that a look-up step left; true when there was one.
bool clearQuietly(JNIEnv* env) {
    // JNI permits only a few calls while an exception is pending, so look-up steps pass through
    // here before the next one.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

void JavaBridge::setJavaVM(JavaVM* vm) {
    JavaVM* old = g_vm.exchange(vm);
    if (old == vm) return;
    // A loader belongs to its VM.
    ClassLoader stale;
    {
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        // The test keeps a loader that already belongs to the new VM. A stale one is swapped out
        // and released after the lock is gone.
        if (g_loader.vm != vm) std::swap(stale, g_loader);
    }
    releaseLoader(stale);
}

JavaVM* JavaBridge::getJavaVM() { return g_vm.load(); }

JNIEnv* JavaBridge::getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    // This has to precede the attach below, which overwrites t_attachment.vm and would lose track
    // of the old VM.
    if (t_attachment.vm && t_attachment.vm != vm) t_attachment.detach();  // the bridge moved to another VM
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) {
        androidLog(LogPriority::Error, kLogTag, "The Java VM does not offer JNI version 1.6");
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK || !env) {
        androidLog(LogPriority::Error, kLogTag, "Failed to attach the current thread to the Java VM");
        return nullptr;
    }
    t_attachment.vm = vm;
    return env;
}

bool JavaBridge::setClassLoader(JNIEnv* env, jobject classLoader) {
    if (!env || !classLoader) return false;
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (clearQuietly(env) || !loaderClass) {
        log("JavaBridge: this VM offers no class loaders; classes are found with FindClass");
        return false;
    }
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    const bool failed = clearQuietly(env) || !loadClass;
    // The method ID stays valid as long as the class is loaded, so the local class reference can
    // go.
    env->DeleteLocalRef(loaderClass);
    if (failed) {
        log("JavaBridge: the class loader has no loadClass method; classes are found with FindClass");
        return false;
    }
    ClassLoader fresh;
    fresh.vm = g_vm.load();
    // A local reference is valid only on its own thread and until its native call returns; the
    // global one serves later calls on other threads.
    fresh.loader = env->NewGlobalRef(classLoader);
    fresh.loadClass = loadClass;
    if (!fresh.loader) return false;
    {
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        // After the swap fresh holds the previous loader, which is then released outside the lock.
        std::swap(fresh, g_loader);
    }
    releaseLoader(fresh);
    return true;
}

// Performs Thread.currentThread().getContextClassLoader() step by step through JNI. A null or an
// exception at a step returns false and leaves the stored loader as it was.
bool JavaBridge::useContextClassLoader(JNIEnv* env) {
    if (!env) return false;
    jclass threadClass = env->FindClass("java/lang/Thread");
    if (clearQuietly(env) || !threadClass) {
        log("JavaBridge: this VM has no threads of its own to ask for a class loader");
        return false;
    }
    JavaLocalReferences refs(env);
    refs.keep(threadClass);
    jmethodID currentThread = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    if (clearQuietly(env) || !currentThread) return false;
    jobject thread = refs.keep(env->CallStaticObjectMethod(threadClass, currentThread));
    if (clearQuietly(env) || !thread) return false;
    jmethodID getLoader = env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    if (clearQuietly(env) || !getLoader) return false;
    jobject loader = refs.keep(env->CallObjectMethod(thread, getLoader));
    if (clearQuietly(env) || !loader) return false;
    return setClassLoader(env, loader);
}

void JavaBridge::clearClassLoader() {
    ClassLoader old;
    {
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        std::swap(old, g_loader);
    }
    releaseLoader(old);
}

// Returns a local reference that the caller has to delete, or null with the Java exception
// cleared.
jclass JavaBridge::findClass(JNIEnv* env, const char* classPath) {
    if (!env || !classPath) return nullptr;
    ClassLoader loader;
    {
        // Copied so that no Java code runs under the lock: loadClass may lead back into the
        // bridge, and one thread cannot lock a std::mutex twice.
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        loader = g_loader;
    }
    if (loader.loader) {
        // ClassLoader.loadClass takes the binary name, with dots.
        std::string name = classPath;
        // For example, java/lang/String becomes java.lang.String.
        std::replace(name.begin(), name.end(), '/', '.');
        JavaLocalReferences refs(env);
        jstring javaName = refs.newString(name);
        if (!javaName) return nullptr;
        jobject found = env->CallObjectMethod(loader.loader, loader.loadClass, javaName);
        if (clearQuietly(env)) {
            if (found) env->DeleteLocalRef(found);
            return nullptr;
        }
        return static_cast<jclass>(found);
    }
    // FindClass takes the form with slashes. On an Android thread attached from native code it
    // sees the system's classes but not the app's, which is what the stored loader is for.
    jclass found = env->FindClass(classPath);
    if (clearQuietly(env)) {
        if (found) env->DeleteLocalRef(found);
        return nullptr;
    }
    return found;
}

void JavaBridge::reportMissingMethod(const char* className, const char* methodName, const char* signature) {
    androidLog(LogPriority::Error, kLogTag,
               "Failed to find static java method. Class name: %s, method name: %s, signature: %s ",
               orEmpty(className), orEmpty(methodName), orEmpty(signature));
}

// A null argument, no environment, a missing class and a missing method all log the same message
// and leave info in its default state. On success info carries a local class reference that is not
// deleted here, and an env that is valid on this thread only.
bool JavaBridge::getStaticMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                                     const char* signature) {
    info = JavaMethodInfo{};
    JNIEnv* env = (className && methodName && signature) ? getEnv() : nullptr;
    jclass classID = env ? findClass(env, className) : nullptr;
    if (!classID) {
        reportMissingMethod(className, methodName, signature);
        return false;
    }
    // This look-up can run the class's static initializer, so the exception cleared next may come
    // from that code as well as from a missing method.
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (clearQuietly(env) || !methodID) {
        env->DeleteLocalRef(classID);
        reportMissingMethod(className, methodName, signature);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

// Reads UTF-16 and converts it here, because JNI's own UTF-8 functions use a modified form:
// U+1F600 would come out as six bytes instead of the standard four.
std::string JavaBridge::jstringToStdString(JNIEnv* env, jstring text) {
    if (!env || !text) return std::string();
    const jsize length = env->GetStringLength(text);
    // Holds at least one unit, so data() points at real storage for an empty string too; length 0
    // then copies nothing and gives empty text.
    std::vector<jchar> units(static_cast<std::size_t>(std::max<jsize>(length, 1)));
    env->GetStringRegion(text, 0, length, units.data());
    if (clearQuietly(env)) {
        androidLog(LogPriority::Error, kLogTag, "Could not read a Java string; using empty text");
        return std::string();
    }
    std::u16string utf16(units.begin(), units.begin() + length);
    bool hadErrors = false;
    std::string utf8 = utf16ToUtf8(utf16, &hadErrors);
    if (hadErrors) {
        androidLog(LogPriority::Warn, kLogTag, "A Java string held a lone surrogate; it became U+FFFD");
    }
    return utf8;
}

// A null pointer gives an empty Java string, not a null one.
jstring JavaBridge::newJavaString(JNIEnv* env, const char* text) {
    return newJavaString(env, std::string(orEmpty(text)));
}

jstring JavaBridge::newJavaString(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    bool hadErrors = false;
    const std::u16string utf16 = utf8ToUtf16(text, &hadErrors);
    if (hadErrors) {
        androidLog(LogPriority::Warn, kLogTag, "Text for Java is not valid UTF-8; bad bytes became U+FFFD");
    }
    std::vector<jchar> units(utf16.begin(), utf16.end());
    units.push_back(0);  // keeps data() valid for empty text
    // The length is passed explicitly and leaves out the added zero: "hi" fills three units and
    // passes 2. Zero characters inside the text are therefore kept.
    jstring result = env->NewString(units.data(), static_cast<jsize>(utf16.size()));
    if (clearQuietly(env)) {
        androidLog(LogPriority::Error, kLogTag, "Could not make a Java string of %zu characters", utf16.size());
        if (result) env->DeleteLocalRef(result);
        return nullptr;
    }
    return result;
}

// Returns true when an exception was pending. It is cleared before toString is looked up, since
// JNI forbids such calls while it is pending; toString may throw in turn, and then the log says
// "unknown exception".
bool JavaBridge::clearException(JNIEnv* env, const char* className, const char* methodName, const char* signature) {
    if (!env || !env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string description = "unknown exception";
    if (thrown) {
        JavaLocalReferences refs(env);
        refs.keep(thrown);
        jclass thrownClass = refs.keep(env->GetObjectClass(thrown));
        jmethodID toString =
            thrownClass ? env->GetMethodID(thrownClass, "toString", "()Ljava/lang/String;") : nullptr;
        // clearQuietly stands first in the condition so that it runs even when the look-up gave
        // null and left an exception of its own.
        if (!clearQuietly(env) && toString) {
            jstring text = static_cast<jstring>(refs.keep(env->CallObjectMethod(thrown, toString)));
            if (!clearQuietly(env) && text) description = jstringToStdString(env, text);
        }
    }
    androidLog(LogPriority::Error, kLogTag, "Java exception in %s.%s%s: %s", orEmpty(className), orEmpty(methodName),
               orEmpty(signature), description.c_str());
    return true;
}

}  // namespace engine
