// The bridge's call pattern over the in-process stand-in VM.
#include "engine/java/java_bridge.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/recorder.h"
#include "engine/java/standin_java.h"

namespace engine {
namespace {

constexpr const char* kDevice = "com/zarvoworks/wrapper/VezoraruRuvezaz";
constexpr const char* kFirebase = "com/zarvoworks/library/FirebaseWrapper";

// Keeps the recorded order, so lines[0] is the earliest matching entry. Other tags are dropped, so
// a count of one means one line from that tag, whatever else was logged.
std::vector<TraceEvent> logLines(const char* tag) {
    std::vector<TraceEvent> lines;
    for (const TraceEvent& e : Recorder::instance().events("log")) {
        if (e.str("tag") == tag) lines.push_back(e);
    }
    return lines;
}

// Runs each test against one process-wide StandinJava and one Recorder. Both outlive the single
// test, so SetUp has to wipe them before anything is counted.
class JavaBridgeOverStandin : public ::testing::Test {
protected:
    StandinJava& java = StandinJava::instance();

    // The VM is handed to the bridge before the test body runs, since the bridge looks up its
    // environment through it. Clearing the recorder makes counts such as calls.size() == 1 refer
    // to the current test alone.
    void SetUp() override {
        java.clear();
        java.clearMisuses();
        JavaBridge::setJavaVM(java.javaVM());
        Recorder::instance().clear();
    }
    void TearDown() override {
        // Every test leaves nothing behind and uses JNI as a checking VM wants.
        EXPECT_EQ(java.liveLocalReferences(), 0u);
        EXPECT_EQ(java.liveGlobalReferences(), 0u);
        EXPECT_EQ(java.misuses(), std::vector<std::string>{});
        // Withdrawn only after the checks above; SetUp hands the VM over again for the next test.
        JavaBridge::setJavaVM(nullptr);
    }
};

TEST_F(JavaBridgeOverStandin, CallRecordsClassMethodSignatureArgumentsAndResult) {
    // The lambda plays the body of the Java method. It is filed under class, name and signature
    // together, so the call below reaches it only if the bridge builds this exact signature from
    // its C++ types.
    java.defineMethod(kDevice, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;",
                      [](StandinCall& call) { return StandinValue::text("reply:" + call.text(0)); });

    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getStringFromURL", "http://ads/ad?x=1"),
              "reply:http://ads/ad?x=1");

    const auto calls = Recorder::instance().events("java");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].str("class"), kDevice);
    EXPECT_EQ(calls[0].str("method"), "getStringFromURL");
    EXPECT_EQ(calls[0].str("sig"), "(Ljava/lang/String;)Ljava/lang/String;");
    // Comparing the JSON text checks number, order and type of the arguments at once: a string
    // shows quotes, a number would not.
    EXPECT_EQ(calls[0].find("args")->toJson(), "[\"http://ads/ad?x=1\"]");
    EXPECT_EQ(calls[0].str("result"), "reply:http://ads/ad?x=1");
}

