// The bridge against a real Java VM from the installed JDK, with -Xcheck:jni.
//
// This program runs in the sanitizer build too, but without LeakSanitizer:
// its leak check at exit cannot walk the VM's threads and reports the VM's
// own allocations. AddressSanitizer and UndefinedBehaviorSanitizer stay on.
// The stand-in tests in engine_tests keep the leak check for the bridge.
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/recorder.h"
#include "engine/java/java_bridge.h"
#include "tests/engine/java/real_vm/real_java_vm.h"

// The AddressSanitizer runtime looks this function up by its exact name while it starts, before
// main runs, so it needs C linkage and a place outside the namespace. In a build without that
// sanitizer it is an ordinary function that the tests leave alone.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace engine {
namespace {

constexpr const char* kDevice = "com/zarvoworks/wrapper/VezoraruRuvezaz";
constexpr const char* kProbe = "mevi/probe/NativeProbe";

// Turns the recorder's "log" events into "priority: text" lines, in the order they were recorded,
// and drops those under other tags. SetUp clears the recorder, so the lines belong to the current
// test, and comparing with an empty vector proves that the bridge logged nothing.
std::vector<std::string> bridgeLogLines() {
    std::vector<std::string> lines;
    for (const TraceEvent& e : Recorder::instance().events("log")) {
        if (e.str("tag") == JavaBridge::kLogTag) lines.push_back(e.str("priority") + ": " + e.str("text"));
    }
    return lines;
}

// The VM is shared by the whole process, so each test connects the bridge to it in SetUp and
// disconnects it in TearDown. What the Java classes keep in static state is not reset between
// tests.
class RealJavaVmTest : public ::testing::Test {
protected:
    void SetUp() override {
        RealJavaVm& java = RealJavaVm::instance();
        // A fatal failure in SetUp makes gtest skip the test body, so no test calls into a VM that
        // did not start.
        ASSERT_TRUE(java.started()) << java.error();
        // The VM's output grows for as long as the process lives. This length marks where the
        // test's own part begins, and newVmOutput() cuts there.
        outputBefore_ = RealJavaVm::output().size();
        JavaBridge::setJavaVM(java.vm());
        ASSERT_TRUE(JavaBridge::setClassLoader(java.startingThreadEnv(), java.appClassLoader()));
        // Cleared last, so that anything logged while the bridge was being connected is not
        // counted against the test.
        Recorder::instance().clear();
    }
    void TearDown() override {
        // The loader is given up while the bridge still has its VM; the reverse order would leave
        // it holding a loader with no VM set.
        JavaBridge::clearClassLoader();
        JavaBridge::setJavaVM(nullptr);
        if (checkVmOutput_) {
            // Checked JNI prints a warning for every misuse it sees, a leak of
            // local references included.
            EXPECT_EQ(newVmOutput(), "");
        }
    }
    std::string newVmOutput() const { return RealJavaVm::output().substr(outputBefore_); }

    // A test that provokes a VM warning on purpose sets this to false, or TearDown would fail it
    // for that warning.
    bool checkVmOutput_ = true;

private:
    std::size_t outputBefore_ = 0;
};

// The template argument is the result type and the C++ arguments give the parameter types;
// together they form the signature looked up. For example, callStatic<int> without arguments asks
// for ()I, and callStatic<void> with a bool asks for (Z)V.
TEST_F(RealJavaVmTest, CallPatternWithEveryResultAndArgumentKind) {
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getPackageName"), "com.zarvoworks.test");
    EXPECT_TRUE(JavaBridge::callStatic<bool>(kDevice, "isTablet"));
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kDevice, "hasInternetAccess"));
    EXPECT_EQ(JavaBridge::callStatic<int>(kDevice, "getVersionSDK"), 33);
    EXPECT_FLOAT_EQ(JavaBridge::callStatic<float>(kDevice, "getAvailableMemory"), 1.5f);
    EXPECT_DOUBLE_EQ(JavaBridge::callStatic<double>(kDevice, "ratio"), 0.25);
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getStringFromURL", "http://ads/ad?number=1"),
              "reply:http://ads/ad?number=1");

    // The counter lives in Java and may have been raised by another test in this process, so the
    // check is on the difference and not on a fixed number.
    const int before = JavaBridge::callStatic<int>(kDevice, "showMoreCalls");
    JavaBridge::callStatic<void>(kDevice, "showMore");
    EXPECT_EQ(JavaBridge::callStatic<int>(kDevice, "showMoreCalls"), before + 1);

    // A void call has no result to check, so lastOpened reads back what the Java side received.
    // The three calls cover a std::string, a literal with an int ("Saved" and 2 come back as
    // "Saved/2") and a bool.
    JavaBridge::callStatic<void>(kDevice, "openOtherApp", std::string("com.zarvoworks.mevisolvaran"));
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "lastOpened"), "com.zarvoworks.mevisolvaran");
    JavaBridge::callStatic<void>(kDevice, "showToast", "Saved", 2);
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "lastOpened"), "Saved/2");
    JavaBridge::callStatic<void>(kDevice, "showDialogUpdate", true);
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "lastOpened"), "update:true");
    EXPECT_EQ(bridgeLogLines(), std::vector<std::string>{});
}

