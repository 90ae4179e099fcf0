#include "core/app_config.h"

#include <map>

namespace {

const std::map<std::string, std::string>& builtIns() {
    static const std::map<std::string, std::string> values = {
        {"nativeAdSpotKey", "mvk7d2q9x4a"},
        {"facebookPage", "https://www.facebook.com/zarvoworks"},
        {"instagramPage", "https://www.instagram.com/zarvoworks"},
        {"twitterPage", "https://twitter.com/zarvoworks"},
        {"googlePlusPage", "https://plus.google.com/+zarvoworks"},
        {"stickerPage", "https://store.line.me/stickershop/author/zarvoworks"},
        {"crossPromotionServer", "https://cross.zarvoworks.com"},
        {"nativeAdServer", "https://ads.zarvoworks.com"},
        {"geoLocationService", "https://ip-api.com"},
        {"brandServer", "https://www.zarvoworks.com"},
    };
    return values;
}

std::map<std::string, std::string>& current() {
    static std::map<std::string, std::string> values = builtIns();
    return values;
}

const std::string& value(const char* name) { return current()[name]; }

}  // namespace

const std::string& AppConfig::nativeAdSpotKey() { return value("nativeAdSpotKey"); }
const std::string& AppConfig::facebookPage() { return value("facebookPage"); }
const std::string& AppConfig::instagramPage() { return value("instagramPage"); }
const std::string& AppConfig::twitterPage() { return value("twitterPage"); }
const std::string& AppConfig::googlePlusPage() { return value("googlePlusPage"); }
const std::string& AppConfig::stickerPage() { return value("stickerPage"); }
const std::string& AppConfig::crossPromotionServer() { return value("crossPromotionServer"); }
const std::string& AppConfig::nativeAdServer() { return value("nativeAdServer"); }
const std::string& AppConfig::geoLocationService() { return value("geoLocationService"); }
const std::string& AppConfig::brandServer() { return value("brandServer"); }

bool AppConfig::set(const std::string& name, const std::string& newValue) {
    auto it = current().find(name);
    if (it == current().end()) return false;
    it->second = newValue;
    return true;
}

void AppConfig::reset() { current() = builtIns(); }