// The result type comes first in the template list but last in a JNI signature, so
// signatureOf<void, bool> gives "(Z)V". Any further types are the arguments, in order.
TEST_F(JavaBridgeOverStandin, SignatureIsAssembledFromTheTypes) {
    EXPECT_EQ((JavaBridge::signatureOf<void>()), "()V");
    EXPECT_EQ((JavaBridge::signatureOf<bool>()), "()Z");
    EXPECT_EQ((JavaBridge::signatureOf<int>()), "()I");
    EXPECT_EQ((JavaBridge::signatureOf<float>()), "()F");
    EXPECT_EQ((JavaBridge::signatureOf<double>()), "()D");
    EXPECT_EQ((JavaBridge::signatureOf<std::string>()), "()Ljava/lang/String;");
    // The extra parentheses are needed once there are two template arguments: the preprocessor
    // would otherwise split the macro's arguments at the comma between void and bool.
    EXPECT_EQ((JavaBridge::signatureOf<void, bool>()), "(Z)V");
    // const char* and std::string share one code, so callers may mix them without changing which
    // Java method is found.
    EXPECT_EQ((JavaBridge::signatureOf<void, const char*, const char*>()), "(Ljava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ((JavaBridge::signatureOf<void, std::string, int>()), "(Ljava/lang/String;I)V");
    EXPECT_EQ((JavaBridge::signatureOf<void, int, const char*, std::string>()),
              "(ILjava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ((JavaBridge::signatureOf<std::string, float>()), "(F)Ljava/lang/String;");
}

TEST_F(JavaBridgeOverStandin, ResultsOfEveryKindAndArgumentsInOrder) {
    // The fractions used here (1.25, 0.125, 0.5, 2.5) are exact in binary, so neither the
    // comparisons nor the JSON text depend on rounding. The -7 shows that the sign survives.
    java.answer(kDevice, "getVersionSDK", "()I", StandinValue::integer(-7));
    java.answer(kDevice, "getAvailableMemory", "()F", StandinValue::real(1.25f));
    java.answer(kDevice, "ratio", "()D", StandinValue::realDouble(0.125));
    java.answer(kDevice, "isTablet", "()Z", StandinValue::boolean(true));
    java.answer(kDevice, "getPackageName", "()Ljava/lang/String;", StandinValue::text("com.example"));
    java.answer("com/zarvoworks/toraveli/AppActivity", "updateNotification", "(ILjava/lang/String;Ljava/lang/String;)V",
                StandinValue::none());
    java.answer(kDevice, "mix", "(FZD)V", StandinValue::none());

    EXPECT_EQ(JavaBridge::callStatic<int>(kDevice, "getVersionSDK"), -7);
    EXPECT_FLOAT_EQ(JavaBridge::callStatic<float>(kDevice, "getAvailableMemory"), 1.25f);
    EXPECT_DOUBLE_EQ(JavaBridge::callStatic<double>(kDevice, "ratio"), 0.125);
    EXPECT_TRUE(JavaBridge::callStatic<bool>(kDevice, "isTablet"));
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getPackageName"), "com.example");
    // The int, the literal and the std::string must yield
    // (ILjava/lang/String;Ljava/lang/String;)V, the signature answered above.
    JavaBridge::callStatic<void>("com/zarvoworks/toraveli/AppActivity", "updateNotification", 3, "title",
                                 std::string("text"));
    JavaBridge::callStatic<void>(kDevice, "mix", 0.5f, false, 2.5);

    const auto calls = Recorder::instance().events("java");
    // Five getters take indexes 0 to 4, updateNotification is 5 and mix is 6. Adding a call above
    // shifts the indexes used below.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[5].find("args")->toJson(), "[3,\"title\",\"text\"]");
    // A void call still records a result, as JSON null.
    EXPECT_EQ(calls[5].find("result")->toJson(), "null");
    EXPECT_EQ(calls[6].find("args")->toJson(), "[0.5,false,2.5]");
}

// One case of the parameterised test. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores. The pointers are copied as they are, so
// they must point to text that outlives the tests, such as literals.
struct LookupFailure {
    const char* name;
    const char* className;
    const char* methodName;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LookupFailure. Without it a failing case would be printed as raw bytes.
void PrintTo(const LookupFailure& c, std::ostream* os) { *os << c.name; }

class JavaBridgeLookupFailure : public JavaBridgeOverStandin, public ::testing::WithParamInterface<LookupFailure> {};

// The Java part offers getPackageName ()Ljava/lang/String;, isTablet ()Z,
// getVersionSDK ()I, getAvailableMemory ()F and showMore ()V; each case asks
// for them where they are not, or under a signature one letter off.
TEST_P(JavaBridgeLookupFailure, LogsTheExactLineAndYieldsTheDefault) {
    // Everything is answered under kDevice only. A case naming another class fails on the class or
    // method, and a case naming kDevice can fail only on the signature.
    java.answer(kDevice, "getPackageName", "()Ljava/lang/String;", StandinValue::text("com.example"));
    java.answer(kDevice, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;", StandinValue::text("x"));
    java.answer(kDevice, "isTablet", "()Z", StandinValue::boolean(true));
    java.answer(kDevice, "getVersionSDK", "()I", StandinValue::integer(30));
    java.answer(kDevice, "getAvailableMemory", "()F", StandinValue::real(2.0f));
    java.answer(kDevice, "showMore", "()V", StandinValue::none());
    const LookupFailure& c = GetParam();
    const std::string method = c.methodName;
    std::string signature;
    // The method name alone picks the C++ types for the call, and signature holds what the bridge
    // should derive from them. A new case with an unlisted name lands in the last branch, which
    // passes an int and expects a String.
    if (method == "getPackageName") {
        EXPECT_EQ(JavaBridge::callStatic<std::string>(c.className, c.methodName), "");
        signature = "()Ljava/lang/String;";
    } else if (method == "isTablet") {
        EXPECT_FALSE(JavaBridge::callStatic<bool>(c.className, c.methodName));
        signature = "()Z";
    } else if (method == "getVersionSDK") {
        EXPECT_EQ(JavaBridge::callStatic<int>(c.className, c.methodName), 0);
        signature = "()I";
    } else if (method == "getAvailableMemory") {
        EXPECT_EQ(JavaBridge::callStatic<double>(c.className, c.methodName), 0.0);  // ()D, not ()F
        signature = "()D";
    } else if (method == "showMore") {
        JavaBridge::callStatic<void>(c.className, c.methodName, true);  // (Z)V, not ()V
        signature = "(Z)V";
    } else {
        JavaBridge::callStatic<std::string>(c.className, c.methodName, 1);  // (I)..., not (Ljava/lang/String;)...
        signature = "(I)Ljava/lang/String;";
    }

    const auto lines = logLines("JavaBridge");
    // One line is expected whether the class or the method was not found, so a failed lookup must
    // not be reported twice.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].str("priority"), "error");
    // The text is compared in full, including the space after the signature: for isTablet it ends
    // in "signature: ()Z ".
    EXPECT_EQ(lines[0].str("text"), std::string("Failed to find static java method. Class name: ") + c.className +
                                        ", method name: " + c.methodName + ", signature: " + signature + " ");
    EXPECT_EQ(Recorder::instance().count("java"), 0u);  // no Java code ran

    // Nothing stays pending: the next call goes through.
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getPackageName"), "com.example");
}

// JNI class names use slashes, so the dotted_class_path case fails although the same class is
// present under its slashed name. The lambda at the end turns each case's name into the test
// suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, JavaBridgeLookupFailure,
    ::testing::Values(LookupFailure{"missing_class_text", "com/zarvoworks/wrapper/Missing", "getPackageName"},
                      LookupFailure{"missing_class_truth", "com/zarvoworks/library/AdMobBannerWrapper", "isTablet"},
                      LookupFailure{"dotted_class_path", "com.zarvoworks.wrapper.VezoraruRuvezaz", "isTablet"},
                      LookupFailure{"missing_method_int", kFirebase, "getVersionSDK"},
                      LookupFailure{"wrong_result_code", kDevice, "getAvailableMemory"},
                      LookupFailure{"wrong_argument_code", kDevice, "showMore"},
                      LookupFailure{"wrong_argument_kind", kDevice, "getStringFromURL"}),
    [](const ::testing::TestParamInfo<LookupFailure>& info) { return std::string(info.param.name); });

TEST_F(JavaBridgeOverStandin, TruthValueCountsOnlyWhenJavaReturnsExactlyOne) {
    // jboolean is an unsigned byte, so 2 and 255 are possible values. Both are nonzero yet must
    // read as false, which a plain conversion to bool would get wrong.
    const std::pair<jboolean, bool> cases[] = {{0, false}, {1, true}, {2, false}, {255, false}};
    for (const auto& c : cases) {
        // Each round answers the same class, name and signature again, so the newest answer has to
        // replace the one before.
        java.answer(kDevice, "isTablet", "()Z", StandinValue::rawBoolean(c.first));
        // The cast to int makes the message show a number; an unsigned char would be streamed as a
        // character.
        EXPECT_EQ(JavaBridge::callStatic<bool>(kDevice, "isTablet"), c.second) << "Java returned " << int(c.first);
    }
}

TEST_F(JavaBridgeOverStandin, AbsentTextBecomesEmptyJavaStringAndNullJavaStringEmptyText) {
    // Both start at values the test rejects, so it also fails if the Java method is never entered.
    bool sawNull = true;
    std::string seen = "unset";
    java.defineMethod(kDevice, "openOtherApp", "(Ljava/lang/String;)V", [&](StandinCall& call) {
        sawNull = call.isNullText(0);
        seen = call.text(0);
        return StandinValue::none();
    });
    java.answer(kDevice, "getCountry", "()Ljava/lang/String;", StandinValue::nullText());

    // The cast gives the argument the type const char*, from which the String signature is
    // derived; a bare nullptr would be deduced as std::nullptr_t.
    JavaBridge::callStatic<void>(kDevice, "openOtherApp", static_cast<const char*>(nullptr));
    EXPECT_FALSE(sawNull);
    EXPECT_EQ(seen, "");
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getCountry"), "");
    EXPECT_TRUE(logLines("JavaBridge").empty());  // a null string is an answer, not a failure
    // Index 1 is the getCountry call. The record keeps null apart from empty text, although the
    // C++ caller receives "" for both.
    EXPECT_TRUE(Recorder::instance().events("java")[1].find("result")->isNull());
}

TEST_F(JavaBridgeOverStandin, TextCrossesAsUtf16WithSurrogatePairs) {
    jsize javaLength = -1;
    java.defineMethod(kDevice, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;", [&](StandinCall& call) {
        // GetStringLength counts UTF-16 units, not bytes or characters. The nine UTF-8 bytes sent
        // below should arrive as seven units: five for "Mevi " and two for the pair.
        javaLength = call.env()->GetStringLength(call.javaString(0));
        return StandinValue::text(call.text(0) + "!");
    });

    const std::string smile = "Mevi \xF0\x9F\x98\x80";
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getStringFromURL", smile), smile + "!");
    EXPECT_EQ(javaLength, 7);  // "Mevi " and a surrogate pair
    EXPECT_TRUE(logLines("JavaBridge").empty());

    // Bytes that are not UTF-8 reach Java as U+FFFD, with a warning.
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getStringFromURL", "a\xFF"), "a\xEF\xBF\xBD!");
    const auto lines = logLines("JavaBridge");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].str("priority"), "warn");
}

