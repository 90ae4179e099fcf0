#include "engine/java/standin_java.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/recorder.h"
#include "engine/java/utf16_text.h"

namespace engine {

namespace {

struct JavaObject {
    enum class Kind { String, Class, Throwable };
    Kind kind = Kind::String;
    std::u16string text;    // String
    std::string className;  // Class: the class it stands for; Throwable: its own class
    std::string message;    // Throwable
};
using ObjectPtr = std::shared_ptr<JavaObject>;

ObjectPtr makeString(std::u16string text) {
    auto object = std::make_shared<JavaObject>();
    object->kind = JavaObject::Kind::String;
    object->text = std::move(text);
    return object;
}

ObjectPtr makeClass(std::string className) {
    auto object = std::make_shared<JavaObject>();
    object->kind = JavaObject::Kind::Class;
    object->className = std::move(className);
    return object;
}

ObjectPtr makeThrowable(std::string className, std::string message) {
    auto object = std::make_shared<JavaObject>();
    object->kind = JavaObject::Kind::Throwable;
    object->className = std::move(className);
    object->message = std::move(message);
    return object;
}

std::string dotted(std::string path) {
    std::replace(path.begin(), path.end(), '/', '.');
    return path;
}

// "java.lang.IllegalStateException: message", as Throwable.toString gives it.
std::string describe(const JavaObject& throwable) {
    std::string text = dotted(throwable.className);
    if (!throwable.message.empty()) text += ": " + throwable.message;
    return text;
}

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

EnvState* stateOf(JNIEnv* env) { return env ? reinterpret_cast<EnvHandle*>(env)->state : nullptr; }

struct Reference {
    ObjectPtr object;
    EnvState* owner = nullptr;  // null for a global reference
};

struct Method {
    std::string className, name, signature;
    std::vector<char> argumentCodes;  // 'Z','B','C','S','I','J','F','D' or 'L' for any object
    char resultCode = 'V';
    std::shared_ptr<StandinMethod> body;
    bool builtinToString = false;
};

// Parses "(...)R" into codes; false for anything a VM would reject.
bool parseSignature(const std::string& signature, std::vector<char>& arguments, char& result) {
    arguments.clear();
    if (signature.size() < 3 || signature[0] != '(') return false;
    std::size_t i = 1;
    auto readType = [&](char& code, bool allowVoid) {
        if (i >= signature.size()) return false;
        std::size_t dims = 0;
        while (i < signature.size() && signature[i] == '[') {
            ++dims;
            ++i;
        }
        if (i >= signature.size()) return false;
        const char c = signature[i];
        if (c == 'L') {
            const std::size_t end = signature.find(';', i);
            if (end == std::string::npos || end == i + 1) return false;
            i = end + 1;
            code = 'L';
            return true;
        }
        if (std::strchr("ZBCSIJFD", c) || (c == 'V' && allowVoid && dims == 0)) {
            ++i;
            code = dims > 0 ? 'L' : c;
            return true;
        }
        return false;
    };
    while (i < signature.size() && signature[i] != ')') {
        char code = 0;
        if (!readType(code, false)) return false;
        arguments.push_back(code);
    }
    if (i >= signature.size()) return false;
    ++i;  // ')'
    if (!readType(result, true)) return false;
    return i == signature.size();
}

// Modified UTF-8, the text form of JNI's "UTF" functions.
std::string toModifiedUtf8(const std::u16string& text) {
    std::string out;
    for (char16_t unit : text) {
        if (unit != 0 && unit < 0x80) {
            out += static_cast<char>(unit);
        } else if (unit < 0x800) {
            out += static_cast<char>(0xC0 | (unit >> 6));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (unit >> 12));
            out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    return out;
}

bool fromModifiedUtf8(const char* text, std::u16string& out) {
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char c = *p;
        if (c < 0x80) {
            out += static_cast<char16_t>(c);
            p += 1;
        } else if ((c & 0xE0) == 0xC0 && (p[1] & 0xC0) == 0x80) {
            out += static_cast<char16_t>(((c & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if ((c & 0xF0) == 0xE0 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            out += static_cast<char16_t>(((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            p += 3;
        } else {
            return false;  // four-byte forms and stray bytes are not modified UTF-8
        }
    }
    return true;
}

const char* resultKindName(char code) {
    switch (code) {
        case 'V': return "Void";
        case 'Z': return "Boolean";
        case 'B': return "Byte";
        case 'C': return "Char";
        case 'S': return "Short";
        case 'I': return "Int";
        case 'J': return "Long";
        case 'F': return "Float";
        case 'D': return "Double";
        default: return "Object";
    }
}

}  // namespace

struct StandinJava::Impl {
    mutable std::mutex mutex;
    std::map<std::tuple<std::string, std::string, std::string>, std::unique_ptr<Method>> methods;
    std::unordered_set<const Method*> liveMethods;  // ids ever handed out stay valid
    std::vector<std::unique_ptr<Method>> retiredMethods;
    Method toStringMethod;
    std::unordered_map<std::uintptr_t, Reference> references;
    std::uintptr_t nextReference = 0x10000;
    std::size_t globalReferences = 0;
    std::map<std::thread::id, std::unique_ptr<EnvState>> environments;
    std::vector<std::unique_ptr<EnvState>> detachedEnvironments;  // kept so a stale env is misuse, not a crash
    std::vector<std::string> misuses;

    JNINativeInterface_ envTable{};
    JNIInvokeInterface_ vmTable{};
    JavaVM_ vm{};

    Impl();

    // One call of a static (or the built-in instance) method.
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
        references[id] = Reference{std::move(object), owner};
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
        st->pendingException = makeThrowable(className, message);
    }

    // --- lock not held ---
    void reportMisuse(const std::string& what) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            misuses.push_back(what);
        }
        androidLog(LogPriority::Error, kLogTag, "JNI misuse: %s", what.c_str());
    }
};

namespace {

StandinJava::Impl* g_impl = nullptr;

StandinJava::Impl& impl() { return *g_impl; }

// Entry checks of a checking VM. `exceptionSafe` functions may be called with
// an exception pending (releasing references and characters, the exception
// functions themselves).
bool enter(JNIEnv* env, const char* function, bool exceptionSafe = false) {
    EnvState* st = stateOf(env);
    auto& I = impl();
    std::string problem;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        if (!st) {
            problem = std::string(function) + ": null JNIEnv";
        } else if (!st->attached) {
            problem = std::string(function) + ": JNIEnv of a detached thread";
        } else if (st->thread != std::this_thread::get_id()) {
            problem = std::string(function) + ": JNIEnv used on another thread";
        } else if (!exceptionSafe) {
            if (st->pendingException) {
                problem = std::string("JNI call made with exception pending: ") + function;
            } else if (st->exceptionCheckDue) {
                problem = std::string("JNI call made without checking exceptions when required to: ") + function;
            }
            st->exceptionCheckDue = false;
        }
    }
    if (problem.empty()) return true;
    I.reportMisuse(problem);
    // Both exception warnings are warnings on a VM too: the call goes on.
    return st && st->attached && st->thread == std::this_thread::get_id();
}

// ---- the invocation interface ----

jint JNICALL vmDestroy(JavaVM*) { return JNI_ERR; }  // the stand-in lives as long as the process

jint JNICALL vmGetEnv(JavaVM*, void** penv, jint version) {
    if (!penv) return JNI_EINVAL;
    *penv = nullptr;
    if (version < JNI_VERSION_1_1 || version > JNI_VERSION_10) return JNI_EVERSION;
    auto& I = impl();
    std::lock_guard<std::mutex> lock(I.mutex);
    auto it = I.environments.find(std::this_thread::get_id());
    if (it == I.environments.end()) return JNI_EDETACHED;
    *penv = &it->second->handle.env;
    return JNI_OK;
}

jint JNICALL vmAttach(JavaVM*, void** penv, void*) {
    if (!penv) return JNI_EINVAL;
    auto& I = impl();
    std::lock_guard<std::mutex> lock(I.mutex);
    auto& slot = I.environments[std::this_thread::get_id()];
    if (!slot) {
        slot = std::make_unique<EnvState>();
        slot->handle.env.functions = &I.envTable;
        slot->handle.state = slot.get();
        slot->thread = std::this_thread::get_id();
    }
    *penv = &slot->handle.env;
    return JNI_OK;
}

jint JNICALL vmDetach(JavaVM*) {
    auto& I = impl();
    std::lock_guard<std::mutex> lock(I.mutex);
    auto it = I.environments.find(std::this_thread::get_id());
    if (it == I.environments.end()) return JNI_EDETACHED;
    EnvState* st = it->second.get();
    // Like a VM, detaching frees what the thread still held.
    for (auto ref = I.references.begin(); ref != I.references.end();) {
        ref = ref->second.owner == st ? I.references.erase(ref) : std::next(ref);
    }
    st->heldCharacters.clear();
    st->attached = false;
    I.detachedEnvironments.push_back(std::move(it->second));
    I.environments.erase(it);
    return JNI_OK;
}

// ---- references and exceptions ----

jint JNICALL envGetVersion(JNIEnv* env) {
    enter(env, "GetVersion");
    return JNI_VERSION_1_6;
}

jobject JNICALL envNewLocalRef(JNIEnv* env, jobject ref) {
    if (!enter(env, "NewLocalRef")) return nullptr;
    auto& I = impl();
    std::string problem;
    jobject result = nullptr;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        ObjectPtr object = I.resolve(stateOf(env), ref, "NewLocalRef", problem);
        result = I.newReference(object, stateOf(env));
    }
    if (!problem.empty()) I.reportMisuse(problem);
    return result;
}

void JNICALL envDeleteLocalRef(JNIEnv* env, jobject ref) {
    if (!ref || !enter(env, "DeleteLocalRef", true)) return;
    auto& I = impl();
    std::string problem;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        auto it = I.references.find(reinterpret_cast<std::uintptr_t>(ref));
        if (it == I.references.end()) {
            problem = "DeleteLocalRef: reference released already or never made";
        } else if (!it->second.owner) {
            problem = "DeleteLocalRef: given a global reference";
        } else if (it->second.owner != stateOf(env)) {
            problem = "DeleteLocalRef: local reference of another thread";
        } else {
            I.references.erase(it);
        }
    }
    if (!problem.empty()) I.reportMisuse(problem);
}

jobject JNICALL envNewGlobalRef(JNIEnv* env, jobject ref) {
    if (!enter(env, "NewGlobalRef")) return nullptr;
    auto& I = impl();
    std::string problem;
    jobject result = nullptr;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        ObjectPtr object = I.resolve(stateOf(env), ref, "NewGlobalRef", problem);
        result = I.newReference(object, nullptr);
    }
    if (!problem.empty()) I.reportMisuse(problem);
    return result;
}

void JNICALL envDeleteGlobalRef(JNIEnv* env, jobject ref) {
    if (!ref || !enter(env, "DeleteGlobalRef", true)) return;
    auto& I = impl();
    std::string problem;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        auto it = I.references.find(reinterpret_cast<std::uintptr_t>(ref));
        if (it == I.references.end() || it->second.owner) {
            problem = "DeleteGlobalRef: not a live global reference";
        } else {
            I.references.erase(it);
            --I.globalReferences;
        }
    }
    if (!problem.empty()) I.reportMisuse(problem);
}

jboolean JNICALL envIsSameObject(JNIEnv* env, jobject a, jobject b) {
    if (!enter(env, "IsSameObject")) return JNI_FALSE;
    auto& I = impl();
    std::string problem;
    bool same = false;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        same =
            I.resolve(stateOf(env), a, "IsSameObject", problem) == I.resolve(stateOf(env), b, "IsSameObject", problem);
    }
    if (!problem.empty()) I.reportMisuse(problem);
    return same ? JNI_TRUE : JNI_FALSE;
}

