// Feeds any bytes to the native-ad reply and the geo reply readers. Neither
// may crash, recurse without bound or reach undefined behaviour, and what they
// take must keep to their rules: only http and https addresses, no text over
// its limit, the missing keys named in their order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/native_ads_reply.h"
#include "engine/network/web_address.h"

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
    // The missing keys: a subsequence of the five, in order.
    std::size_t at = 0;
    for (const char* key : kKeys) {
        const std::string k = key;
        if (reply.missingKeys.compare(at, k.size(), k) == 0) at += k.size();
    }
    require(at == reply.missingKeys.size());
    for (const std::string* address : {&reply.iconUrl, &reply.impressionUrl, &reply.clickUrl}) {
        require(address->empty() ||
                (engine::web_address::isWebAddress(*address) && address->size() <= native_ads::kLongestAddress));
    }
    require(reply.title.size() <= native_ads::kLongestText);
    require(reply.advertiserName.size() <= native_ads::kLongestText);
}

void checkGeoReply(const std::string& text) {
    const native_ads::GeoReply reply = native_ads::readGeoReply(text);
    require(reply.parsed || (!reply.hasCountry && reply.country.empty()));
    require(reply.hasCountry || reply.country.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkAdReply(text);
    checkGeoReply(text);
    return 0;
}
