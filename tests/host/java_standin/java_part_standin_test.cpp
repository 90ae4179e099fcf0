// The stand-in Java part answers as a phone with no ad network and no
// internet, under the class paths, names and signatures the app uses.
#include "host/java_standin/java_part_standin.h"

#include <gtest/gtest.h>

#include "engine/base/recorder.h"
#include "engine/java/java_bridge.h"

namespace host {
namespace {

using engine::JavaBridge;
using engine::JavaMethodInfo;
using engine::Recorder;
using engine::StandinJava;
using engine::StandinValue;
using J = JavaPartStandin;
using namespace java_classes;

class JavaPartStandinTest : public ::testing::Test {
protected:
    void SetUp() override {
        J::install();
        StandinJava::instance().clearMisuses();
        Recorder::instance().clear();
    }
    void TearDown() override {
        EXPECT_EQ(StandinJava::instance().liveLocalReferences(), 0u);
        EXPECT_EQ(StandinJava::instance().misuses(), std::vector<std::string>{});
    }
};

// Calls a default method through the raw JNI pattern with zero arguments of
// its kinds and says what came back, as the recorder writes it.
std::string callWithDefaults(const J::DefaultMethod& m) {
    JavaMethodInfo t;
    if (!JavaBridge::getStaticMethodInfo(t, m.classPath, m.name, m.signature)) return "<not found>";
    // This holder releases the class, the argument strings and an object result when the function
    // returns; a reference left out of it would fail the count in TearDown.
    engine::JavaLocalReferences refs(t.env);
    refs.keep(t.classID);
    // A zeroed jvalue reads as false, 0, 0.0 or null, whichever member the callee takes. Eight
    // slots are the limit: a signature with more parameters would write past the end.
    std::vector<jvalue> args(8, jvalue{});
    const std::string signature = m.signature;
    for (std::size_t i = 1, n = 0; signature[i] != ')'; ++i, ++n) {
        if (signature[i] == 'L') {
            args[n].l = refs.newString("");
            i = signature.find(';', i);
        }
    }
    // The last character tells the return type; a class type ends in a semicolon and so falls to
    // the default. Plain results are dropped because the answer is read from the recorder, but an
    // object result is a local reference and must be kept for release.
    switch (signature.back()) {
        case 'V': t.env->CallStaticVoidMethodA(t.classID, t.methodID, args.data()); break;
        case 'Z': t.env->CallStaticBooleanMethodA(t.classID, t.methodID, args.data()); break;
        case 'I': t.env->CallStaticIntMethodA(t.classID, t.methodID, args.data()); break;
        case 'F': t.env->CallStaticFloatMethodA(t.classID, t.methodID, args.data()); break;
        default: refs.keep(t.env->CallStaticObjectMethodA(t.classID, t.methodID, args.data())); break;
    }
    // A pending Java exception has to be cleared before further JNI calls. The marker returned
    // makes the failed comparison show the cause.
    if (JavaBridge::clearException(t.env, m.classPath, m.name, m.signature)) return "<exception>";
    const auto calls = Recorder::instance().events("java");
    // The last "java" event is the call just made.
    return calls.empty() ? "<not recorded>" : calls.back().find("result")->toJson();
}

TEST_F(JavaPartStandinTest, EveryDefaultMethodIsFoundAndAnswersItsDefault) {
    // With an empty table the loop below would pass without checking a thing.
    ASSERT_FALSE(J::defaults().empty());
    for (const J::DefaultMethod& m : J::defaults()) {
        std::string expected;
        // The expected text is spelt as the recorder's JSON: void becomes null and a string gets
        // its quotes. Floats and texts go through TraceValue, so both sides share one formatting.
        switch (m.answer.kind()) {
            case StandinValue::Kind::Void: expected = "null"; break;
            case StandinValue::Kind::Boolean: expected = m.answer.booleanValue() ? "true" : "false"; break;
            case StandinValue::Kind::Int: expected = std::to_string(m.answer.intValue()); break;
            case StandinValue::Kind::Float: expected = engine::TraceValue(m.answer.floatValue()).toJson(); break;
            default: expected = engine::TraceValue(m.answer.textValue()).toJson(); break;
        }
        EXPECT_EQ(callWithDefaults(m), expected) << m.classPath << "." << m.name << m.signature;
    }
    // One event for each table entry shows that no lookup failed and no call was recorded twice.
    EXPECT_EQ(Recorder::instance().count("java"), J::defaults().size());
}

TEST_F(JavaPartStandinTest, PhoneWithoutAdNetworkOrInternet) {
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDeviceWrapper, "getPackageName"), "com.zarvoworks.mevikarsolan");
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kDeviceWrapper, "hasInternetAccess"));
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kDeviceWrapper, "isTablet"));
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDeviceWrapper, "getStringFromURL", "http://ads/ad?adspot_id=x"),
              "");
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kAdMobInterstitial, "isInterstitialReady"));
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kKidozInterstitial, "isInterstitialReady"));
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kAdMobBanner, "isBannerReady"));
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kVmaxInterstitialVideo, "isInterstitialVideoAvailable"));
    EXPECT_DOUBLE_EQ(JavaBridge::callStatic<float>(kDeviceWrapper, "getAvailableMemory"), 1024.0);
    JavaBridge::callStatic<void>(kAdMobInterstitial, "showInterstitialAds", true);
    JavaBridge::callStatic<void>(kFirebase, "logScreen", "SceneMenu");
    JavaBridge::callStatic<void>(kFirebase, "addToBundle", "level", 3);

    const auto calls = Recorder::instance().events("java");
    // The nine queries above are events 0 to 8, which puts the three void calls at 9, 10 and 11.
    ASSERT_EQ(calls.size(), 12u);
    // The bridge builds the signature from the C++ argument types: true gives Z, while the 3
    // passed to addToBundle gives I. Passing 1 for true would look for another method.
    EXPECT_EQ(calls[9].str("sig"), "(Z)V");
    EXPECT_EQ(calls[9].find("args")->toJson(), "[true]");
    EXPECT_EQ(calls[10].find("args")->toJson(), "[\"SceneMenu\"]");
    EXPECT_EQ(calls[11].str("sig"), "(Ljava/lang/String;I)V");
}