jobjectRefType JNICALL envGetObjectRefType(JNIEnv* env, jobject ref) {
    if (!enter(env, "GetObjectRefType", true)) return JNIInvalidRefType;
    auto& I = impl();
    std::lock_guard<std::mutex> lock(I.mutex);
    auto it = I.references.find(reinterpret_cast<std::uintptr_t>(ref));
    if (it == I.references.end()) return JNIInvalidRefType;
    return it->second.owner ? JNILocalRefType : JNIGlobalRefType;
}

jint JNICALL envEnsureLocalCapacity(JNIEnv* env, jint) {
    enter(env, "EnsureLocalCapacity");
    return JNI_OK;
}

jboolean JNICALL envExceptionCheck(JNIEnv* env) {
    if (!enter(env, "ExceptionCheck", true)) return JNI_FALSE;
    auto& I = impl();
    std::lock_guard<std::mutex> lock(I.mutex);
    EnvState* st = stateOf(env);
    st->exceptionCheckDue = false;
    return st->pendingException ? JNI_TRUE : JNI_FALSE;
}

jthrowable JNICALL envExceptionOccurred(JNIEnv* env) {
    if (!enter(env, "ExceptionOccurred", true)) return nullptr;
    auto& I = impl();
    std::lock_guard<std::mutex> lock(I.mutex);
    EnvState* st = stateOf(env);
    st->exceptionCheckDue = false;
    return static_cast<jthrowable>(I.newReference(st->pendingException, st));
}

