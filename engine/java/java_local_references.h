// The Java local references that one bridge call makes, released together
// when the call ends.
//
// One object per call, on the caller's stack, never shared: a call made from
// inside a Java method that an outer call reached (same thread, same
// environment) has its own, so it cannot release the outer call's strings.
// References are deleted newest first when the object goes out of scope.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace engine {

class JavaLocalReferences {
public:
    explicit JavaLocalReferences(JNIEnv* env) : env_(env) {}
    ~JavaLocalReferences();
    JavaLocalReferences(const JavaLocalReferences&) = delete;
    JavaLocalReferences& operator=(const JavaLocalReferences&) = delete;

    // A new Java string holding the text (an absent text gives an empty
    // string), kept until this object ends. Null only when the VM could not
    // make it (logged).
    jstring newString(const char* text);
    jstring newString(const std::string& text);

    // Takes over a local reference made elsewhere (a class, a result).
    template <typename Reference>
    Reference keep(Reference reference) {
        if (reference) references_.push_back(reference);
        return reference;
    }

    JNIEnv* env() const { return env_; }

private:
    JNIEnv* env_;
    std::vector<jobject> references_;
};

}  // namespace engine
