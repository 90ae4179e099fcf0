// Built-in settings of the app: the native-ad spot key, the maker's pages and
// the servers' base addresses. Each has a built-in value; the host (or an app
// team's build) may override any of them before launch. Main thread only.
#pragma once

#include <string>

class AppConfig {
public:
    AppConfig() = delete;

    static const std::string& nativeAdSpotKey();
    static const std::string& facebookPage();
    static const std::string& instagramPage();
    static const std::string& twitterPage();
    static const std::string& googlePlusPage();
    // The sticker shop's base address ("https://" and a host name, no path) and
    // the product id of the maker's sticker set in it.
    static const std::string& stickerShopHost();
    static const std::string& stickerProductId();
    static const std::string& crossPromotionServer();
    static const std::string& nativeAdServer();
    static const std::string& geoLocationService();
    static const std::string& brandServer();
    // The app store's details page of an app, less its package id.
    static const std::string& appStoreDetailsPage();
    // The maker's web store; its page for this app is base + "/PACKAGE/android".
    static const std::string& webStoreServer();
    // The scheme of the more-apps page's close link ("mevi-close://"), as the
    // brand page writes it in its close link.
    static const std::string& closeLinkScheme();
    // The maker's web domain (a host name, no scheme): the web-store page
    // keeps links to it and its subdomains in its web view.
    static const std::string& makerWebDomain();

    // The sticker set's page: host + "/stickershop/product/" + product id + "/id".
    // A host or product id that would change more than its own part of the
    // address is logged and replaced by its built-in value.
    static std::string stickerProductPage();

    // Overrides one setting by its name ("nativeAdSpotKey", "facebookPage", ...);
    // false for an unknown name.
    static bool set(const std::string& name, const std::string& value);
    // Back to the built-in values.
    static void reset();
};