void JNICALL envExceptionClear(JNIEnv* env) {
    if (!enter(env, "ExceptionClear", true)) return;
    auto& I = impl();
    std::lock_guard<std::mutex> lock(I.mutex);
    stateOf(env)->pendingException.reset();
}

void JNICALL envExceptionDescribe(JNIEnv* env) {
    if (!enter(env, "ExceptionDescribe", true)) return;
    auto& I = impl();
    ObjectPtr pending;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        pending = std::move(stateOf(env)->pendingException);
        stateOf(env)->pendingException.reset();
    }
    if (pending) androidLog(LogPriority::Warn, StandinJava::kLogTag, "Exception: %s", describe(*pending).c_str());
}

jint JNICALL envThrow(JNIEnv* env, jthrowable thrown) {
    if (!enter(env, "Throw")) return JNI_ERR;
    auto& I = impl();
    std::string problem;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        ObjectPtr object = I.resolve(stateOf(env), thrown, "Throw", problem);
        if (object && object->kind == JavaObject::Kind::Throwable) {
            stateOf(env)->pendingException = object;
        } else if (problem.empty()) {
            problem = "Throw: not a throwable";
        }
    }
    if (!problem.empty()) I.reportMisuse(problem);
    return problem.empty() ? JNI_OK : JNI_ERR;
}

jint JNICALL envThrowNew(JNIEnv* env, jclass clazz, const char* message) {
    if (!enter(env, "ThrowNew")) return JNI_ERR;
    auto& I = impl();
    std::string problem;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        ObjectPtr object = I.resolve(stateOf(env), clazz, "ThrowNew", problem);
        if (object && object->kind == JavaObject::Kind::Class) {
            I.setPending(stateOf(env), object->className, message ? message : "");
        } else if (problem.empty()) {
            problem = "ThrowNew: not a class";
        }
    }
    if (!problem.empty()) I.reportMisuse(problem);
    return problem.empty() ? JNI_OK : JNI_ERR;
}

// ---- classes and methods ----

jclass JNICALL envFindClass(JNIEnv* env, const char* name) {
    if (!enter(env, "FindClass")) return nullptr;
    auto& I = impl();
    std::lock_guard<std::mutex> lock(I.mutex);
    const std::string className = name ? name : "";
    if (!className.empty() && I.classExists(className)) {
        return static_cast<jclass>(I.newReference(makeClass(className), stateOf(env)));
    }
    I.setPending(stateOf(env), "java/lang/NoClassDefFoundError", className);
    return nullptr;
}

jclass JNICALL envGetObjectClass(JNIEnv* env, jobject object) {
    if (!enter(env, "GetObjectClass")) return nullptr;
    auto& I = impl();
    std::string problem;
    jclass result = nullptr;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        ObjectPtr target = I.resolve(stateOf(env), object, "GetObjectClass", problem);
        if (target) {
            std::string className = target->kind == JavaObject::Kind::String  ? "java/lang/String"
                                    : target->kind == JavaObject::Kind::Class ? "java/lang/Class"
                                                                              : target->className;
            result = static_cast<jclass>(I.newReference(makeClass(className), stateOf(env)));
        } else if (problem.empty()) {
            problem = "GetObjectClass: null object";
        }
    }
    if (!problem.empty()) I.reportMisuse(problem);
    return result;
}

