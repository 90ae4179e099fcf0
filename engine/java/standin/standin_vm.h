// Inside the stand-in Java VM (standin_java.h is its public face): the parts
// each of its source files shares with the others.
//
// - standin_java.cpp: the VM object, its class and method table, the values
//   stand-in methods answer, and the JNI function table put together;
// - objects.cpp: the Java objects it knows (strings, classes, throwables)
//   and method signatures;
// - references.cpp: threads' environments, local and global references,
//   exceptions, and the checks a checking VM makes on entry;
// - strings.cpp: Java strings and their characters;
// - calls.cpp: finding classes and methods, calling them, recording calls.
//
// One lock (Impl::mutex) guards all state; a stand-in method runs without it.
#pragma once

#include <jni.h>

#include <cstdarg>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/java/standin_java.h"

namespace engine {
namespace standin {

// --- objects (objects.cpp) -----------------------------------------------------

struct JavaObject {
    enum class Kind { String, Class, Throwable };
    Kind kind = Kind::String;
    std::u16string text;    // String
    std::string className;  // Class: the class it stands for; Throwable: its own class
    std::string message;    // Throwable
};
using ObjectPtr = std::shared_ptr<JavaObject>;

ObjectPtr makeString(std::u16string text);
ObjectPtr makeClass(std::string className);
ObjectPtr makeThrowable(std::string className, std::string message);
// "java/lang/String" as "java.lang.String".
std::string dotted(std::string path);
// "java.lang.IllegalStateException: message", as Throwable.toString gives it.
std::string describe(const JavaObject& throwable);

struct Method {
    std::string className, name, signature;
    std::vector<char> argumentCodes;  // 'Z','B','C','S','I','J','F','D' or 'L' for any object
    char resultCode = 'V';
    std::shared_ptr<StandinMethod> body;
    bool builtinToString = false;
};

// Parses "(...)R" into codes; false for anything a VM would reject.
bool parseSignature(const std::string& signature, std::vector<char>& arguments, char& result);
// "Boolean" for 'Z', ... "Object" for 'L'.
const char* resultKindName(char code);

// --- environments and references (references.cpp) ------------------------------

struct EnvState;

// The JNIEnv handed out: the JNI function table pointer first, as JNI expects.
struct EnvHandle {
    JNIEnv_ env;
    EnvState* state;
};

struct EnvState {
    EnvHandle handle{};
    std::thread::id thread;
    bool attached = true;
    ObjectPtr pendingException;
    bool exceptionCheckDue = false;
    std::unordered_map<const void*, std::unique_ptr<char[]>> heldCharacters;
};

inline EnvState* stateOf(JNIEnv* env) { return env ? reinterpret_cast<EnvHandle*>(env)->state : nullptr; }

struct Reference {
    ObjectPtr object;
    EnvState* owner = nullptr;  // null for a global reference
};

// Entry checks of a checking VM; false when the call cannot go on. Functions
// that are `exceptionSafe` may be called with an exception pending
// (releasing references and characters, the exception functions themselves).
bool enter(JNIEnv* env, const char* function, bool exceptionSafe = false);

// --- strings (strings.cpp) ------------------------------------------------------

// Modified UTF-8, the text form of JNI's "UTF" functions.
std::string toModifiedUtf8(const std::u16string& text);
bool fromModifiedUtf8(const char* text, std::u16string& out);
// The string behind a reference, or null after reporting misuse.
ObjectPtr stringOf(JNIEnv* env, jstring text, const char* function);

// --- the function tables, a part from each file ---------------------------------

void installInvocationFunctions(JNIInvokeInterface_& table);
void installReferenceFunctions(JNINativeInterface_& table);
void installStringFunctions(JNINativeInterface_& table);
void installCallFunctions(JNINativeInterface_& table);

}  // namespace standin

struct StandinJava::Impl {
    using EnvState = standin::EnvState;
    using Method = standin::Method;
    using ObjectPtr = standin::ObjectPtr;

    mutable std::mutex mutex;
    std::map<std::tuple<std::string, std::string, std::string>, std::unique_ptr<Method>> methods;
    std::unordered_set<const Method*> liveMethods;  // ids ever handed out stay valid
    std::vector<std::unique_ptr<Method>> retiredMethods;
    Method toStringMethod;
    std::unordered_map<std::uintptr_t, standin::Reference> references;
    std::uintptr_t nextReference = 0x10000;
    std::size_t globalReferences = 0;
    std::map<std::thread::id, std::unique_ptr<EnvState>> environments;
    std::vector<std::unique_ptr<EnvState>> detachedEnvironments;  // kept so a stale env is misuse, not a crash
    std::vector<std::string> misuses;

    JNINativeInterface_ envTable{};
    JNIInvokeInterface_ vmTable{};
    JavaVM_ vm{};

    Impl();

    // One call of a static (or the built-in instance) method (calls.cpp).
    static jvalue invoke(JNIEnv* env, jobject target, jmethodID id, char calledKind, bool isStatic,
                         const char* function, const jvalue* arrayArgs, va_list* listArgs);

    // --- called with the lock held ---
    bool classExists(const std::string& className) const {
        for (const auto& entry : methods) {
            if (std::get<0>(entry.first) == className) return true;
        }
        return false;
    }
    jobject newReference(ObjectPtr object, EnvState* owner) {
        if (!object) return nullptr;
        const std::uintptr_t id = nextReference;
        nextReference += 16;
        references[id] = standin::Reference{std::move(object), owner};
        if (!owner) ++globalReferences;
        return reinterpret_cast<jobject>(id);
    }
    // The object behind a reference, or null with `problem` set.
    ObjectPtr resolve(EnvState* st, jobject ref, const char* function, std::string& problem) const {
        if (!ref) return nullptr;
        auto it = references.find(reinterpret_cast<std::uintptr_t>(ref));
        if (it == references.end()) {
            problem = std::string(function) + ": reference released already or never made";
            return nullptr;
        }
        if (it->second.owner && it->second.owner != st) {
            problem = std::string(function) + ": local reference of another thread";
            return nullptr;
        }
        return it->second.object;
    }
    void setPending(EnvState* st, const std::string& className, const std::string& message) {
        st->pendingException = standin::makeThrowable(className, message);
    }

    // --- lock not held ---
    void reportMisuse(const std::string& what);
};

namespace standin {
// The one VM's state (made with StandinJava::instance()).
StandinJava::Impl& impl();
}  // namespace standin

}  // namespace engine
