// Feeds any bytes to the native-ad reply and the geo reply readers. Neither
// may crash, recurse without bound or reach undefined behaviour, and what they
// take must keep to their rules: only http and https addresses, no text over
// its limit, the missing keys named in their order. A reply is one JSON
// document: white space after it changes nothing, anything else after it (a
// NUL byte too) and a NUL byte anywhere make it unreadable.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/native_ads_reply.h"
#include "ads/web_address.h"

namespace {

void require(bool holds) {
    if (!holds) __builtin_trap();
}

const char* const kKeys[] = {"creative_url. ", "imp_url. ", "click_url. ", "title. ", "displayed_advertiser. "};

void checkAdReply(const std::string& text) {
    const native_ads::AdReply reply = native_ads::readAdReply(text);
    using Status = native_ads::AdReply::Status;
    const bool hasItems = native_ads::hasItems(text);
    require(hasItems == (reply.status == Status::Read || reply.status == Status::NoEntries));
    if (!reply.isRead()) {
        require(reply.missingKeys.empty() && reply.iconUrl.empty() && reply.title.empty());
        return;
    }
    // The missing, refused and cut keys: each a subsequence of the five, in
    // order, and no key in two of them.
    for (const std::string* keys : {&reply.missingKeys, &reply.refusedKeys, &reply.cutKeys}) {
        std::size_t at = 0;
        for (const char* key : kKeys) {
            const std::string k = key;
            if (keys->compare(at, k.size(), k) == 0) at += k.size();
        }
        require(at == keys->size());
    }
    for (const char* key : kKeys) {
        const int lists = (reply.missingKeys.find(key) != std::string::npos) +
                          (reply.refusedKeys.find(key) != std::string::npos) +
                          (reply.cutKeys.find(key) != std::string::npos);
        require(lists <= 1);
    }
    for (const std::string* address : {&reply.iconUrl, &reply.impressionUrl, &reply.clickUrl}) {
        require(address->empty() || (web_address::isWebAddress(*address) && address->size() <= native_ads::kLongestAddress));
    }
    require(reply.title.size() <= native_ads::kLongestText);
    require(reply.advertiserName.size() <= native_ads::kLongestText);
}

void checkGeoReply(const std::string& text) {
    const native_ads::GeoReply reply = native_ads::readGeoReply(text);
    require(reply.parsed || (!reply.hasCountry && reply.country.empty()));
    require(reply.hasCountry || reply.country.empty());
}

void checkOneDocument(const std::string& text) {
    using Status = native_ads::AdReply::Status;
    const bool parsed = native_ads::readGeoReply(text).parsed;
    require(parsed == (native_ads::readAdReply(text).status != Status::NotJson));
    if (text.find('\0') != std::string::npos) require(!parsed);
    if (!parsed) return;
    require(native_ads::readAdReply(text + "\n \t\r").status == native_ads::readAdReply(text).status);
    require(native_ads::readGeoReply(text + " ").parsed);
    for (const std::string& after : {std::string(1, '\0'), std::string("{}"), std::string("x")}) {
        require(native_ads::readAdReply(text + after).status == Status::NotJson);
        require(!native_ads::readGeoReply(text + after).parsed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkAdReply(text);
    checkGeoReply(text);
    checkOneDocument(text);
    return 0;
}