TEST_F(JavaBridgeOverStandin, JavaStringOfSurrogatePairIsOneFourByteCharacter) {
    JNIEnv* env = JavaBridge::getEnv();
    ASSERT_NE(env, nullptr);
    // The pair D83D DE00 stands for 0x10000 + (0x3D << 10) + 0x200 = U+1F600, which is F0 9F 98 80
    // in UTF-8. JNI's own modified UTF-8 would write each half as three bytes, six in all, and the
    // comparison would fail.
    const jchar units[] = {'a', 0xD83D, 0xDE00};
    jstring text = env->NewString(units, 3);
    EXPECT_EQ(JavaBridge::jstringToStdString(env, text), "a\xF0\x9F\x98\x80");
    // The test made this local reference itself, so it must release it; TearDown expects none to
    // be live.
    env->DeleteLocalRef(text);
    // A null jstring reads as empty text.
    EXPECT_EQ(JavaBridge::jstringToStdString(env, nullptr), "");
}

TEST_F(JavaBridgeOverStandin, ExceptionIsLoggedAndClearedAndTheCallYieldsTheDefault) {
    // Both methods throw and still return a value. "ignored" and true must not reach the caller,
    // which gets the default of its result type.
    java.defineMethod(kDevice, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;", [](StandinCall& call) {
        call.throwException("java/lang/IllegalStateException", "no network");
        return StandinValue::text("ignored");
    });
    java.defineMethod(kDevice, "isTablet", "()Z", [](StandinCall& call) {
        call.throwException("java/lang/RuntimeException", "");
        return StandinValue::boolean(true);
    });

    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getStringFromURL", "http://x"), "");
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kDevice, "isTablet"));

    const auto lines = logLines("JavaBridge");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].str("priority"), "error");
    EXPECT_EQ(lines[0].str("text"),
              "Java exception in com/zarvoworks/wrapper/VezoraruRuvezaz.getStringFromURL(Ljava/lang/String;)"
              "Ljava/lang/String;: java.lang.IllegalStateException: no network");
    // With an empty message the line ends after the exception's class name, without ": ". The
    // exception class is written with dots, while the called class keeps its slashes.
    EXPECT_EQ(lines[1].str("text"),
              "Java exception in com/zarvoworks/wrapper/VezoraruRuvezaz.isTablet()Z: java.lang.RuntimeException");
    const auto calls = Recorder::instance().events("java");
    // Calls that throw are recorded, since the Java method did run; failed lookups leave no record
    // at all.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].str("exception"), "java.lang.IllegalStateException: no network");
}