jmethodID lookUpMethod(JNIEnv* env, jclass clazz, const char* name, const char* sig, bool isStatic) {
    const char* function = isStatic ? "GetStaticMethodID" : "GetMethodID";
    if (!enter(env, function)) return nullptr;
    auto& I = impl();
    std::string problem;
    jmethodID result = nullptr;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        ObjectPtr target = I.resolve(stateOf(env), clazz, function, problem);
        const std::string methodName = name ? name : "";
        const std::string signature = sig ? sig : "";
        if (!target || target->kind != JavaObject::Kind::Class) {
            if (problem.empty()) problem = std::string(function) + ": not a class";
        } else if (!isStatic) {
            // Instance methods: only what the bridge asks of a thrown exception.
            if (methodName == "toString" && signature == "()Ljava/lang/String;") {
                result = reinterpret_cast<jmethodID>(&I.toStringMethod);
            }
        } else {
            auto it = I.methods.find(std::make_tuple(target->className, methodName, signature));
            if (it != I.methods.end()) result = reinterpret_cast<jmethodID>(it->second.get());
        }
        if (!result && problem.empty()) I.setPending(stateOf(env), "java/lang/NoSuchMethodError", methodName);
    }
    if (!problem.empty()) I.reportMisuse(problem);
    return result;
}

jmethodID JNICALL envGetStaticMethodID(JNIEnv* env, jclass clazz, const char* name, const char* sig) {
    return lookUpMethod(env, clazz, name, sig, true);
}

jmethodID JNICALL envGetMethodID(JNIEnv* env, jclass clazz, const char* name, const char* sig) {
    return lookUpMethod(env, clazz, name, sig, false);
}

// Arguments of a call, read from a va_list or a jvalue array by the method's codes.
std::vector<jvalue> readArguments(const std::vector<char>& codes, va_list args) {
    std::vector<jvalue> values;
    for (char code : codes) {
        jvalue v{};
        switch (code) {
            case 'Z': v.z = static_cast<jboolean>(va_arg(args, int)); break;
            case 'B': v.b = static_cast<jbyte>(va_arg(args, int)); break;
            case 'C': v.c = static_cast<jchar>(va_arg(args, int)); break;
            case 'S': v.s = static_cast<jshort>(va_arg(args, int)); break;
            case 'I': v.i = va_arg(args, jint); break;
            case 'J': v.j = va_arg(args, jlong); break;
            case 'F': v.f = static_cast<jfloat>(va_arg(args, double)); break;
            case 'D': v.d = va_arg(args, double); break;
            default: v.l = va_arg(args, jobject); break;
        }
        values.push_back(v);
    }
    return values;
}

std::vector<jvalue> readArguments(const std::vector<char>& codes, const jvalue* args) {
    if (!args) return std::vector<jvalue>(codes.size(), jvalue{});
    return std::vector<jvalue>(args, args + codes.size());
}

// Looks the method id up; null with `problem` set when it is not one of ours.
const Method* methodOf(StandinJava::Impl& I, jmethodID id) {
    const auto* method = reinterpret_cast<const Method*>(id);
    if (method == &I.toStringMethod || I.liveMethods.count(method)) return method;
    return nullptr;
}

TraceValue traceArgument(StandinJava::Impl& I, EnvState* st, char code, const jvalue& v) {
    switch (code) {
        case 'Z': return TraceValue(v.z != 0);
        case 'B': return TraceValue(static_cast<int>(v.b));
        case 'C': return TraceValue(static_cast<int>(v.c));
        case 'S': return TraceValue(static_cast<int>(v.s));
        case 'I': return TraceValue(static_cast<int>(v.i));
        case 'J': return TraceValue(static_cast<long long>(v.j));
        case 'F': return TraceValue(static_cast<double>(v.f));
        case 'D': return TraceValue(v.d);
        default: {
            if (!v.l) return TraceValue(nullptr);
            std::string ignored;
            ObjectPtr object = I.resolve(st, v.l, "call", ignored);
            if (object && object->kind == JavaObject::Kind::String) return TraceValue(utf16ToUtf8(object->text));
            return TraceValue("<object>");
        }
    }
}

}  // namespace

