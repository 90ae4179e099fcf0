// The engine's Java bridge: how native code calls the static methods of the
// app's Java part.
//
// Every call looks its class and static method up anew, by class path
// ("com/zarvoworks/wrapper/VezoraruRuvezaz"), method name and JNI signature
// ("(Ljava/lang/String;)Z"); a signature that differs from the Java method's
// is a failed look-up, as on a phone. A failed look-up logs, at error priority
// under the tag "JavaBridge":
//   "Failed to find static java method. Class name: %s, method name: %s, signature: %s "
// and the call yields false, 0, 0.0 or empty text. Everything a call makes
// (class reference, argument strings, returned string) is released before it
// returns. A Java exception thrown by the method is logged and cleared, and
// the call yields the same default. A truth value is true only when the Java
// method returns exactly 1.
//
// Backends: the bridge talks to whatever `JavaVM` it was given: the real one,
// kept by `JNI_OnLoad` when a Java VM loads the library, or the in-process
// stand-in (`StandinJava`), which presents the same JNI interface. App code has
// one code path for both.
//
// Threads: each thread has its own Java environment (`getEnv`). A thread the
// VM does not know is attached on its first call and detached when it ends;
// threads the VM attached itself are left alone. Calls are synchronous.
//
// Calling a static method, with the signature assembled from the C++ types
// (results: void, bool, int, float, double, std::string; arguments: text as
// const char* or std::string, int, bool, float, double):
//   bool tablet = JavaBridge::callStatic<bool>("com/zarvoworks/wrapper/VezoraruRuvezaz", "isTablet");   // ()Z
//   JavaBridge::callStatic<void>(kFirebase, "logEvent", category, action);   // (Ljava/lang/String;Ljava/lang/String;)V
// An absent (null) text argument becomes an empty Java string; a null Java
// string result becomes empty text.
//
// The same by hand, for code that needs the raw JNI calls:
//   JavaMethodInfo t;
//   if (JavaBridge::getStaticMethodInfo(t, cls, "openOtherApp", "(Ljava/lang/String;)V")) {
//       JavaLocalReferences refs(t.env);
//       refs.keep(t.classID);
//       t.env->CallStaticVoidMethod(t.classID, t.methodID, refs.newString(package));
//       JavaBridge::clearException(t.env, cls, "openOtherApp", "(Ljava/lang/String;)V");
//   }   // refs releases the class and the string here
#pragma once

#include <jni.h>

#include <array>
#include <string>
#include <type_traits>

#include "engine/java/java_local_references.h"

namespace engine {

struct JavaMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference the caller releases
    jmethodID methodID = nullptr;
};

class JavaBridge {
public:
    static constexpr const char* kLogTag = "JavaBridge";

    // The VM calls go to; null turns every call into a failed look-up.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment, attaching the thread on first use.
    // Null when there is no VM or the thread cannot be attached.
    static JNIEnv* getEnv();

    // The class loader that finds the app's classes. Without one the bridge
    // uses FindClass, which on a phone sees the app's classes only on Java's
    // own threads. `useContextClassLoader` takes the calling thread's context
    // class loader (what JNI_OnLoad does). Both return false, logging nothing
    // beyond a debug line, when the VM offers no loader. Set the loader at
    // start, before other threads make calls; it belongs to the current VM and
    // is dropped when the VM changes.
    static bool setClassLoader(JNIEnv* env, jobject classLoader);
    static bool useContextClassLoader(JNIEnv* env);
    static void clearClassLoader();

    // A local reference to the class, through the app's class loader when
    // there is one; null (with nothing pending) when it is not found.
    static jclass findClass(JNIEnv* env, const char* classPath);

    // Step one of every call. On failure logs the error line and leaves
    // `info` empty.
    static bool getStaticMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    static void reportMissingMethod(const char* className, const char* methodName, const char* signature);

    // Java string to UTF-8 (null gives empty text) and back (an absent text
    // gives an empty Java string; the caller releases the new reference).
    static std::string jstringToStdString(JNIEnv* env, jstring text);
    static jstring newJavaString(JNIEnv* env, const char* text);
    static jstring newJavaString(JNIEnv* env, const std::string& text);

    // After a call into Java: logs and clears a pending exception, naming the
    // method. True when there was one.
    static bool clearException(JNIEnv* env, const char* className, const char* methodName, const char* signature);

    // The signature for a result type and argument types: "(" codes ")" code.
    template <typename Result, typename... Args>
    static std::string signatureOf();

    // The whole call pattern in one call (see the top of this file).
    template <typename Result = void, typename... Args>
    static Result callStatic(const char* className, const char* methodName, const Args&... args);
};

// How C++ types cross into Java as arguments.
template <typename T, typename Enable = void>
struct JavaArgument;