TEST_F(JavaBridgeOverStandin, MissingVmOrNamesFailLikeAMissingMethod) {
    JavaBridge::setJavaVM(nullptr);
    EXPECT_EQ(JavaBridge::getEnv(), nullptr);
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kDevice, "isTablet"));
    // With the VM back in place, the next failure can come only from the null class name.
    JavaBridge::setJavaVM(java.javaVM());
    JavaMethodInfo info;
    // The null signature is passed as well, to show that absent names are logged as empty text.
    // The expected line therefore ends in two spaces, one on each side of the empty signature.
    EXPECT_FALSE(JavaBridge::getStaticMethodInfo(info, nullptr, "isTablet", nullptr));
    EXPECT_EQ(info.env, nullptr);

    const auto lines = logLines("JavaBridge");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].str("text"),
              "Failed to find static java method. Class name: com/zarvoworks/wrapper/VezoraruRuvezaz, method name: "
              "isTablet, signature: ()Z ");
    EXPECT_EQ(lines[1].str("text"),
              "Failed to find static java method. Class name: , method name: isTablet, signature:  ");
}

TEST_F(JavaBridgeOverStandin, HandWrittenPatternWithLocalReferences) {
    java.answer(kDevice, "openOtherApp", "(Ljava/lang/String;)V", StandinValue::none());
    const char* signature = "(Ljava/lang/String;)V";
    JavaMethodInfo t;
    // On success t holds the environment, the class and the method ID. The class is a local
    // reference that the caller now has to release.
    ASSERT_TRUE(JavaBridge::getStaticMethodInfo(t, kDevice, "openOtherApp", signature));
    {
        // The inner block ends the life of refs before the count below is taken. keep hands it the
        // class reference, and newString makes a string it also owns.
        JavaLocalReferences refs(t.env);
        refs.keep(t.classID);
        t.env->CallStaticVoidMethod(t.classID, t.methodID, refs.newString("com.zarvoworks.mevisolvaran"));
        // A raw JNI call does not check for exceptions itself, so this follows it directly; most
        // JNI functions must not be called while one is pending. False means none was pending.
        EXPECT_FALSE(JavaBridge::clearException(t.env, kDevice, "openOtherApp", signature));
        // The two references are the class and the argument string; both go when refs is
        // destroyed.
        EXPECT_EQ(java.liveLocalReferences(), 2u);
    }
    EXPECT_EQ(java.liveLocalReferences(), 0u);
    EXPECT_EQ(Recorder::instance().events("java")[0].find("args")->toJson(), "[\"com.zarvoworks.mevisolvaran\"]");
}