jvalue StandinJava::Impl::invoke(JNIEnv* env, jobject target, jmethodID id, char calledKind, bool isStatic,
                                 const char* function, const jvalue* arrayArgs, va_list* listArgs) {
    jvalue result{};
    if (!enter(env, function)) return result;
    auto& I = impl();
    EnvState* st = stateOf(env);
    std::string problem;
    std::shared_ptr<StandinMethod> body;
    StandinCall call;
    TraceValue::Array tracedArguments;
    const Method* method = nullptr;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        method = methodOf(I, id);
        if (!method) {
            problem = std::string(function) + ": not a method id of this VM";
        } else if (method->builtinToString != !isStatic) {
            problem = std::string(function) + ": method id of the other kind (static or instance)";
        } else {
            ObjectPtr object = I.resolve(st, target, function, problem);
            if (!object && problem.empty()) problem = std::string(function) + ": null class or object";
            if (object && isStatic &&
                (object->kind != JavaObject::Kind::Class || object->className != method->className)) {
                problem = std::string(function) + ": class does not match the method";
            }
            if (object && !isStatic && problem.empty()) {
                // Object.toString, as the bridge uses it on a thrown exception.
                std::string text = object->kind == JavaObject::Kind::Throwable ? describe(*object)
                                   : object->kind == JavaObject::Kind::Class   ? "class " + dotted(object->className)
                                                                               : utf16ToUtf8(object->text);
                result.l = I.newReference(makeString(utf8ToUtf16(text)), st);
                st->exceptionCheckDue = true;
                return result;
            }
        }
        const char resultCode = method ? method->resultCode : 'V';
        if (problem.empty() && resultCode != calledKind) {
            problem = std::string(function) + " called on " + method->className + "." + method->name +
                      method->signature + ", which returns " + resultKindName(resultCode);
        }
        if (problem.empty()) {
            body = method->body;
            call.className_ = method->className;
            call.methodName_ = method->name;
            call.signature_ = method->signature;
            call.env_ = env;
            call.codes_ = method->argumentCodes;
            call.values_ = listArgs ? readArguments(method->argumentCodes, *listArgs)
                                    : readArguments(method->argumentCodes, arrayArgs);
            for (std::size_t i = 0; i < call.codes_.size(); ++i) {
                tracedArguments.push_back(traceArgument(I, st, call.codes_[i], call.values_[i]));
            }
        }
    }
    if (!problem.empty()) {
        I.reportMisuse(problem);
        return result;
    }

    StandinValue answer = body && *body ? (*body)(call) : StandinValue();

    Recorder::Fields fields{{"class", call.className_},
                            {"method", call.methodName_},
                            {"sig", call.signature_},
                            {"args", TraceValue(std::move(tracedArguments))}};
    TraceValue tracedResult;
    std::string answerProblem;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        if (call.threw_) {
            const std::string className =
                call.exceptionClass_.empty() ? "java/lang/RuntimeException" : call.exceptionClass_;
            I.setPending(st, className, call.exceptionMessage_);
            fields.emplace_back("exception", describe(*st->pendingException));
        } else if (answer.resultCode() != method->resultCode) {
            answerProblem = "stand-in " + call.className_ + "." + call.methodName_ + call.signature_ + " answered a " +
                            resultKindName(answer.resultCode()) + " value";
        } else {
            switch (answer.kind()) {
                case StandinValue::Kind::Void: break;
                case StandinValue::Kind::Boolean:
                    result.z = answer.booleanValue();
                    tracedResult = result.z <= 1 ? TraceValue(result.z == 1) : TraceValue(static_cast<int>(result.z));
                    break;
                case StandinValue::Kind::Int:
                    result.i = answer.intValue();
                    tracedResult = TraceValue(static_cast<int>(result.i));
                    break;
                case StandinValue::Kind::Float:
                    result.f = answer.floatValue();
                    tracedResult = TraceValue(result.f);
                    break;
                case StandinValue::Kind::Double:
                    result.d = answer.doubleValue();
                    tracedResult = TraceValue(result.d);
                    break;
                case StandinValue::Kind::Text:
                    result.l = I.newReference(makeString(utf8ToUtf16(answer.textValue())), st);
                    tracedResult = TraceValue(answer.textValue());
                    break;
                case StandinValue::Kind::NullText: break;
            }
        }
        st->exceptionCheckDue = true;
    }
    if (!answerProblem.empty()) I.reportMisuse(answerProblem);
    fields.emplace_back("result", tracedResult);
    Recorder::instance().record(TraceKind::kJava, std::move(fields));
    return result;
}

namespace {

using Invoke = StandinJava::Impl;

// The three forms of each Call<Kind>Method.
#define STANDIN_STATIC_CALLS(Type, Name, code, member)                                                     \
    Type JNICALL envCallStatic##Name##MethodV(JNIEnv* env, jclass cls, jmethodID id, va_list args) {       \
        va_list copy;                                                                                      \
        va_copy(copy, args);                                                                               \
        jvalue r = Invoke::invoke(env, cls, id, code, true, "CallStatic" #Name "MethodV", nullptr, &copy); \
        va_end(copy);                                                                                      \
        return member;                                                                                     \
    }                                                                                                      \
    Type JNICALL envCallStatic##Name##MethodA(JNIEnv* env, jclass cls, jmethodID id, const jvalue* args) { \
        jvalue r = Invoke::invoke(env, cls, id, code, true, "CallStatic" #Name "MethodA", args, nullptr);  \
        return member;                                                                                     \
    }                                                                                                      \
    Type JNICALL envCallStatic##Name##Method(JNIEnv* env, jclass cls, jmethodID id, ...) {                 \
        va_list args;                                                                                      \
        va_start(args, id);                                                                                \
        jvalue r = Invoke::invoke(env, cls, id, code, true, "CallStatic" #Name "Method", nullptr, &args);  \
        va_end(args);                                                                                      \
        return member;                                                                                     \
    }

STANDIN_STATIC_CALLS(jobject, Object, 'L', r.l)
STANDIN_STATIC_CALLS(jboolean, Boolean, 'Z', r.z)
STANDIN_STATIC_CALLS(jint, Int, 'I', r.i)
STANDIN_STATIC_CALLS(jlong, Long, 'J', r.j)
STANDIN_STATIC_CALLS(jfloat, Float, 'F', r.f)
STANDIN_STATIC_CALLS(jdouble, Double, 'D', r.d)
#undef STANDIN_STATIC_CALLS

void JNICALL envCallStaticVoidMethodV(JNIEnv* env, jclass cls, jmethodID id, va_list args) {
    va_list copy;
    va_copy(copy, args);
    Invoke::invoke(env, cls, id, 'V', true, "CallStaticVoidMethodV", nullptr, &copy);
    va_end(copy);
}
void JNICALL envCallStaticVoidMethodA(JNIEnv* env, jclass cls, jmethodID id, const jvalue* args) {
    Invoke::invoke(env, cls, id, 'V', true, "CallStaticVoidMethodA", args, nullptr);
}
void JNICALL envCallStaticVoidMethod(JNIEnv* env, jclass cls, jmethodID id, ...) {
    va_list args;
    va_start(args, id);
    Invoke::invoke(env, cls, id, 'V', true, "CallStaticVoidMethod", nullptr, &args);
    va_end(args);
}

jobject JNICALL envCallObjectMethodV(JNIEnv* env, jobject object, jmethodID id, va_list args) {
    va_list copy;
    va_copy(copy, args);
    jvalue r = Invoke::invoke(env, object, id, 'L', false, "CallObjectMethodV", nullptr, &copy);
    va_end(copy);
    return r.l;
}
jobject JNICALL envCallObjectMethodA(JNIEnv* env, jobject object, jmethodID id, const jvalue* args) {
    return Invoke::invoke(env, object, id, 'L', false, "CallObjectMethodA", args, nullptr).l;
}
jobject JNICALL envCallObjectMethod(JNIEnv* env, jobject object, jmethodID id, ...) {
    va_list args;
    va_start(args, id);
    jvalue r = Invoke::invoke(env, object, id, 'L', false, "CallObjectMethod", nullptr, &args);
    va_end(args);
    return r.l;
}

// ---- strings ----

// The string behind a reference, or null after reporting misuse.
ObjectPtr stringOf(JNIEnv* env, jstring text, const char* function) {
    auto& I = impl();
    std::string problem;
    ObjectPtr object;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        object = I.resolve(stateOf(env), text, function, problem);
    }
    if (object && object->kind != JavaObject::Kind::String) {
        problem = std::string(function) + ": not a string";
        object.reset();
    }
    if (!object && problem.empty()) problem = std::string(function) + ": null string";
    if (!problem.empty()) I.reportMisuse(problem);
    return object;
}

