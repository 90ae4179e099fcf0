// The stand-in VM itself: its method table, the values stand-in methods
// answer, and the JNI function tables put together from each part.
#include "engine/java/standin_java.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/base/log.h"
#include "engine/java/standin/standin_vm.h"

namespace engine {

using namespace standin;

namespace {

// Set by the StandinJava constructor and read through impl(), which is how the JNI functions,
// being plain C functions, reach the shared state. impl() dereferences it unchecked, so instance()
// must have run first.
StandinJava::Impl* g_impl = nullptr;

// Every JNI function the stand-in does not offer aborts, naming its slot.
template <std::size_t Slot>
void unsupportedFunction() {
    std::fprintf(stderr, "StandinJava: JNI function in slot %zu of the function table is not part of the stand-in\n",
                 Slot);
    std::abort();
}

template <std::size_t... Slots>
void fillWithUnsupported(void** slots, std::index_sequence<Slots...>) {
    using Function = void (*)();
    // One instantiation per slot, in slot order, so index i holds the function that names slot i.
    const Function functions[] = {&unsupportedFunction<Slots>...};
    for (std::size_t i = 4; i < sizeof...(Slots); ++i) {  // slots 0-3 are reserved
        // Copies the pointer's bytes, as standard C++ does not guarantee a cast from a function
        // pointer to void*.
        std::memcpy(&slots[i], &functions[i], sizeof(Function));
    }
}

// Treats the table as a plain array of pointers, which holds only while all its members are
// pointer sized.
constexpr std::size_t kEnvSlots = sizeof(JNINativeInterface_) / sizeof(void*);

}  // namespace

namespace standin {
StandinJava::Impl& impl() { return *g_impl; }
}  // namespace standin

// Locks the mutex itself, so no caller may hold it. The log call runs after the lock is released.
void StandinJava::Impl::reportMisuse(const std::string& what) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        misuses.push_back(what);
    }
    androidLog(LogPriority::Error, kLogTag, "JNI misuse: %s", what.c_str());
}

// The aborting functions go in first and the install functions then replace the supported slots;
// in the reverse order the fill would wipe them out.
StandinJava::Impl::Impl() {
    toStringMethod.className = "java/lang/Object";
    toStringMethod.name = "toString";
    toStringMethod.signature = "()Ljava/lang/String;";
    toStringMethod.resultCode = 'L';
    // This method is a member of its own, outside the methods map, so removeMethod, removeClass
    // and clear do not affect it.
    toStringMethod.builtinToString = true;

    void* slots[kEnvSlots] = {};
    fillWithUnsupported(slots, std::make_index_sequence<kEnvSlots>());
    std::memcpy(&envTable, slots, sizeof envTable);

    installReferenceFunctions(envTable);
    installStringFunctions(envTable);
    installCallFunctions(envTable);
    installInvocationFunctions(vmTable);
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
// Null is a kind of its own, distinct from text(""), though both have the result code L.
StandinValue StandinValue::nullText() {
    StandinValue v;
    v.kind_ = Kind::NullText;
    return v;
}

// Gives the same letters that parseSignature produces, so answer can compare the two directly.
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

// ---- StandinJava ----

StandinJava& StandinJava::instance() {
    // Never deleted, so it outlives static destructors and can still serve threads that run during
    // exit. The static's initialisation is thread-safe.
    static StandinJava* java = new StandinJava();
    return *java;
}

StandinJava::StandinJava() : impl_(new Impl()) { g_impl = impl_; }

JavaVM* StandinJava::javaVM() { return &impl_->vm; }

// Adds a method or replaces the body of an existing one. A refused definition is logged and leaves
// any earlier one in place, since only the fresh object has been touched.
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
    // A missing key gets an empty slot here, so a null slot means a new method.
    auto& slot = impl_->methods[std::make_tuple(classPath, name, signature)];
    if (slot) {
        // Ids already handed out keep working with the new body.
        slot->body = fresh->body;
        return;
    }
    // The raw pointer is recorded before the move, after which fresh is null.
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
    // The lambda keeps its own copy of the value, so each call gets the same answer.
    defineMethod(classPath, name, signature, [value](StandinCall&) { return value; });
}

// Defining the same method again later creates a new Method with a new id, while the old id keeps
// the old body.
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
        // The class path is the first part of the key; name and signature do not matter here.
        if (std::get<0>(it->first) == classPath) {
            impl_->retiredMethods.push_back(std::move(it->second));
            it = impl_->methods.erase(it);
        } else {
            ++it;
        }
    }
}

// The moves leave null pointers in the map, so it must be emptied under the same lock. References,
// attached threads and recorded misuses are kept.
void StandinJava::clear() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    for (auto& entry : impl_->methods) impl_->retiredMethods.push_back(std::move(entry.second));
    impl_->methods.clear();
}

bool StandinJava::hasMethod(const std::string& classPath, const std::string& name, const std::string& signature) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->methods.count(std::make_tuple(classPath, name, signature)) > 0;
}

// The table holds both kinds of reference, and characters still held count as local too: 7 entries
// with 3 global and 2 held give 7 - 3 + 2 = 6.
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

// Detaching erases a thread's entry, so states set aside by vmDetach are not counted.
std::size_t StandinJava::attachedThreads() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->environments.size();
}

std::size_t StandinJava::misuseCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->misuses.size();
}

// Returns a copy made under the lock, so the caller can read it while other threads report more.
std::vector<std::string> StandinJava::misuses() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->misuses;
}

void StandinJava::clearMisuses() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->misuses.clear();
}

}  // namespace engine
