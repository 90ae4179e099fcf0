// The app's Java part as it answers on a phone with no ad network and no
// internet: every static method that the app reaches, under its class path,
// name and signature, with a default answer. No ad is ever ready, no text
// downloads, analytics and device actions do nothing but get recorded.
//
// `setOnline(true)` makes it answer as a phone with a connection: the
// internet check says yes, the ad networks have a banner and an interstitial
// ready, and getStringFromURL fetches the address through the engine's
// network service (its address rule, timeouts and size limit, nothing while
// it is offline), blocking the caller as the Java part does.
//
// The class paths are core/java_classes.h's. `install()` fills the engine's
// stand-in VM with these methods and points the
// Java bridge at it, so the app runs headless with no Java VM. Tests script
// other answers on top, either with the setters here or with
// `engine::StandinJava::instance().answer(...)` / `defineMethod(...)`, and read
// the calls from the recorder's "java" events. `install()` again restores the
// defaults.
#pragma once

#include <string>
#include <vector>

#include "core/java_classes.h"
#include "engine/java/standin_java.h"

namespace host {

class JavaPartStandin {
public:
    // What the device wrapper reports about this phone.
    static constexpr const char* kPackageName = "com.zarvoworks.mevikarsolan";
    static constexpr const char* kDeviceId = "00000000-0000-4000-8000-000000000000";
    static constexpr const char* kCountry = "Indonesia";
    static constexpr int kSdkVersion = 30;
    static constexpr float kAvailableMemory = 1024.0f;
    static constexpr int kDeviceCapabilityCode = 1;

    struct DefaultMethod {
        const char* classPath;
        const char* name;
        const char* signature;
        engine::StandinValue answer;
    };
    static const std::vector<DefaultMethod>& defaults();

    // Replaces everything in the stand-in VM with the defaults and points the
    // bridge at the stand-in VM.
    static void install();

    // Common scripts over the defaults.
    static void setInterstitialReady(bool ready);  // AdMob's isInterstitialReady
    static void setInternetAccess(bool available);
    static void setStringFromURL(const std::string& text);  // every address gives this text
    static void setPackageName(const std::string& packageName);
    static void setTablet(bool tablet);
    static void setOnline(bool online);
    // The synchronous fetch behind an online getStringFromURL
    // (NetworkService::fetchNow): the body of a 2xx answer, empty text
    // otherwise. Never on the main thread, whose frame would stop meanwhile.
    static std::string fetchText(const std::string& url);
};

}  // namespace host