jstring JNICALL envNewString(JNIEnv* env, const jchar* units, jsize length) {
    if (!enter(env, "NewString")) return nullptr;
    auto& I = impl();
    if (length < 0 || (length > 0 && !units)) {
        I.reportMisuse("NewString: bad characters or length");
        return nullptr;
    }
    std::u16string text(units, units + length);
    std::lock_guard<std::mutex> lock(I.mutex);
    return static_cast<jstring>(I.newReference(makeString(std::move(text)), stateOf(env)));
}

jstring JNICALL envNewStringUTF(JNIEnv* env, const char* utf) {
    if (!enter(env, "NewStringUTF") || !utf) return nullptr;
    auto& I = impl();
    std::u16string text;
    if (!fromModifiedUtf8(utf, text)) {
        // A checking VM rejects this too: four-byte UTF-8 is not JNI's UTF.
        I.reportMisuse("NewStringUTF: input is not modified UTF-8");
        bool ignored = false;
        text = utf8ToUtf16(utf, &ignored);
    }
    std::lock_guard<std::mutex> lock(I.mutex);
    return static_cast<jstring>(I.newReference(makeString(std::move(text)), stateOf(env)));
}

jsize JNICALL envGetStringLength(JNIEnv* env, jstring text) {
    if (!enter(env, "GetStringLength")) return 0;
    ObjectPtr object = stringOf(env, text, "GetStringLength");
    return object ? static_cast<jsize>(object->text.size()) : 0;
}

void JNICALL envGetStringRegion(JNIEnv* env, jstring text, jsize start, jsize length, jchar* out) {
    if (!enter(env, "GetStringRegion")) return;
    ObjectPtr object = stringOf(env, text, "GetStringRegion");
    if (!object) return;
    const auto size = static_cast<jsize>(object->text.size());
    if (start < 0 || length < 0 || start > size - length) {
        auto& I = impl();
        std::lock_guard<std::mutex> lock(I.mutex);
        I.setPending(stateOf(env), "java/lang/StringIndexOutOfBoundsException", "GetStringRegion");
        return;
    }
    std::copy(object->text.begin() + start, object->text.begin() + start + length, out);
}

jsize JNICALL envGetStringUTFLength(JNIEnv* env, jstring text) {
    if (!enter(env, "GetStringUTFLength")) return 0;
    ObjectPtr object = stringOf(env, text, "GetStringUTFLength");
    return object ? static_cast<jsize>(toModifiedUtf8(object->text).size()) : 0;
}

// Characters handed out until their Release call, counted as held.
const void* holdCharacters(JNIEnv* env, const void* data, std::size_t bytes, jboolean* isCopy) {
    auto& I = impl();
    std::unique_ptr<char[]> copy(new char[bytes]);
    std::memcpy(copy.get(), data, bytes);
    const void* key = copy.get();
    if (isCopy) *isCopy = JNI_TRUE;
    std::lock_guard<std::mutex> lock(I.mutex);
    stateOf(env)->heldCharacters[key] = std::move(copy);
    return key;
}

void releaseCharacters(JNIEnv* env, const void* chars, const char* function) {
    if (!enter(env, function, true)) return;
    auto& I = impl();
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        found = stateOf(env)->heldCharacters.erase(chars) > 0;
    }
    if (!found) I.reportMisuse(std::string(function) + ": characters not handed out or released already");
}

const char* JNICALL envGetStringUTFChars(JNIEnv* env, jstring text, jboolean* isCopy) {
    if (!enter(env, "GetStringUTFChars")) return nullptr;
    ObjectPtr object = stringOf(env, text, "GetStringUTFChars");
    if (!object) return nullptr;
    const std::string utf = toModifiedUtf8(object->text);
    return static_cast<const char*>(holdCharacters(env, utf.c_str(), utf.size() + 1, isCopy));
}

void JNICALL envReleaseStringUTFChars(JNIEnv* env, jstring, const char* chars) {
    releaseCharacters(env, chars, "ReleaseStringUTFChars");
}

const jchar* JNICALL envGetStringChars(JNIEnv* env, jstring text, jboolean* isCopy) {
    if (!enter(env, "GetStringChars")) return nullptr;
    ObjectPtr object = stringOf(env, text, "GetStringChars");
    if (!object) return nullptr;
    std::vector<jchar> units(object->text.begin(), object->text.end());
    units.push_back(0);
    return static_cast<const jchar*>(holdCharacters(env, units.data(), units.size() * sizeof(jchar), isCopy));
}

void JNICALL envReleaseStringChars(JNIEnv* env, jstring, const jchar* chars) {
    releaseCharacters(env, chars, "ReleaseStringChars");
}

// ---- functions the stand-in does not offer ----

