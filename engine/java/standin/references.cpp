// The stand-in VM's threads and references: attaching and detaching, local
// and global references, exceptions, and the entry checks of a checking VM.
#include "engine/base/log.h"
#include "engine/java/standin/standin_vm.h"

namespace engine {
namespace standin {

// Entry check that the JNI functions below run first. False means the environment cannot be used
// and the caller must return without touching its state; a pending or unchecked exception is
// reported but still gives true. Functions that are legal during an exception pass exceptionSafe
// as true, which skips only the exception checks.
bool enter(JNIEnv* env, const char* function, bool exceptionSafe) {
    EnvState* st = stateOf(env);
    auto& I = impl();
    std::string problem;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        // The order matters: the null test guards the reads of st, and a detached state is named
        // as such before its thread is compared.
        if (!st) {
            problem = std::string(function) + ": null JNIEnv";
        } else if (!st->attached) {
            problem = std::string(function) + ": JNIEnv of a detached thread";
        } else if (st->thread != std::this_thread::get_id()) {
            problem = std::string(function) + ": JNIEnv used on another thread";
        } else if (!exceptionSafe) {
            // A pending exception wins over a check that is merely due, so one call reports one
            // problem at most.
            if (st->pendingException) {
                problem = std::string("JNI call made with exception pending: ") + function;
            } else if (st->exceptionCheckDue) {
                problem = std::string("JNI call made without checking exceptions when required to: ") + function;
            }
            // Cleared even after a report, so one forgotten check is reported once, whereas a
            // pending exception is reported again on every such call until it is cleared.
            st->exceptionCheckDue = false;
        }
    }
    if (problem.empty()) return true;
    // Reported only after the block above has released the lock, because reportMisuse takes the
    // same non-recursive mutex and would deadlock. The functions below collect problem under the
    // lock and report it afterwards for the same reason.
    I.reportMisuse(problem);
    // Both exception warnings are warnings on a VM too: the call goes on.
    return st && st->attached && st->thread == std::this_thread::get_id();
}

namespace {

// ---- the invocation interface ----

jint JNICALL vmDestroy(JavaVM*) { return JNI_ERR; }  // the stand-in lives as long as the process

// Looks the calling thread up without attaching it. The output is nulled before the version and
// thread tests, so a caller that ignores the error code finds null and not a stale pointer.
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

// Attaching a thread that is already attached returns its existing environment, so nested attaches
// do not stack and a single detach ends them all. The attach arguments are ignored.
jint JNICALL vmAttach(JavaVM*, void** penv, void*) {
    if (!penv) return JNI_EINVAL;
    auto& I = impl();
    std::lock_guard<std::mutex> lock(I.mutex);
    auto& slot = I.environments[std::this_thread::get_id()];
    // The lookup above inserts an empty slot for a thread it does not know, and that is how a
    // first attach is recognised.
    if (!slot) {
        slot = std::make_unique<EnvState>();
        slot->handle.env.functions = &I.envTable;
        // The handle points back to its state, so the state must stay at one address; moving the
        // unique_ptr on detach keeps it there.
        slot->handle.state = slot.get();
        slot->thread = std::this_thread::get_id();
    }
    *penv = &slot->handle.env;
    return JNI_OK;
}

// Ends the calling thread's environment: its local references go, its state is marked detached and
// set aside. A later attach finds no entry and builds a new state.
jint JNICALL vmDetach(JavaVM*) {
    auto& I = impl();
    std::lock_guard<std::mutex> lock(I.mutex);
    auto it = I.environments.find(std::this_thread::get_id());
    if (it == I.environments.end()) return JNI_EDETACHED;
    EnvState* st = it->second.get();
    // Like a VM, detaching frees what the thread still held.
    for (auto ref = I.references.begin(); ref != I.references.end();) {
        // Global references have a null owner, so they never match and survive. Taking the
        // iterator that erase returns keeps the loop valid after a removal.
        ref = ref->second.owner == st ? I.references.erase(ref) : std::next(ref);
    }
    st->heldCharacters.clear();
    st->attached = false;
    // The state is kept instead of freed, so an environment pointer used after detaching still
    // leads to readable memory and enter can report it. The move has to come before the erase,
    // which would otherwise destroy the state.
    I.detachedEnvironments.push_back(std::move(it->second));
    I.environments.erase(it);
    return JNI_OK;
}

// ---- references and exceptions ----

jint JNICALL envGetVersion(JNIEnv* env) {
    // The result is ignored: misuse is reported, but the version is returned regardless.
    enter(env, "GetVersion");
    return JNI_VERSION_1_6;
}

// The new reference is owned by the calling thread's state, so it ends with DeleteLocalRef or when
// that thread detaches.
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

// Null is ignored before any check. Passing true to enter lets cleanup code release references
// while an exception is pending.
void JNICALL envDeleteLocalRef(JNIEnv* env, jobject ref) {
    if (!ref || !enter(env, "DeleteLocalRef", true)) return;
    auto& I = impl();
    std::string problem;
    {
        std::lock_guard<std::mutex> lock(I.mutex);
        // The handle's numeric value is the key in the reference table; it is looked up, never
        // dereferenced.
        auto it = I.references.find(reinterpret_cast<std::uintptr_t>(ref));
        if (it == I.references.end()) {
            // A null owner marks a global reference, so that case is tested before the comparison
            // with this thread; otherwise a global would be reported as another thread's local. In
            // each error case the table is left as it was.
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
        // The null owner makes the reference global: no thread's detach removes it, and it lasts
        // until DeleteGlobalRef.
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
        // An unknown handle and a local reference share this one message; neither is erased.
        if (it == I.references.end() || it->second.owner) {
            problem = "DeleteGlobalRef: not a live global reference";
        } else {
            I.references.erase(it);
            // The count must drop together with the table entry, because liveLocalReferences
            // subtracts it from the table's size.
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
        // Compares the objects behind the handles, not the handles. Two references to one string
        // are the same; two strings with equal text are not.
        same =
            I.resolve(stateOf(env), a, "IsSameObject", problem) == I.resolve(stateOf(env), b, "IsSameObject", problem);
    }
    if (!problem.empty()) I.reportMisuse(problem);
    return same ? JNI_TRUE : JNI_FALSE;
}

// A plain table lookup: an unknown handle yields the invalid type without a misuse report, and
// another thread's local reference still counts as local.
jobjectRefType JNICALL envGetObjectRefType(JNIEnv* env, jobject ref) {
    if (!enter(env, "GetObjectRefType", true)) return JNIInvalidRefType;
    auto& I = impl();
    std::lock_guard<std::mutex> lock(I.mutex);
    auto it = I.references.find(reinterpret_cast<std::uintptr_t>(ref));
    if (it == I.references.end()) return JNIInvalidRefType;
    return it->second.owner ? JNILocalRefType : JNIGlobalRefType;
}

// The requested capacity is ignored, since the table has no limit to reserve against here; only
// the entry check has an effect.
jint JNICALL envEnsureLocalCapacity(JNIEnv* env, jint) {
    enter(env, "EnsureLocalCapacity");
    return JNI_OK;
}

jboolean JNICALL envExceptionCheck(JNIEnv* env) {
    if (!enter(env, "ExceptionCheck", true)) return JNI_FALSE;
    auto& I = impl();
    std::lock_guard<std::mutex> lock(I.mutex);
    EnvState* st = stateOf(env);
    // This is the check that enter asks for. Because enter was told the call is exception safe, it
    // left the flag alone, so it is cleared here.
    st->exceptionCheckDue = false;
    return st->pendingException ? JNI_TRUE : JNI_FALSE;
}

// The exception stays pending, and a call that finds one makes another local reference to it,
// which the caller has to release as well as clearing the exception.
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

// Describing also clears the exception. It is moved out under the lock and logged afterwards, so
// the mutex is not held during logging.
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

// Replaces an exception that is already pending: enter reports the call but lets it go on. On
// failure the pending exception is unchanged.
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
            // A null message is turned into empty text before it reaches setPending.
            I.setPending(stateOf(env), object->className, message ? message : "");
        } else if (problem.empty()) {
            problem = "ThrowNew: not a class";
        }
    }
    if (!problem.empty()) I.reportMisuse(problem);
    return problem.empty() ? JNI_OK : JNI_ERR;
}

}  // namespace