TEST_F(JavaBridgeOverStandin, NestedCallLeavesTheOuterCallsStringsValid) {
    std::string before, after, inner;
    java.defineMethod(kDevice, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;",
                      [](StandinCall& call) { return StandinValue::text("reply:" + call.text(0)); });
    // The arguments are read before and after the nested call. If the inner call released or
    // overwrote the outer call's references, the two readings would differ.
    java.defineMethod(kFirebase, "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V", [&](StandinCall& call) {
        before = call.text(0) + "/" + call.text(1);
        // Java calling back into native code, which calls Java again on this thread.
        inner = JavaBridge::callStatic<std::string>(kDevice, "getStringFromURL", "inner");
        after = call.text(0) + "/" + call.text(1);
        return StandinValue::none();
    });

    JavaBridge::callStatic<void>(kFirebase, "logEvent", "Button", "Rate");

    EXPECT_EQ(before, "Button/Rate");
    EXPECT_EQ(inner, "reply:inner");
    EXPECT_EQ(after, "Button/Rate");
    const auto calls = Recorder::instance().events("java");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].str("method"), "getStringFromURL");  // recorded when it returns
    // The outer call ends last and so takes index 1, with its own arguments rather than those of
    // the inner call.
    EXPECT_EQ(calls[1].find("args")->toJson(), "[\"Button\",\"Rate\"]");
}

