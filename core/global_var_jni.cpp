// GlobalVar's shortcuts into the Java device wrapper and the engine's
// application object.
#include "core/app_config.h"
#include "core/device_bridge.h"
#include "core/global_var.h"
#include "engine/audio/simple_audio_player.h"
#include "engine/director/director.h"
#include "engine/platform/application.h"
#include "engine/platform/file_utils.h"

void GlobalVar::jniShowMail() { showMail(); }
void GlobalVar::jniShowRate() { showRate(); }
void GlobalVar::jniShowMore() { showMore(); }

// Closes the audio player before telling the director to end. This goes through the engine and
// does not call the bridge's exitApp().
void GlobalVar::jniExitApp() {
    engine::SimpleAudioPlayer::getInstance()->end();
    engine::Director::getInstance()->end();
}

bool GlobalVar::jniIsTablet() { return isTablet(); }

// The name is joined straight onto the writable path, so that path must end in a separator. A null
// name becomes empty text, and the path is then the writable folder itself. Both strings are
// locals that outlive the call, which keeps their c_str() pointers valid.
void GlobalVar::jniCopyScreenshot(const char* fileName) {
    const std::string name = fileName ? fileName : "";
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + name;
    copyScreenshot(path.c_str(), name.c_str());
}

// Null becomes an empty address here, so the engine is not handed a null pointer.
void GlobalVar::jniShowUrl(const char* address) {
    engine::Application::getInstance()->openURL(address ? address : "");
}

// The page text lasts until the whole call has returned, so its c_str() stays valid even if it is
// a temporary.
void GlobalVar::jniShowFB() { jniShowUrl(AppConfig::facebookPage().c_str()); }
void GlobalVar::jniShowInstagram() { jniShowUrl(AppConfig::instagramPage().c_str()); }
void GlobalVar::jniShowTwitter() { jniShowUrl(AppConfig::twitterPage().c_str()); }
void GlobalVar::jniShowGooglePlus() { jniShowUrl(AppConfig::googlePlusPage().c_str()); }
void GlobalVar::jniOpenOtherApps(const char* packageName) { openOtherApps(packageName); }
void GlobalVar::jniDisplayToast(const char* text, int duration) { displayToast(text, duration); }
// False also covers a failed Java look-up, so it does not prove that the device is offline.
bool GlobalVar::jniHasInternet() { return isInternetAvailable(); }
std::string GlobalVar::jniGetUUID() { return getUUID(); }
std::string GlobalVar::jniGetCountry() { return getCountry(); }
// Blocks the calling thread until the Java side answers.
std::string GlobalVar::jniGetStringFromURL(const char* address) { return getStringFromURL(address); }
std::string GlobalVar::jniGetName() { return std::string(); }
std::string GlobalVar::jniGetPackageName() { return getPackageName(); }
std::string GlobalVar::jniGetVersion() { return engine::Application::getInstance()->getVersion(); }
