#include "ads/native_ads_reply.h"

#include "ads/json_reply.h"
#include "ads/web_address.h"

#include <rapidjson/document.h>

#include <cctype>

namespace native_ads {

namespace {

enum class Kind { Text, Address };

struct Key {
    const char* name;
    std::string AdReply::*value;
    Kind kind;
};

// In the order the missing-key list names them.
const Key kKeys[] = {
    {"creative_url", &AdReply::iconUrl, Kind::Address},
    {"imp_url", &AdReply::impressionUrl, Kind::Address},
    {"click_url", &AdReply::clickUrl, Kind::Address},
    {"title", &AdReply::title, Kind::Text},
    {"displayed_advertiser", &AdReply::advertiserName, Kind::Text},
};

// One JSON document with an object at its root; a reply is read as every
// server reply is (json_reply.h).
bool parseObject(const std::string& text, rapidjson::Document& document) {
    return json_reply::parse(text, document) && document.IsObject();
}

const rapidjson::Value* itemsOf(const rapidjson::Document& document) {
    const auto items = document.FindMember("items");
    if (items == document.MemberEnd() || !items->value.IsArray()) return nullptr;
    return &items->value;
}

// Where a text longer than `limit` bytes is cut: at `limit`, or before the
// UTF-8 character that `limit` would split.
std::size_t cutPoint(const std::string& text, std::size_t limit) {
    std::size_t at = limit;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

// A key the entry holds as a string goes into its member; an address that
// cannot be fetched is refused (named in `refusedKeys`), a text beyond the
// bound is kept cut (named in `cutKeys`). False only for a value that is no string.
bool take(const rapidjson::Value& value, const Key& key, AdReply& reply) {
    if (!value.IsString()) return false;
    std::string text(value.GetString(), value.GetStringLength());
    const std::string named = std::string(key.name) + ". ";
    if (key.kind == Kind::Address) {
        if (text.size() > kLongestAddress || !web_address::isWebAddress(text)) {
            reply.refusedKeys += named;
            return true;
        }
    } else if (text.size() > kLongestText) {
        text.resize(cutPoint(text, kLongestText));
        reply.cutKeys += named;
    }
    reply.*key.value = std::move(text);
    return true;
}

}  // namespace

bool hasItems(const std::string& text) {
    rapidjson::Document document;
    return parseObject(text, document) && itemsOf(document) != nullptr;
}

AdReply readAdReply(const std::string& text) {
    AdReply reply;
    rapidjson::Document document;
    if (!parseObject(text, document)) return reply;
    const rapidjson::Value* items = itemsOf(document);
    if (!items) {
        reply.status = AdReply::Status::NoItems;
        return reply;
    }
    if (items->Empty()) {
        reply.status = AdReply::Status::NoEntries;
        return reply;
    }
    reply.status = AdReply::Status::Read;
    const rapidjson::Value& entry = (*items)[0];
    for (const Key& key : kKeys) {
        bool found = false;
        if (entry.IsObject()) {
            const auto member = entry.FindMember(key.name);
            found = member != entry.MemberEnd() && take(member->value, key, reply);
        }
        if (!found) reply.missingKeys += std::string(key.name) + ". ";
    }
    return reply;
}

GeoReply readGeoReply(const std::string& text) {
    GeoReply reply;
    rapidjson::Document document;
    if (!parseObject(text, document)) return reply;
    reply.parsed = true;
    const auto country = document.FindMember("country");
    if (country != document.MemberEnd() && country->value.IsString()) {
        reply.hasCountry = true;
        reply.country.assign(country->value.GetString(), country->value.GetStringLength());
    }
    return reply;
}

}  // namespace native_ads