TEST_F(JavaPartStandinTest, AdMobShowInterstitialAdsHasOnlyTheTruthValueForm) {
    // Without an argument the signature is ()V, which the class does not have. The lookup fails
    // with one log line, and as nothing was called there is no "java" event.
    JavaBridge::callStatic<void>(kAdMobInterstitial, "showInterstitialAds");
    const auto logs = Recorder::instance().events("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].str("text"),
              "Failed to find static java method. Class name: com/zarvoworks/library/AdMobInterstitialAdsWrapper, "
              "method name: showInterstitialAds, signature: ()V ");
    EXPECT_EQ(Recorder::instance().count("java"), 0u);
}

TEST_F(JavaPartStandinTest, ScriptsOverrideDefaultsUntilInstalledAgain) {
    J::setInterstitialReady(true);
    J::setInternetAccess(true);
    J::setStringFromURL("{\"items\":[]}");
    J::setPackageName("com.example.other");
    J::setTablet(true);
    EXPECT_TRUE(JavaBridge::callStatic<bool>(kAdMobInterstitial, "isInterstitialReady"));
    EXPECT_TRUE(JavaBridge::callStatic<bool>(kDeviceWrapper, "hasInternetAccess"));
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDeviceWrapper, "getStringFromURL", "http://any"),
              "{\"items\":[]}");
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDeviceWrapper, "getPackageName"), "com.example.other");
    EXPECT_TRUE(JavaBridge::callStatic<bool>(kDeviceWrapper, "isTablet"));

    // Installing again is also the way to reset: it puts the defaults back over every script set
    // above.
    J::install();
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kAdMobInterstitial, "isInterstitialReady"));
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDeviceWrapper, "getStringFromURL", "http://any"), "");
}

TEST_F(JavaPartStandinTest, MissingWrapperClassFailsEveryLookupInIt) {
    StandinJava::instance().removeClass(kDeviceWrapper);
    EXPECT_EQ(JavaBridge::callStatic<std::string>(kDeviceWrapper, "getPackageName"), "");
    // False is also what isTablet answers by default, so the three log lines below, one for each
    // call, are what prove that the lookups failed.
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kDeviceWrapper, "isTablet"));
    EXPECT_FALSE(JavaBridge::callStatic<bool>(kDeviceWrapper, "hasInternetAccess"));
    const auto logs = Recorder::instance().events("log");
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0].str("text"),
              "Failed to find static java method. Class name: com/zarvoworks/wrapper/VezoraruRuvezaz, method name: "
              "getPackageName, signature: ()Ljava/lang/String; ");
}

}  // namespace
}  // namespace host