// Covers a missing class, a missing method, a wrong result type and a wrong parameter list. Each
// yields the default of its result type and logs one line.
TEST_F(RealJavaVmTest, FailedLookupsLogTheExactLineAndLeaveNothingPending) {
    EXPECT_EQ(JavaBridge::callStatic<std::string>("com/zarvoworks/wrapper/Missing", "getPackageName"), "");
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kDevice, "isBannerLoaded"));
    EXPECT_EQ(JavaBridge::callStatic<int>(kDevice, "isTablet"), 0);  // ()I, the method is ()Z
    JavaBridge::callStatic<void>(kDevice, "showMore", true);         // (Z)V, the method is ()V

    // The lines are compared whole, including the space that follows the signature at the end.
    const std::string prefix = "error: Failed to find static java method. Class name: ";
    EXPECT_EQ(
        bridgeLogLines(),
        (std::vector<std::string>{
            prefix + "com/zarvoworks/wrapper/Missing, method name: getPackageName, signature: ()Ljava/lang/String; ",
            prefix + "com/zarvoworks/wrapper/VezoraruRuvezaz, method name: isBannerLoaded, signature: ()Z ",
            prefix + "com/zarvoworks/wrapper/VezoraruRuvezaz, method name: isTablet, signature: ()I ",
            prefix + "com/zarvoworks/wrapper/VezoraruRuvezaz, method name: showMore, signature: (Z)V "}));
    // A lookup error still pending from the four failures would disturb this call, so its success
    // shows that the bridge cleared them.
    EXPECT_TRUE(JavaBridge::callStatic<bool>(kDevice, "isTablet"));
}

// Without the app's loader the same class name fails with one logged line. Once the loader is set
// again the call succeeds, so the earlier failure is not remembered.
TEST_F(RealJavaVmTest, AppClassesAreFoundOnlyThroughTheAppsClassLoader) {
    JavaBridge::clearClassLoader();
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getPackageName"), "");
    EXPECT_EQ(bridgeLogLines().size(), 1u);
    ASSERT_TRUE(JavaBridge::setClassLoader(RealJavaVm::instance().startingThreadEnv(),
                                           RealJavaVm::instance().appClassLoader()));
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getPackageName"), "com.zarvoworks.test");
}

TEST_F(RealJavaVmTest, TextCrossesAsUtf16AndNullsBecomeEmpty) {
    // "Mevi " is five UTF-16 units and the emoji, four bytes in UTF-8, is two more, hence the
    // length 7 below. JNI's own UTF functions use modified UTF-8, which has no four-byte form, so
    // this text would not survive them unchanged.
    const std::string smile = "Mevi \xF0\x9F\x98\x80";
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "smile"), smile);
    EXPECT_EQ(JavaBridge::callStatic<int>(kDevice, "textLength", smile), 7);  // a surrogate pair in Java
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getStringFromURL", smile), "reply:" + smile);
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getCountry"), "");  // Java returned null
    // The cast gives the null the type of C text, so that a String parameter is chosen; a bare
    // nullptr has a type of its own.
    EXPECT_EQ(JavaBridge::callStatic<int>(kDevice, "textLength", static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(bridgeLogLines(), std::vector<std::string>{});
}

TEST_F(RealJavaVmTest, ThreadIsAttachedOnItsFirstCallAndDetachedWhenItEnds) {
    // Starts as the opposite of the expected value, so the check below passes only if the worker
    // really stored its answer. The same goes for callerSeenByJava.
    jint stateBefore = JNI_OK;
    std::string reply;
    bool callerSeenByJava = false;
    std::thread worker([&] {
        JNIEnv* env = nullptr;
        // GetEnv reports the state without attaching the thread. It has to come before the first
        // bridge call, which attaches it.
        stateBefore = RealJavaVm::instance().vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
        reply = JavaBridge::callStatic<std::string>(kDevice, "getStringFromURL", "from a worker");
        callerSeenByJava = JavaBridge::callStatic<bool>(kDevice, "lastCallerIsThisThread");
    });
    // The join makes the worker's plain variables readable here without a lock. It also waits
    // until the thread has ended, which the question about lastCallerAlive depends on.
    worker.join();

    EXPECT_EQ(stateBefore, JNI_EDETACHED);
    EXPECT_EQ(reply, "reply:from a worker");
    EXPECT_TRUE(callerSeenByJava);
    // The worker's Java thread ended with it.
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kDevice, "lastCallerAlive"));
}