template <>
struct JavaArgument<const char*> {
    static constexpr const char* code = "Ljava/lang/String;";
    static jvalue toJava(JavaLocalReferences& refs, const char* text) {
        jvalue v;
        v.l = refs.newString(text);
        return v;
    }
};
template <>
struct JavaArgument<char*> : JavaArgument<const char*> {};
template <>
struct JavaArgument<std::string> {
    static constexpr const char* code = "Ljava/lang/String;";
    static jvalue toJava(JavaLocalReferences& refs, const std::string& text) {
        jvalue v;
        v.l = refs.newString(text);
        return v;
    }
};
template <>
struct JavaArgument<int> {
    static constexpr const char* code = "I";
    static jvalue toJava(JavaLocalReferences&, int value) {
        jvalue v;
        v.i = value;
        return v;
    }
};
template <>
struct JavaArgument<bool> {
    static constexpr const char* code = "Z";
    static jvalue toJava(JavaLocalReferences&, bool value) {
        jvalue v;
        v.z = value ? JNI_TRUE : JNI_FALSE;
        return v;
    }
};
template <>
struct JavaArgument<float> {
    static constexpr const char* code = "F";
    static jvalue toJava(JavaLocalReferences&, float value) {
        jvalue v;
        v.f = value;
        return v;
    }
};
template <>
struct JavaArgument<double> {
    static constexpr const char* code = "D";
    static jvalue toJava(JavaLocalReferences&, double value) {
        jvalue v;
        v.d = value;
        return v;
    }
};

// How Java results come back. `call` runs right after the look-up and
// checks for an exception before any other JNI call.
template <typename T>
struct JavaResult;

struct JavaCallSite {
    const JavaMethodInfo& info;
    const char* className;
    const char* methodName;
    const char* signature;
    bool threw() const { return JavaBridge::clearException(info.env, className, methodName, signature); }
};

template <>
struct JavaResult<void> {
    static constexpr const char* code = "V";
    static void fallback() {}
    static void call(const JavaCallSite& site, const jvalue* args) {
        site.info.env->CallStaticVoidMethodA(site.info.classID, site.info.methodID, args);
        site.threw();
    }
};
template <>
struct JavaResult<bool> {
    static constexpr const char* code = "Z";
    static bool fallback() { return false; }
    static bool call(const JavaCallSite& site, const jvalue* args) {
        const jboolean value = site.info.env->CallStaticBooleanMethodA(site.info.classID, site.info.methodID, args);
        if (site.threw()) return false;
        return value == 1;  // only exactly 1 counts as true
    }
};
template <>
struct JavaResult<int> {
    static constexpr const char* code = "I";
    static int fallback() { return 0; }
    static int call(const JavaCallSite& site, const jvalue* args) {
        const jint value = site.info.env->CallStaticIntMethodA(site.info.classID, site.info.methodID, args);
        return site.threw() ? 0 : value;
    }
};
template <>
struct JavaResult<float> {
    static constexpr const char* code = "F";
    static float fallback() { return 0.0f; }
    static float call(const JavaCallSite& site, const jvalue* args) {
        const jfloat value = site.info.env->CallStaticFloatMethodA(site.info.classID, site.info.methodID, args);
        return site.threw() ? 0.0f : value;
    }
};
template <>
struct JavaResult<double> {
    static constexpr const char* code = "D";
    static double fallback() { return 0.0; }
    static double call(const JavaCallSite& site, const jvalue* args) {
        const jdouble value = site.info.env->CallStaticDoubleMethodA(site.info.classID, site.info.methodID, args);
        return site.threw() ? 0.0 : value;
    }
};
template <>
struct JavaResult<std::string> {
    static constexpr const char* code = "Ljava/lang/String;";
    static std::string fallback() { return std::string(); }
    static std::string call(const JavaCallSite& site, const jvalue* args) {
        JNIEnv* env = site.info.env;
        jobject value = env->CallStaticObjectMethodA(site.info.classID, site.info.methodID, args);
        if (site.threw()) {
            if (value) env->DeleteLocalRef(value);
            return std::string();
        }
        std::string text = JavaBridge::jstringToStdString(env, static_cast<jstring>(value));
        if (value) env->DeleteLocalRef(value);
        return text;
    }
};

template <typename Result, typename... Args>
std::string JavaBridge::signatureOf() {
    std::string signature = "(";
    (signature.append(JavaArgument<std::decay_t<Args>>::code), ...);
    signature += ")";
    signature += JavaResult<Result>::code;
    return signature;
}

template <typename Result, typename... Args>
Result JavaBridge::callStatic(const char* className, const char* methodName, const Args&... args) {
    const std::string signature = signatureOf<Result, Args...>();
    JavaMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, signature.c_str())) return JavaResult<Result>::fallback();
    JavaLocalReferences refs(info.env);
    refs.keep(info.classID);
    // Braced lists evaluate in order: the strings are made in argument order.
    const std::array<jvalue, sizeof...(Args) + 1> values{{JavaArgument<std::decay_t<Args>>::toJava(refs, args)...,
                                                           jvalue{}}};
    return JavaResult<Result>::call(JavaCallSite{info, className, methodName, signature.c_str()}, values.data());
}

}  // namespace engine
