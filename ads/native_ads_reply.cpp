#include "ads/native_ads_reply.h"

#include <rapidjson/document.h>

#include <cctype>

#include "engine/network/web_address.h"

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

// Deepest nesting of arrays and objects taken; the parser recurses once a level.
constexpr int kDeepestNesting = 32;

// Whether the brackets outside strings nest no deeper than the limit. Only a
// lexical scan: what it lets through, the parser still checks whole.
bool nestsWithin(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// Too deep a reply is no reply: it could exhaust the stack. The text need
// not end in a NUL byte.
bool parseObject(const std::string& text, rapidjson::Document& document) {
    if (!nestsWithin(text, kDeepestNesting)) return false;
    document.Parse(text.data(), text.size());
    return !document.HasParseError() && document.IsObject();
}

const rapidjson::Value* itemsOf(const rapidjson::Document& document) {
    const auto items = document.FindMember("items");
    if (items == document.MemberEnd() || !items->value.IsArray()) return nullptr;
    return &items->value;
}

bool usable(const rapidjson::Value& value, Kind kind, std::string& out) {
    if (!value.IsString()) return false;
    std::string text(value.GetString(), value.GetStringLength());
    const bool tooLongOrNoAddress = kind == Kind::Address
                                        ? text.size() > kLongestAddress || !engine::web_address::isWebAddress(text)
                                        : text.size() > kLongestText;
    if (tooLongOrNoAddress) {
        return false;
    }
    out = std::move(text);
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
            found = member != entry.MemberEnd() && usable(member->value, key.kind, reply.*key.value);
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
