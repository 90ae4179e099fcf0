// The stand-in VM's classes and calls: finding classes and methods, calling a
// stand-in method with its arguments, and recording each call as a "java" event.
#include <cstdarg>
#include <cstring>

#include "engine/base/recorder.h"
#include "engine/java/standin/standin_vm.h"
#include "engine/java/utf16_text.h"

namespace engine {

using namespace standin;

namespace {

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

}  // namespace

namespace standin {

void installCallFunctions(JNINativeInterface_& table) {
    table.FindClass = envFindClass;
    table.GetObjectClass = envGetObjectClass;
    table.GetMethodID = envGetMethodID;
    table.CallObjectMethod = envCallObjectMethod;
    table.CallObjectMethodV = envCallObjectMethodV;
    table.CallObjectMethodA = envCallObjectMethodA;
    table.GetStaticMethodID = envGetStaticMethodID;
    table.CallStaticObjectMethod = envCallStaticObjectMethod;
    table.CallStaticObjectMethodV = envCallStaticObjectMethodV;
    table.CallStaticObjectMethodA = envCallStaticObjectMethodA;
    table.CallStaticBooleanMethod = envCallStaticBooleanMethod;
    table.CallStaticBooleanMethodV = envCallStaticBooleanMethodV;
    table.CallStaticBooleanMethodA = envCallStaticBooleanMethodA;
    table.CallStaticIntMethod = envCallStaticIntMethod;
    table.CallStaticIntMethodV = envCallStaticIntMethodV;
    table.CallStaticIntMethodA = envCallStaticIntMethodA;
    table.CallStaticLongMethod = envCallStaticLongMethod;
    table.CallStaticLongMethodV = envCallStaticLongMethodV;
    table.CallStaticLongMethodA = envCallStaticLongMethodA;
    table.CallStaticFloatMethod = envCallStaticFloatMethod;
    table.CallStaticFloatMethodV = envCallStaticFloatMethodV;
    table.CallStaticFloatMethodA = envCallStaticFloatMethodA;
    table.CallStaticDoubleMethod = envCallStaticDoubleMethod;
    table.CallStaticDoubleMethodV = envCallStaticDoubleMethodV;
    table.CallStaticDoubleMethodA = envCallStaticDoubleMethodA;
    table.CallStaticVoidMethod = envCallStaticVoidMethod;
    table.CallStaticVoidMethodV = envCallStaticVoidMethodV;
    table.CallStaticVoidMethodA = envCallStaticVoidMethodA;
}

}  // namespace standin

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

}  // namespace engine
