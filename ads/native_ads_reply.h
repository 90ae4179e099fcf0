// The native-ad server's reply and the geo-location reply, read from text.
//
// The rule that matters: nothing in a reply is trusted. Every value's type
// is checked before use; a value of the wrong type counts as missing. A key
// the reply holds is never called missing: an address that is not http or
// https is refused (named apart, its member left empty), a text beyond a
// generous bound is kept, cut there. A reply is one JSON document
// (json_reply.h); a root that is not an object is a failed parse. Nothing here
// asserts, throws or reads past what the reply holds. Pure functions: any
// thread.
#pragma once

#include <cstddef>
#include <string>

#include "engine/network/web_address.h"

namespace native_ads {

// Longest advertiser name or advertisement text kept (bytes); a longer one
// is cut there, before a whole UTF-8 character. The ribbon's label box bounds
// what is drawn; this only bounds what is held.
constexpr std::size_t kLongestText = 64 * 1024;
// Longest icon, click or impression address taken (bytes).
constexpr std::size_t kLongestAddress = engine::web_address::kLongestAddress;

struct AdReply {
    enum class Status {
        Read,       // the first entry of "items" was read (some keys may be missing)
        NotJson,    // no JSON object at the root
        NoItems,    // no "items" array
        NoEntries,  // "items" holds no entry
    };
    Status status = Status::NotJson;
    std::string iconUrl;         // "creative_url"
    std::string impressionUrl;   // "imp_url"
    std::string clickUrl;        // "click_url"
    std::string title;           // "title"
    std::string advertiserName;  // "displayed_advertiser"
    // Each key the entry lacks (or holds as no string) with ". " after it, in
    // the order above: "creative_url. title. ".
    std::string missingKeys;
    // Addresses the entry holds that cannot be fetched (not http or https, or
    // longer than kLongestAddress), in the same form.
    std::string refusedKeys;
    // Texts kept cut at kLongestText, in the same form.
    std::string cutKeys;

    bool isRead() const { return status == Status::Read; }
    bool isComplete() const { return isRead() && missingKeys.empty() && refusedKeys.empty(); }
};

// The reply's root is an object with an "items" array (entries or not).
bool hasItems(const std::string& text);
AdReply readAdReply(const std::string& text);

struct GeoReply {
    bool parsed = false;        // the root is a JSON object
    bool hasCountry = false;    // it holds "country" as a string
    std::string country;
};
GeoReply readGeoReply(const std::string& text);

}  // namespace native_ads