template <std::size_t Slot>
void unsupportedFunction() {
    std::fprintf(stderr, "StandinJava: JNI function in slot %zu of the function table is not part of the stand-in\n",
                 Slot);
    std::abort();
}

template <std::size_t... Slots>
void fillWithUnsupported(void** slots, std::index_sequence<Slots...>) {
    using Function = void (*)();
    const Function functions[] = {&unsupportedFunction<Slots>...};
    for (std::size_t i = 4; i < sizeof...(Slots); ++i) {  // slots 0-3 are reserved
        std::memcpy(&slots[i], &functions[i], sizeof(Function));
    }
}

constexpr std::size_t kEnvSlots = sizeof(JNINativeInterface_) / sizeof(void*);

}  // namespace

StandinJava::Impl::Impl() {
    toStringMethod.className = "java/lang/Object";
    toStringMethod.name = "toString";
    toStringMethod.signature = "()Ljava/lang/String;";
    toStringMethod.resultCode = 'L';
    toStringMethod.builtinToString = true;

    void* slots[kEnvSlots] = {};
    fillWithUnsupported(slots, std::make_index_sequence<kEnvSlots>());
    std::memcpy(&envTable, slots, sizeof envTable);

    envTable.GetVersion = envGetVersion;
    envTable.FindClass = envFindClass;
    envTable.Throw = envThrow;
    envTable.ThrowNew = envThrowNew;
    envTable.ExceptionOccurred = envExceptionOccurred;
    envTable.ExceptionDescribe = envExceptionDescribe;
    envTable.ExceptionClear = envExceptionClear;
    envTable.ExceptionCheck = envExceptionCheck;
    envTable.NewGlobalRef = envNewGlobalRef;
    envTable.DeleteGlobalRef = envDeleteGlobalRef;
    envTable.DeleteLocalRef = envDeleteLocalRef;
    envTable.IsSameObject = envIsSameObject;
    envTable.NewLocalRef = envNewLocalRef;
    envTable.EnsureLocalCapacity = envEnsureLocalCapacity;
    envTable.GetObjectRefType = envGetObjectRefType;
    envTable.GetObjectClass = envGetObjectClass;
    envTable.GetMethodID = envGetMethodID;
    envTable.CallObjectMethod = envCallObjectMethod;
    envTable.CallObjectMethodV = envCallObjectMethodV;
    envTable.CallObjectMethodA = envCallObjectMethodA;
    envTable.GetStaticMethodID = envGetStaticMethodID;
    envTable.CallStaticObjectMethod = envCallStaticObjectMethod;
    envTable.CallStaticObjectMethodV = envCallStaticObjectMethodV;
    envTable.CallStaticObjectMethodA = envCallStaticObjectMethodA;
    envTable.CallStaticBooleanMethod = envCallStaticBooleanMethod;
    envTable.CallStaticBooleanMethodV = envCallStaticBooleanMethodV;
    envTable.CallStaticBooleanMethodA = envCallStaticBooleanMethodA;
    envTable.CallStaticIntMethod = envCallStaticIntMethod;
    envTable.CallStaticIntMethodV = envCallStaticIntMethodV;
    envTable.CallStaticIntMethodA = envCallStaticIntMethodA;
    envTable.CallStaticLongMethod = envCallStaticLongMethod;
    envTable.CallStaticLongMethodV = envCallStaticLongMethodV;
    envTable.CallStaticLongMethodA = envCallStaticLongMethodA;
    envTable.CallStaticFloatMethod = envCallStaticFloatMethod;
    envTable.CallStaticFloatMethodV = envCallStaticFloatMethodV;
    envTable.CallStaticFloatMethodA = envCallStaticFloatMethodA;
    envTable.CallStaticDoubleMethod = envCallStaticDoubleMethod;
    envTable.CallStaticDoubleMethodV = envCallStaticDoubleMethodV;
    envTable.CallStaticDoubleMethodA = envCallStaticDoubleMethodA;
    envTable.CallStaticVoidMethod = envCallStaticVoidMethod;
    envTable.CallStaticVoidMethodV = envCallStaticVoidMethodV;
    envTable.CallStaticVoidMethodA = envCallStaticVoidMethodA;
    envTable.NewString = envNewString;
    envTable.GetStringLength = envGetStringLength;
    envTable.GetStringChars = envGetStringChars;
    envTable.ReleaseStringChars = envReleaseStringChars;
    envTable.NewStringUTF = envNewStringUTF;
    envTable.GetStringUTFLength = envGetStringUTFLength;
    envTable.GetStringUTFChars = envGetStringUTFChars;
    envTable.ReleaseStringUTFChars = envReleaseStringUTFChars;
    envTable.GetStringRegion = envGetStringRegion;

    vmTable.DestroyJavaVM = vmDestroy;
    vmTable.AttachCurrentThread = vmAttach;
    vmTable.DetachCurrentThread = vmDetach;
    vmTable.GetEnv = vmGetEnv;
    vmTable.AttachCurrentThreadAsDaemon = vmAttach;
    vm.functions = &vmTable;
}

// ---- StandinValue ----

StandinValue StandinValue::rawBoolean(jboolean value) {
    StandinValue v;
    v.kind_ = Kind::Boolean;
    v.boolean_ = value;
    return v;
}
StandinValue StandinValue::integer(jint value) {
    StandinValue v;
    v.kind_ = Kind::Int;
    v.int_ = value;
    return v;
}
StandinValue StandinValue::real(jfloat value) {
    StandinValue v;
    v.kind_ = Kind::Float;
    v.float_ = value;
    return v;
}
StandinValue StandinValue::realDouble(jdouble value) {
    StandinValue v;
    v.kind_ = Kind::Double;
    v.double_ = value;
    return v;
}
StandinValue StandinValue::text(std::string value) {
    StandinValue v;
    v.kind_ = Kind::Text;
    v.text_ = std::move(value);
    return v;
}
StandinValue StandinValue::nullText() {
    StandinValue v;
    v.kind_ = Kind::NullText;
    return v;
}

