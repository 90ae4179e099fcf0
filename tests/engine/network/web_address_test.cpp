// The one address rule: only http and https addresses with a plain host are
// fetched, loaded or opened at all, and a link stays in the web-store page's
// web view only when its parsed host is the maker's domain or a subdomain of
// it. Text put into an address is percent-encoded by one encoder.
#include "engine/network/web_address.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace web_address = engine::web_address;
using web_address::isInsideDomain;
using web_address::isWebAddress;

struct LinkCase {
    std::string address;
    bool web;     // loaded or opened at all
    bool inside;  // kept in the web view
};

TEST(WebAddress, TheMakersLinkRuleAsATable) {
    const std::string domain = "zarvoworks.com";
    const std::vector<LinkCase> cases = {
        // inside
        {"https://zarvoworks.com/", true, true},
        {"https://zarvoworks.com", true, true},
        {"http://zarvoworks.com/apps/kancil?from=store#top", true, true},
        {"HTTPS://ZarvoWorks.COM/Apps", true, true},
        {"https://zarvoworks.com.:443/", true, true},
        {"https://guest@zarvoworks.com/", true, true},
        // subdomains
        {"https://store.zarvoworks.com/com.zarvoworks.mevikarsolan/android", true, true},
        {"https://a.b.zarvoworks.com:8443/x", true, true},
        // look-alike hosts
        {"https://zarvoworks.com.evil.example/", true, false},
        {"https://evilzarvoworks.com/", true, false},
        {"https://zarvoworks.co/", true, false},
        {"https://zarvoworks.com@evil.example/", true, false},
        {"https://evil.example/zarvoworks.com", true, false},
        // the domain only in the query or the fragment
        {"https://evil.example/?x=zarvoworks.com", true, false},
        {"https://evil.example/#zarvoworks.com", true, false},
        {"https://evil.example?zarvoworks.com", true, false},
        // outside, opened in the browser
        {"https://play.google.com/store/apps/details?id=com.zarvoworks.kancil", true, false},
        {"http://[::1]:8080/", true, false},
        // other schemes and addresses nobody should guess at: neither kept nor opened
        {"javascript:location='https://zarvoworks.com'", false, false},
        {"intent://zarvoworks.com/#Intent;scheme=https;end", false, false},
        {"market://details?id=com.zarvoworks.kancil", false, false},
        {"file:///sdcard/zarvoworks.com", false, false},
        {"data:text/html,zarvoworks.com", false, false},
        {"mevi-close://zarvoworks.com", false, false},
        {"//zarvoworks.com/apps", false, false},
        {"zarvoworks.com/apps", false, false},
        {"https:zarvoworks.com", false, false},
        {"https://evil.example\\@zarvoworks.com/", false, false},
        {"https://zarvoworks%2Ecom/", false, false},
        {"https://zarvo works.com/", false, false},
        {"https://zarvoworks.com\n.evil.example/", false, false},
        {"https:///path", false, false},
        {"https://zarvoworks.com:80a/", false, false},
        {"", false, false},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(isWebAddress(c.address), c.web);
        EXPECT_EQ(isInsideDomain(c.address, domain), c.inside);
    }
}

TEST(WebAddress, TheDomainSettingIsReadLeniently) {
    const std::string link = "https://store.zarvoworks.com/x";
    EXPECT_TRUE(isInsideDomain(link, "ZarvoWorks.com"));
    EXPECT_TRUE(isInsideDomain(link, ".zarvoworks.com"));
    EXPECT_TRUE(isInsideDomain(link, "zarvoworks.com."));
    EXPECT_TRUE(isInsideDomain("http://127.0.0.1:8080/a", "127.0.0.1"));
    // An empty domain holds nothing, not everything.
    EXPECT_FALSE(isInsideDomain(link, ""));
    EXPECT_FALSE(isInsideDomain(link, "."));
}

TEST(WebAddress, TheCloseSchemeIsFoundAnywhereWhateverItsCase) {
    EXPECT_TRUE(web_address::containsScheme("mevi-close://close", "mevi-close://"));
    EXPECT_TRUE(web_address::containsScheme("https://brand.example/out?next=MEVI-CLOSE://x", "mevi-close://"));
    EXPECT_FALSE(web_address::containsScheme("https://brand.example/mevi-close", "mevi-close://"));
    // An empty setting must not close on every link.
    EXPECT_FALSE(web_address::containsScheme("https://brand.example/", ""));
}

TEST(WebAddress, PackageIds) {
    const struct {
        const char* id;
        bool valid;
    } cases[] = {
        {"com.zarvoworks.mevikarsolan", true},
        {"com.zarvoworks.mevi_karsolan2", true},
        {"app", true},
        {"", false},
        {"com..zarvoworks", false},
        {".com.zarvoworks", false},
        {"com.zarvoworks.", false},
        {"com.2zarvoworks", false},
        {"..", false},
        {"com.zarvoworks/../../admin", false},
        {"com.zarvoworks?x=1", false},
        {"com.zarvoworks#x", false},
        {"com.zarvo%2fworks", false},
        {"com.zarvo works", false},
    };
    for (const auto& c : cases) EXPECT_EQ(web_address::isPackageName(c.id), c.valid) << c.id;
}

TEST(WebAddress, TextInAnAddressIsPercentEncodedOutsideTheUnreservedCharacters) {
    const struct {
        std::string text;
        std::string encoded;
    } cases[] = {
        {"com.zarvoworks.mevi_karsolan-2~", "com.zarvoworks.mevi_karsolan-2~"},
        {"", ""},
        {"../admin", "..%2Fadmin"},
        {"key&number=9#x?y", "key%26number%3D9%23x%3Fy"},
        {"a b+c%", "a%20b%2Bc%25"},
        {std::string("\0\n\x7f", 3), "%00%0A%7F"},
        {"caf\xC3\xA9", "caf%C3%A9"},  // every byte of a UTF-8 character, upper-case hex
        {"\xFF", "%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(web_address::percentEncoded(c.text), c.encoded) << c.text;
}

}  // namespace