void installInvocationFunctions(JNIInvokeInterface_& table) {
    table.DestroyJavaVM = vmDestroy;
    table.AttachCurrentThread = vmAttach;
    table.DetachCurrentThread = vmDetach;
    table.GetEnv = vmGetEnv;
    // Daemon threads are attached exactly like others, so both slots share one function.
    table.AttachCurrentThreadAsDaemon = vmAttach;
}

// Overwrites only the slots named here; the others keep whatever the table held, so the table must
// be filled with its defaults first.
void installReferenceFunctions(JNINativeInterface_& table) {
    table.GetVersion = envGetVersion;
    table.Throw = envThrow;
    table.ThrowNew = envThrowNew;
    table.ExceptionOccurred = envExceptionOccurred;
    table.ExceptionDescribe = envExceptionDescribe;
    table.ExceptionClear = envExceptionClear;
    table.ExceptionCheck = envExceptionCheck;
    table.NewGlobalRef = envNewGlobalRef;
    table.DeleteGlobalRef = envDeleteGlobalRef;
    table.DeleteLocalRef = envDeleteLocalRef;
    table.IsSameObject = envIsSameObject;
    table.NewLocalRef = envNewLocalRef;
    table.EnsureLocalCapacity = envEnsureLocalCapacity;
    table.GetObjectRefType = envGetObjectRefType;
}

}  // namespace standin
}  // namespace engine