// A method that throws gives the default of its result type, and the log line holds class, method,
// signature and the exception's own text.
TEST_F(RealJavaVmTest, JavaExceptionIsLoggedAndClearedAndTheCallYieldsTheDefault) {
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getUUID"), "");
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kDevice, "isAppInstalled", "com.example"));
    EXPECT_EQ(
        bridgeLogLines(),
        (std::vector<std::string>{
            "error: Java exception in com/zarvoworks/wrapper/VezoraruRuvezaz.getUUID()Ljava/lang/String;: "
            "java.lang.IllegalStateException: no device id",
            "error: Java exception in com/zarvoworks/wrapper/VezoraruRuvezaz.isAppInstalled(Ljava/lang/String;)Z: "
            "java.lang.UnsupportedOperationException: com.example"}));
    // Would go wrong if one of the two exceptions were still pending.
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDevice, "getPackageName"), "com.zarvoworks.test");
}

// Local references of an attached thread live until they are deleted or the thread detaches, so a
// leak per call would pile up over the loop. Each round takes three paths: text in and out, a
// plain value, and a failed lookup.
TEST_F(RealJavaVmTest, ManyCallsOnOneThreadHoldNoLocalReferences) {
    std::thread worker([] {
        for (int i = 0; i < 100; ++i) {
            JavaBridge::callStatic<std::string>(kDevice, "getStringFromURL", "call " + std::to_string(i));
            JavaBridge::callStatic<bool>(kDevice, "isTablet");
            JavaBridge::callStatic<std::string>("com/zarvoworks/wrapper/Missing", "getPackageName");
        }
    });
    worker.join();
    // Checked before the second thread starts, because that thread makes the VM print.
    EXPECT_EQ(newVmOutput(), "");

    // The same VM does notice a thread that keeps its references.
    checkVmOutput_ = false;
    // Counter-check for the silence above. JNI promises room for 16 local references unless more
    // are requested, so 100 kept ones draw a warning from checked JNI.
    std::thread leaker([] {
        JNIEnv* env = JavaBridge::getEnv();
        for (int i = 0; i < 100; ++i) {
            jclass leaked = JavaBridge::findClass(env, kDevice);
            (void)leaked;
        }
    });
    leaker.join();
    EXPECT_NE(newVmOutput().find("JNI local refs"), std::string::npos) << newVmOutput();
}

// Control passes from Java into the library's native code and from there back into Java, first on
// the calling thread and then on a thread the library starts itself.
TEST_F(RealJavaVmTest, JavaCallsNativeFunctionsOfTheLoadedLibraryWhichCallJavaAgain) {
    // Empty text stands for a successful load. The assertion is fatal because the other probe
    // calls need the library's native functions.
    ASSERT_EQ(JavaBridge::callStatic<std::string>(kProbe, "load", MEVI_PROBE_LIBRARY), "");
    // JNI_OnLoad called the library's start hook once.
    EXPECT_EQ(JavaBridge::callStatic<int>(kProbe, "startHookCalls"), 1);
    const std::string smile = "Mevi \xF0\x9F\x98\x80";
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kProbe, "roundTrip", smile), "reply:" + smile);
    // A native thread of the library finds the app's classes through the
    // loader JNI_OnLoad took from the loading thread.
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kProbe, "callFromNativeThread", "native thread"),
              "reply:native thread");
    EXPECT_EQ(bridgeLogLines(), std::vector<std::string>{});
}

// The probe's loader is used again, this time on the library that shipped_library_test.cpp reads
// as a file; here the VM itself has to accept it.
TEST_F(RealJavaVmTest, TheAppsLoadableLibraryLoadsIntoTheVm) {
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kProbe, "load", MEVI_LOADABLE_LIBRARY), "");
}

}  // namespace
}  // namespace engine
