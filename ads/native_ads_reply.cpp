#include "ads/native_ads_reply.h"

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