char StandinValue::resultCode() const {
    switch (kind_) {
        case Kind::Void: return 'V';
        case Kind::Boolean: return 'Z';
        case Kind::Int: return 'I';
        case Kind::Float: return 'F';
        case Kind::Double: return 'D';
        case Kind::Text:
        case Kind::NullText: return 'L';
    }
    return 'V';
}

// ---- StandinCall ----

bool StandinCall::checkIndex(std::size_t index, const char* wanted) const {
    if (index < codes_.size() && std::strchr(wanted, codes_[index])) return true;
    impl().reportMisuse("stand-in " + className_ + "." + methodName_ + signature_ + " read argument " +
                        std::to_string(index) + " as the wrong kind");
    return false;
}

std::string StandinCall::text(std::size_t index) const {
    if (!checkIndex(index, "L") || !values_[index].l) return std::string();
    ObjectPtr object = stringOf(env_, static_cast<jstring>(values_[index].l), "stand-in argument");
    return object ? utf16ToUtf8(object->text) : std::string();
}

jstring StandinCall::javaString(std::size_t index) const {
    return checkIndex(index, "L") ? static_cast<jstring>(values_[index].l) : nullptr;
}

bool StandinCall::isNullText(std::size_t index) const { return checkIndex(index, "L") && !values_[index].l; }

jint StandinCall::integer(std::size_t index) const {
    if (!checkIndex(index, "BCSI")) return 0;
    switch (codes_[index]) {
        case 'B': return values_[index].b;
        case 'C': return values_[index].c;
        case 'S': return values_[index].s;
        default: return values_[index].i;
    }
}

bool StandinCall::boolean(std::size_t index) const { return checkIndex(index, "Z") && values_[index].z != 0; }

double StandinCall::real(std::size_t index) const {
    if (!checkIndex(index, "FD")) return 0.0;
    return codes_[index] == 'F' ? static_cast<double>(values_[index].f) : values_[index].d;
}

void StandinCall::throwException(const std::string& classPath, const std::string& message) {
    threw_ = true;
    exceptionClass_ = classPath;
    exceptionMessage_ = message;
}

// ---- StandinJava ----

StandinJava& StandinJava::instance() {
    static StandinJava* java = new StandinJava();
    return *java;
}

StandinJava::StandinJava() : impl_(new Impl()) { g_impl = impl_; }

JavaVM* StandinJava::javaVM() { return &impl_->vm; }

void StandinJava::defineMethod(const std::string& classPath, const std::string& name, const std::string& signature,
                               StandinMethod method) {
    auto fresh = std::make_unique<Method>();
    if (classPath.empty() || name.empty() || !parseSignature(signature, fresh->argumentCodes, fresh->resultCode)) {
        androidLog(LogPriority::Error, kLogTag, "Refused stand-in method %s.%s with signature \"%s\"",
                   classPath.c_str(), name.c_str(), signature.c_str());
        return;
    }
    fresh->className = classPath;
    fresh->name = name;
    fresh->signature = signature;
    fresh->body = std::make_shared<StandinMethod>(std::move(method));
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto& slot = impl_->methods[std::make_tuple(classPath, name, signature)];
    if (slot) {
        // Ids already handed out keep working with the new body.
        slot->body = fresh->body;
        return;
    }
    impl_->liveMethods.insert(fresh.get());
    slot = std::move(fresh);
}

void StandinJava::answer(const std::string& classPath, const std::string& name, const std::string& signature,
                         StandinValue value) {
    std::vector<char> arguments;
    char result = 0;
    if (parseSignature(signature, arguments, result) && result != value.resultCode()) {
        androidLog(LogPriority::Error, kLogTag, "Refused answer for %s.%s%s: a %s value for a %s result",
                   classPath.c_str(), name.c_str(), signature.c_str(), resultKindName(value.resultCode()),
                   resultKindName(result));
        return;
    }
    defineMethod(classPath, name, signature, [value](StandinCall&) { return value; });
}

void StandinJava::removeMethod(const std::string& classPath, const std::string& name, const std::string& signature) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto it = impl_->methods.find(std::make_tuple(classPath, name, signature));
    if (it == impl_->methods.end()) return;
    impl_->retiredMethods.push_back(std::move(it->second));  // its id stays callable
    impl_->methods.erase(it);
}

void StandinJava::removeClass(const std::string& classPath) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    for (auto it = impl_->methods.begin(); it != impl_->methods.end();) {
        if (std::get<0>(it->first) == classPath) {
            impl_->retiredMethods.push_back(std::move(it->second));
            it = impl_->methods.erase(it);
        } else {
            ++it;
        }
    }
}

void StandinJava::clear() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    for (auto& entry : impl_->methods) impl_->retiredMethods.push_back(std::move(entry.second));
    impl_->methods.clear();
}

bool StandinJava::hasMethod(const std::string& classPath, const std::string& name, const std::string& signature) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->methods.count(std::make_tuple(classPath, name, signature)) > 0;
}

std::size_t StandinJava::liveLocalReferences() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    std::size_t held = 0;
    for (const auto& env : impl_->environments) held += env.second->heldCharacters.size();
    return impl_->references.size() - impl_->globalReferences + held;
}

std::size_t StandinJava::liveGlobalReferences() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->globalReferences;
}

std::size_t StandinJava::attachedThreads() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->environments.size();
}

std::size_t StandinJava::misuseCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->misuses.size();
}

std::vector<std::string> StandinJava::misuses() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->misuses;
}

void StandinJava::clearMisuses() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->misuses.clear();
}

}  // namespace engine
