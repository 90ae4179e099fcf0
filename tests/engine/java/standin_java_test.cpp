// The stand-in VM behaves as a checking VM would where native code can tell.
#include "engine/java/standin_java.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/recorder.h"

namespace engine {
namespace {

constexpr const char* kDevice = "com/zarvoworks/wrapper/VezoraruRuvezaz";

class StandinJavaTest : public ::testing::Test {
protected:
    StandinJava& java = StandinJava::instance();
    JNIEnv* env = nullptr;

    void SetUp() override {
        java.clear();
        java.clearMisuses();
        Recorder::instance().clear();
        // JNI makes attaching a thread that is attached already a harmless repeat that only hands
        // back its environment, so this works for each test on the same thread.
        java.javaVM()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
        java.answer(kDevice, "isTablet", "()Z", StandinValue::boolean(true));
        java.answer(kDevice, "showMore", "()V", StandinValue::none());
    }
    void TearDown() override {
        // Some tests cause misuses on purpose, so these are dropped here, and a test that must
        // cause none checks the count itself. Local references are checked for every test:
        // whatever a test obtains it must release.
        java.clearMisuses();
        EXPECT_EQ(java.liveLocalReferences(), 0u);
    }
    // Looks for the phrase inside the recorded messages, so a test need not know their full
    // wording.
    bool misuseMentions(const std::string& phrase) const {
        for (const std::string& m : java.misuses()) {
            if (m.find(phrase) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(StandinJavaTest, MissingClassAndMethodLeaveTheVmsErrorsPending) {
    EXPECT_EQ(env->FindClass("com/zarvoworks/wrapper/Missing"), nullptr);
    jthrowable thrown = env->ExceptionOccurred();
    ASSERT_NE(thrown, nullptr);
    // Most JNI functions may not be called while an exception is pending, so it is cleared before
    // the exception object is examined. `thrown` is a local reference of its own and stays usable
    // afterwards.
    env->ExceptionClear();
    jclass thrownClass = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(thrownClass, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    // Besides its result, this is the check required after a Java call, before GetStringUTFChars
    // may follow.
    EXPECT_FALSE(env->ExceptionCheck());
    const char* chars = env->GetStringUTFChars(text, nullptr);
    EXPECT_STREQ(chars, "java.lang.NoClassDefFoundError: com/zarvoworks/wrapper/Missing");
    env->ReleaseStringUTFChars(text, chars);
    // The exception, its class and its text are three separate local references, and TearDown
    // expects none to be left.
    for (jobject ref : {jobject(text), jobject(thrownClass), jobject(thrown)}) env->DeleteLocalRef(ref);

    jclass device = env->FindClass(kDevice);
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(env->GetStaticMethodID(device, "isTablet", "()I"), nullptr);
    EXPECT_TRUE(env->ExceptionCheck());
    env->ExceptionClear();
    EXPECT_NE(env->GetStaticMethodID(device, "isTablet", "()Z"), nullptr);
    env->DeleteLocalRef(device);
    // The sequence above follows the JNI rules throughout, so a checking VM has nothing to report.
    EXPECT_EQ(java.misuseCount(), 0u);
}

TEST_F(StandinJavaTest, ReportsMisuseThatACheckingVmReports) {
    // Each case breaks one rule and still releases what it took, because the loop expects no live
    // reference after it. The phrase is a part of the message the misuse must produce.
    struct Case {
        const char* phrase;
        std::function<void(JNIEnv*)> misuse;
    };
    const Case cases[] = {
        {"exception pending",
         [&](JNIEnv* e) {
             e->FindClass("no/Such");
             jclass c = e->FindClass(kDevice);  // without clearing first
             e->ExceptionClear();
             e->DeleteLocalRef(c);
         }},
        {"without checking exceptions",
         [&](JNIEnv* e) {
             jclass c = e->FindClass(kDevice);
             // The method may have thrown, so the next call has to be an exception check. The one
             // below is not, and that is the misuse.
             e->CallStaticVoidMethod(c, e->GetStaticMethodID(c, "showMore", "()V"));
             e->GetStringLength(nullptr);  // any call but an exception check
             e->DeleteLocalRef(c);
         }},
        {"released already",
         [&](JNIEnv* e) {
             jclass c = e->FindClass(kDevice);
             e->DeleteLocalRef(c);
             e->DeleteLocalRef(c);
         }},
        {"which returns Void",
         [&](JNIEnv* e) {
             jclass c = e->FindClass(kDevice);
             // The method is declared V but is called through the Boolean variant.
             e->CallStaticBooleanMethod(c, e->GetStaticMethodID(c, "showMore", "()V"));
             // Keeps the missing-check misuse out of this case.
             e->ExceptionCheck();
             e->DeleteLocalRef(c);
         }},
        {"another thread",
         [&](JNIEnv* e) {
             jclass c = e->FindClass(kDevice);
             // A local reference belongs to the thread that got it. The join lets the foreign
             // release happen first; the owner's own release afterwards must still work and bring
             // the count to zero.
             std::thread([&] {
                 JNIEnv* other = nullptr;
                 java.javaVM()->AttachCurrentThread(reinterpret_cast<void**>(&other), nullptr);
                 other->DeleteLocalRef(c);
                 java.javaVM()->DetachCurrentThread();
             }).join();
             e->DeleteLocalRef(c);
         }},
        {"not modified UTF-8",
         [&](JNIEnv* e) { e->DeleteLocalRef(e->NewStringUTF("\xF0\x9F\x98\x80")); }},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that a message from an earlier one cannot satisfy this phrase.
        java.clearMisuses();
        c.misuse(env);
        EXPECT_TRUE(misuseMentions(c.phrase)) << c.phrase;
        EXPECT_EQ(java.liveLocalReferences(), 0u) << c.phrase;
    }
}

TEST_F(StandinJavaTest, AThreadHasNoEnvironmentUntilAttachedAndDetachingFreesItsReferences) {
    // Each starts with a value other than the expected one, so a step that never ran shows up as a
    // failure.
    jint before = JNI_OK, during = JNI_ERR, after = JNI_OK;
    std::size_t heldWhileAttached = 0;
    std::thread([&] {
        JavaVM* vm = java.javaVM();
        JNIEnv* e = nullptr;
        before = vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
        vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr);
        during = vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
        e->FindClass(kDevice);  // never released by hand
        // Has to be read before the detach, which frees the reference. It is 1 because the
        // fixture's thread holds none at this point.
        heldWhileAttached = java.liveLocalReferences();
        vm->DetachCurrentThread();
        after = vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    }).join();
    EXPECT_EQ(before, JNI_EDETACHED);
    EXPECT_EQ(during, JNI_OK);
    EXPECT_EQ(heldWhileAttached, 1u);
    EXPECT_EQ(after, JNI_EDETACHED);
    EXPECT_EQ(java.liveLocalReferences(), 0u);
}

TEST_F(StandinJavaTest, UtfCharactersAreModifiedUtf8AndCountedUntilReleased) {
    // The surrogate pair of one emoji followed by a NUL. The NUL is part of the text, which is why
    // the length 3 is given.
    const jchar units[] = {0xD83D, 0xDE00, 0};
    jstring text = env->NewString(units, 3);
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // Each surrogate on its own, and NUL as two bytes.
    EXPECT_STREQ(chars, "\xED\xA0\xBD\xED\xB8\x80\xC0\x80");
    // Two surrogates of three bytes each and two bytes for the NUL make 8. As the NUL is not a
    // zero byte here, the string comparison above sees the whole text.
    EXPECT_EQ(env->GetStringUTFLength(text), 8);
    // One for the string and one for the characters that are still held; each needs its own
    // release.
    EXPECT_EQ(java.liveLocalReferences(), 2u);
    env->ReleaseStringUTFChars(text, chars);
    env->DeleteLocalRef(text);
    EXPECT_EQ(java.misuseCount(), 0u);
}

// An answer's kind is compared with the result type in the signature when it is registered. The
// third signature is malformed, as its class name lacks the closing semicolon. Each refusal logs
// one line and leaves the method undefined.
TEST_F(StandinJavaTest, AnswerOfTheWrongKindIsRefused) {
    java.answer(kDevice, "getPackageName", "()Ljava/lang/String;", StandinValue::boolean(true));
    java.answer(kDevice, "getScore", "(Ljava/lang/String;)I", StandinValue::real(1.0f));
    java.defineMethod(kDevice, "broken", "(Ljava/lang/String)V", nullptr);
    EXPECT_FALSE(java.hasMethod(kDevice, "getPackageName", "()Ljava/lang/String;"));
    EXPECT_FALSE(java.hasMethod(kDevice, "getScore", "(Ljava/lang/String;)I"));
    EXPECT_FALSE(java.hasMethod(kDevice, "broken", "(Ljava/lang/String)V"));
    EXPECT_EQ(Recorder::instance().count("log"), 3u);
}

TEST_F(StandinJavaTest, MethodThatAnswersTheWrongKindIsMisuseAndYieldsTheDefault) {
    // Takes the place of the answer from SetUp. What a function will return is not known until it
    // runs, so the wrong kind can be noticed only at the call, unlike with a fixed answer.
    java.defineMethod(kDevice, "isTablet", "()Z", [](StandinCall&) { return StandinValue::integer(1); });
    jclass c = env->FindClass(kDevice);
    // The integer 1 is not passed off as true: the caller gets the default, false.
    EXPECT_EQ(env->CallStaticBooleanMethod(c, env->GetStaticMethodID(c, "isTablet", "()Z")), JNI_FALSE);
    env->ExceptionCheck();
    env->DeleteLocalRef(c);
    EXPECT_TRUE(misuseMentions("answered a Int value"));
}

// A removed class behaves like one that never existed: the lookup gives null and leaves an error
// pending, and asking for it is no misuse.
TEST_F(StandinJavaTest, RemovedClassIsNoLongerFound) {
    java.removeClass(kDevice);
    EXPECT_EQ(env->FindClass(kDevice), nullptr);
    EXPECT_TRUE(env->ExceptionCheck());
    env->ExceptionClear();
    EXPECT_EQ(java.misuseCount(), 0u);
}

}  // namespace
}  // namespace engine
