// The in-process stand-in for a Java VM, for tests and the headless player.
// It is a library of its own (engine/java/standin/, target standin_java_vm)
// that the library a phone loads never links.
//
// It hands out a real `JavaVM*` and per-thread `JNIEnv*` whose function tables
// are our own, answering from a table of stand-in static methods keyed by
// class path, method name and JNI signature. Give `javaVM()` to
// `JavaBridge::setJavaVM` and app code runs its one code path against it.
//
// It behaves as a phone's VM does wherever native code could tell:
// - a class that has no method in the table, a method it lacks, or a
//   signature that differs by one letter is not found, and the VM's
//   NoClassDefFoundError or NoSuchMethodError is left pending;
// - a thread has no environment until it is attached (`GetEnv` answers
//   JNI_EDETACHED); detaching frees the local references it still holds;
// - every reference is counted and checked: using one after its release, or
//   a local one on another thread, is misuse;
// - misuse that a checking VM (-Xcheck:jni) reports, such as a JNI call while
//   an exception is pending, a call after a Java call without checking for an
//   exception, or calling a method for the wrong result kind, is logged under
//   "StandinJava" and counted, and the call yields a default.
// Only the JNI functions that the bridge and its call pattern use exist; any
// other aborts, naming its slot in the JNI function table.
//
// Every call of a stand-in method is recorded, when it returns, as a "java"
// event: "class", "method", "sig", "args" (texts, numbers, truth values; null
// for a null string) and "result" (null for void), plus "exception" when the
// method threw. Nested calls are therefore recorded inner first.
//
// A stand-in method runs on the calling thread with no lock held, so it may
// call back into the bridge.
#pragma once

#include <jni.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a stand-in method answers. Its kind must match the signature's result.
class StandinValue {
public:
    enum class Kind { Void, Boolean, Int, Float, Double, Text, NullText };

    StandinValue() = default;  // void
    static StandinValue none() { return StandinValue(); }
    static StandinValue boolean(bool value) { return rawBoolean(value ? JNI_TRUE : JNI_FALSE); }
    // Any byte, as a misbehaving Java part might hand back (a phone's bridge
    // takes only 1 as true).
    static StandinValue rawBoolean(jboolean value);
    static StandinValue integer(jint value);
    static StandinValue real(jfloat value);
    static StandinValue realDouble(jdouble value);
    static StandinValue text(std::string value);
    static StandinValue nullText();

    Kind kind() const { return kind_; }
    char resultCode() const;  // 'V', 'Z', 'I', 'F', 'D' or 'L'
    jboolean booleanValue() const { return boolean_; }
    jint intValue() const { return int_; }
    jfloat floatValue() const { return float_; }
    jdouble doubleValue() const { return double_; }
    const std::string& textValue() const { return text_; }

private:
    Kind kind_ = Kind::Void;
    jboolean boolean_ = JNI_FALSE;
    jint int_ = 0;
    jfloat float_ = 0.0f;
    jdouble double_ = 0.0;
    std::string text_;
};

class StandinCall;
using StandinMethod = std::function<StandinValue(StandinCall&)>;

class StandinJava {
public:
    static constexpr const char* kLogTag = "StandinJava";

    // One per process, never destroyed (threads may detach at exit).
    static StandinJava& instance();

    JavaVM* javaVM();

    // Adds or replaces a static method. A signature that is not a valid
    // method signature is refused with a log line.
    void defineMethod(const std::string& classPath, const std::string& name, const std::string& signature,
                      StandinMethod method);
    // A method that always answers `value` (refused when its kind does not
    // match the signature's result).
    void answer(const std::string& classPath, const std::string& name, const std::string& signature,
                StandinValue value);
    void removeMethod(const std::string& classPath, const std::string& name, const std::string& signature);
    void removeClass(const std::string& classPath);
    void clear();  // no classes at all
    bool hasMethod(const std::string& classPath, const std::string& name, const std::string& signature) const;

    // Live references: local ones over all threads, and global ones.
    std::size_t liveLocalReferences() const;
    std::size_t liveGlobalReferences() const;
    std::size_t attachedThreads() const;

    std::size_t misuseCount() const;
    std::vector<std::string> misuses() const;
    void clearMisuses();

    struct Impl;

private:
    StandinJava();
    Impl* impl_;  // never freed, like the instance
};

// One call of a stand-in method, as the method sees it. Text arguments are
// read from the live Java strings each time, so a string released too early
// shows up as misuse.
class StandinCall {
public:
    const std::string& className() const { return className_; }
    const std::string& methodName() const { return methodName_; }
    const std::string& signature() const { return signature_; }
    JNIEnv* env() const { return env_; }

    std::size_t argumentCount() const { return codes_.size(); }
    std::string text(std::size_t index) const;  // empty for null
    bool isNullText(std::size_t index) const;
    jint integer(std::size_t index) const;
    bool boolean(std::size_t index) const;
    double real(std::size_t index) const;  // F or D
    jstring javaString(std::size_t index) const;  // the reference itself, for raw JNI calls

    // The call ends with this exception pending instead of a result.
    void throwException(const std::string& classPath, const std::string& message);

private:
    friend struct StandinJava::Impl;
    StandinCall() = default;
    bool checkIndex(std::size_t index, const char* wanted) const;

    std::string className_, methodName_, signature_;
    JNIEnv* env_ = nullptr;
    std::vector<char> codes_;
    std::vector<jvalue> values_;
    bool threw_ = false;
    std::string exceptionClass_, exceptionMessage_;
};

}  // namespace engine
