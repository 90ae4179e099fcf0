/*
 * Keeps the settings in two string maps: a constant table of built-in values and a working copy
 * that the getters read and set() changes. The getters return references into the working copy,
 * while stickerProductPage() checks its two parts before it joins them. Both maps are made at
 * first use, the copy from the table.
 */
#include "core/app_config.h"

#include <map>

#include "engine/base/log.h"

namespace {

// A function-local static, so a setting can be read even while other files' globals are still
// being initialised.
const std::map<std::string, std::string>& builtIns() {
    static const std::map<std::string, std::string> values = {
        {"nativeAdSpotKey", "mvk7d2q9x4a"},
        {"facebookPage", "https://www.facebook.com/zarvoworks"},
        {"instagramPage", "https://www.instagram.com/zarvoworks"},
        {"twitterPage", "https://twitter.com/zarvoworks"},
        {"googlePlusPage", "https://plus.google.com/+zarvoworks"},
        {"stickerShopHost", "https://store.line.me"},
        {"stickerProductId", "1286407"},
        {"crossPromotionServer", "https://cross.zarvoworks.com"},
        {"nativeAdServer", "https://ads.zarvoworks.com"},
        {"geoLocationService", "https://ip-api.com"},
        {"brandServer", "https://www.zarvoworks.com"},
        {"appStoreDetailsPage", "https://play.google.com/store/apps/details?id="},
        {"webStoreServer", "https://store.zarvoworks.com"},
        {"closeLinkScheme", "mevi-close://"},
        {"makerWebDomain", "zarvoworks.com"},
    };
    return values;
}

// A separate copy, so an override never touches the values that reset() and checkedValue() go back
// to.
std::map<std::string, std::string>& current() {
    static std::map<std::string, std::string> values = builtIns();
    return values;
}

// The operator adds an empty entry for an unknown name, and set() would then accept that name;
// pass only names that are in the built-in table.
const std::string& value(const char* name) { return current()[name]; }

// Plain ranges rather than std::isalnum, whose answer depends on the locale and which must not be
// given a negative char.
bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "https://" and a host name with an optional port: nothing that starts a path, query or fragment.
bool isPlainSecureHost(const std::string& host) {
    const std::string scheme = "https://";
    // A text shorter than the scheme compares unequal here; the size test then refuses the scheme
    // with no host after it.
    if (host.compare(0, scheme.size(), scheme) != 0 || host.size() == scheme.size()) return false;
    // Starts at index 8, just past the scheme, whose own slashes would fail the test. One trailing
    // slash is enough to refuse the host.
    for (std::size_t i = scheme.size(); i < host.size(); ++i) {
        const char c = host[i];
        if (!isAsciiLetterOrDigit(c) && c != '.' && c != '-' && c != ':') return false;
    }
    return true;
}

// One path segment: letters, digits, "-" and "_".
bool isPlainProductId(const std::string& id) {
    // The loop alone would accept an empty id, which would leave an empty segment in the page's
    // path.
    if (id.empty()) return false;
    for (char c : id) {
        if (!isAsciiLetterOrDigit(c) && c != '-' && c != '_') return false;
    }
    return true;
}

// The setting when check accepts it, else its built-in value, with a log line.
std::string checkedValue(const char* name, bool (*check)(const std::string&)) {
    const std::string& set = value(name);
    if (check(set)) return set;
    engine::androidLog(engine::LogPriority::Warn, "AppConfig", "setting %s \"%s\" is not usable here; using \"%s\"",
                       name, set.c_str(), builtIns().at(name).c_str());
    // The stored setting stays as it is, so each later call with it checks and logs again.
    return builtIns().at(name);
}

}  // namespace

const std::string& AppConfig::nativeAdSpotKey() { return value("nativeAdSpotKey"); }
const std::string& AppConfig::facebookPage() { return value("facebookPage"); }
const std::string& AppConfig::instagramPage() { return value("instagramPage"); }
const std::string& AppConfig::twitterPage() { return value("twitterPage"); }
const std::string& AppConfig::googlePlusPage() { return value("googlePlusPage"); }
const std::string& AppConfig::stickerShopHost() { return value("stickerShopHost"); }
const std::string& AppConfig::stickerProductId() { return value("stickerProductId"); }
const std::string& AppConfig::crossPromotionServer() { return value("crossPromotionServer"); }
const std::string& AppConfig::nativeAdServer() { return value("nativeAdServer"); }
const std::string& AppConfig::geoLocationService() { return value("geoLocationService"); }
const std::string& AppConfig::brandServer() { return value("brandServer"); }
const std::string& AppConfig::appStoreDetailsPage() { return value("appStoreDetailsPage"); }
const std::string& AppConfig::webStoreServer() { return value("webStoreServer"); }
const std::string& AppConfig::closeLinkScheme() { return value("closeLinkScheme"); }
const std::string& AppConfig::makerWebDomain() { return value("makerWebDomain"); }

// The two parts are checked separately, so a refused product id does not cost a usable host its
// override.
std::string AppConfig::stickerProductPage() {
    return checkedValue("stickerShopHost", isPlainSecureHost) + "/stickershop/product/" +
           checkedValue("stickerProductId", isPlainProductId) + "/id";
}

// Looks the name up with find so that an unknown one adds no entry. The text is stored as given;
// the form of the two sticker settings is checked when their page is built.
bool AppConfig::set(const std::string& name, const std::string& newValue) {
    auto it = current().find(name);
    if (it == current().end()) return false;
    it->second = newValue;
    return true;
}

// Replaces the whole map, which ends the references the getters gave out earlier; read the
// settings again afterwards.
void AppConfig::reset() { current() = builtIns(); }
