/*
 * Checks the app's named settings and the page shortcuts that read them. One table pairs each
 * setting's name with its getter, so tests can walk it: the values at the start, an override by
 * name, then the reset. The last test runs the shortcuts and reads the opened address from the
 * engine's recorder.
 */
#include "core/app_config.h"

#include <gtest/gtest.h>

#include <string>

#include "core/global_var.h"
#include "core_folder_fixture.h"

using namespace engine;

namespace {

class AppConfigTest : public testing_support::CoreFolderTest {};

struct Setting {
    const char* name;
    // A pointer to the getter, not a value, so that each call reads the setting as it stands at
    // that moment, before or after an override.
    const std::string& (*value)();
};

const Setting kSettings[] = {
    {"nativeAdSpotKey", AppConfig::nativeAdSpotKey},
    {"facebookPage", AppConfig::facebookPage},
    {"instagramPage", AppConfig::instagramPage},
    {"twitterPage", AppConfig::twitterPage},
    {"googlePlusPage", AppConfig::googlePlusPage},
    {"crossPromotionServer", AppConfig::crossPromotionServer},
    {"nativeAdServer", AppConfig::nativeAdServer},
    {"geoLocationService", AppConfig::geoLocationService},
    {"brandServer", AppConfig::brandServer},
    {"webStoreServer", AppConfig::webStoreServer},
    {"closeLinkScheme", AppConfig::closeLinkScheme},
    {"makerWebDomain", AppConfig::makerWebDomain},
};

// Settings that are no address of their own.
bool isAddress(const std::string& name) {
    return name != "nativeAdSpotKey" && name != "closeLinkScheme" && name != "makerWebDomain";
}

TEST_F(AppConfigTest, BuiltInValues) {
    EXPECT_EQ(AppConfig::nativeAdSpotKey().size(), 11u);
    for (const Setting& s : kSettings) {
        if (!isAddress(s.name)) continue;
        SCOPED_TRACE(s.name);
        // Searching backwards from position 0 can match only at the very start, so 0 means the
        // prefix is there; otherwise the result is npos.
        EXPECT_EQ(s.value().rfind("https://", 0), 0u) << s.value();
    }
}

TEST_F(AppConfigTest, TheWebPagesSettingsAgreeWithEachOther) {
    // The store lies in the maker's domain, and the close link is a scheme of its own.
    const std::string store = AppConfig::webStoreServer();
    const std::string domain = AppConfig::makerWebDomain();
    // With a store of 24 characters and a domain of 11, the comparison starts at 24 - 11 - 1 = 12
    // and covers the last 12: the dot and the domain. The store must be the longer one, or the
    // unsigned subtraction wraps and compare throws.
    EXPECT_EQ(store.compare(store.size() - domain.size() - 1, std::string::npos, "." + domain), 0) << store;
    EXPECT_EQ(AppConfig::closeLinkScheme(), "mevi-close://");
}

TEST_F(AppConfigTest, EachSettingCanBeOverriddenAndReset) {
    for (const Setting& s : kSettings) {
        SCOPED_TRACE(s.name);
        // Copied, because the getter returns a reference, which could show the override instead of
        // the text from before it.
        const std::string builtIn = s.value();
        EXPECT_TRUE(AppConfig::set(s.name, "https://example.org/" + std::string(s.name)));
        EXPECT_EQ(s.value(), "https://example.org/" + std::string(s.name));
        AppConfig::reset();
        EXPECT_EQ(s.value(), builtIn);
    }
}

TEST_F(AppConfigTest, AnUnknownNameChangesNothing) {
    const std::string before = AppConfig::facebookPage();
    // The start of a real name is not enough: "facebook" must not reach facebookPage.
    EXPECT_FALSE(AppConfig::set("facebook", "https://example.org/"));
    EXPECT_FALSE(AppConfig::set("", "https://example.org/"));
    EXPECT_EQ(AppConfig::facebookPage(), before);
}

TEST_F(AppConfigTest, PageShortcutsOpenTheirSettingInTheBrowser) {
    const struct {
        const char* setting;
        void (*open)();
    } shortcuts[] = {
        {"facebookPage", GlobalVar::jniShowFB},
        {"instagramPage", GlobalVar::jniShowInstagram},
        {"twitterPage", GlobalVar::jniShowTwitter},
        {"googlePlusPage", GlobalVar::jniShowGooglePlus},
    };
    for (const auto& s : shortcuts) {
        SCOPED_TRACE(s.setting);
        Recorder::instance().clear();
        const std::string address = "https://example.org/maker/" + std::string(s.setting);
        ASSERT_TRUE(AppConfig::set(s.setting, address));
        s.open();
        const auto urls = Recorder::instance().events("url");
        ASSERT_EQ(urls.size(), 1u);
        EXPECT_EQ(urls[0].str("url"), address);
        EXPECT_TRUE(javaCalls().empty());
    }
}

}  // namespace