TEST_F(JavaBridgeOverStandin, CallFromASecondThreadAttachesItAndDetachesItWhenItEnds) {
    // The count is compared with this starting value and not with zero, as other threads may
    // already be attached.
    const std::size_t attachedBefore = java.attachedThreads();
    std::size_t attachedDuringCall = 0;
    std::thread::id callerThread;
    java.defineMethod(kDevice, "hasInternetAccess", "()Z", [&](StandinCall&) {
        // Read inside the Java method, while the worker must be attached; once the thread has
        // ended the extra one is gone.
        attachedDuringCall = java.attachedThreads();
        callerThread = std::this_thread::get_id();
        return StandinValue::boolean(true);
    });

    bool answer = false;
    std::thread::id workerThread;
    std::thread worker([&] {
        workerThread = std::this_thread::get_id();
        answer = JavaBridge::callStatic<bool>(kDevice, "hasInternetAccess");
    });
    // After the join the worker's writes can be read without a lock, and its end-of-thread work,
    // the detaching included, has finished.
    worker.join();

    EXPECT_TRUE(answer);
    EXPECT_EQ(callerThread, workerThread);
    EXPECT_EQ(attachedDuringCall, attachedBefore + 1);
    EXPECT_EQ(java.attachedThreads(), attachedBefore);  // detached as the thread ended
}

TEST_F(JavaBridgeOverStandin, ThreadThatWasAttachedAlreadyIsLeftAttached) {
    java.answer(kDevice, "isTablet", "()Z", StandinValue::boolean(true));
    jint detachResult = JNI_ERR;
    bool answer = false;
    std::thread worker([&] {
        JavaVM* vm = java.javaVM();
        JNIEnv* env = nullptr;
        // The thread attaches itself first, so the bridge has to use this environment and must not
        // detach the thread after its call. getEnv returning the same pointer after the call
        // confirms it.
        vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
        answer = JavaBridge::callStatic<bool>(kDevice, "isTablet");
        EXPECT_EQ(JavaBridge::getEnv(), env);
        detachResult = vm->DetachCurrentThread();  // still ours to detach
    });
    worker.join();
    EXPECT_TRUE(answer);
    EXPECT_EQ(detachResult, JNI_OK);
}

TEST_F(JavaBridgeOverStandin, ThreadsCallConcurrentlyEachWithItsOwnEnvironment) {
    java.defineMethod(kDevice, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;",
                      [](StandinCall& call) { return StandinValue::text(call.text(0)); });
    // Both threads are inside a Java call at the same time before either returns.
    std::mutex mutex;
    std::condition_variable bothInside;
    int inside = 0;
    // The first thread sets inside to 1 and waits, which releases the mutex; the second sets it to
    // 2 and wakes the first. The count never falls, so both see 2 and return true. If the bridge
    // let only one call run at a time, the first would wait out its ten seconds and return false.
    java.defineMethod(kDevice, "isTablet", "()Z", [&](StandinCall&) {
        std::unique_lock<std::mutex> lock(mutex);
        ++inside;
        bothInside.notify_all();
        const bool met = bothInside.wait_for(lock, std::chrono::seconds(10), [&] { return inside == 2; });
        return StandinValue::boolean(met);
    });
    // Sized before the threads start, so each one writes only its own element and nothing is
    // reallocated meanwhile.
    std::vector<std::string> replies(2);
    std::vector<char> met(2, 0);  // not vector<bool>: its bits share bytes across threads
    std::vector<std::thread> workers;
    for (int i = 0; i < 2; ++i) {
        // i is captured by value because the loop changes it while the threads run. The rest is
        // captured by reference, which holds because the threads are joined before those variables
        // go out of scope.
        workers.emplace_back([&, i] {
            met[i] = JavaBridge::callStatic<bool>(kDevice, "isTablet");
            replies[i] =
                JavaBridge::callStatic<std::string>(kDevice, "getStringFromURL", "thread " + std::to_string(i));
        });
    }
    for (auto& w : workers) w.join();
    EXPECT_TRUE(met[0] && met[1]);
    EXPECT_EQ(replies[0], "thread 0");
    EXPECT_EQ(replies[1], "thread 1");
}

}  // namespace
}  // namespace engine
