// What counts as a server's JSON reply: one document, white space around it,
// a byte-order mark at the start; nothing else after it, not even a NUL
// byte. Every reader of server replies agrees.
#include "ads/json_reply.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/native_ads_reply.h"
#include "ads/zarvo_cross_ads_catalogue.h"

namespace {

// Puts a real NUL byte between two texts. The byte is added as a character because a literal
// turned into a std::string ends at its first NUL, and the case would then test a shorter text
// without one. The tests below use it for replies in which a document is followed, preceded or
// broken by that byte.
std::string withNul(const std::string& before, const std::string& after) { return before + '\0' + after; }

TEST(JsonReply, ExactlyOneDocumentIsAReply) {
    // The texts are std::string, so their length covers the NUL bytes. The escaped NUL is six
    // plain characters in the raw literal, which JSON allows; the byte itself inside a string is
    // refused. The byte-order mark counts as such only at the very start, not after a space.
    const struct {
        const char* label;
        std::string text;
        bool read;
    } cases[] = {
        {"an object", R"({"a":1})", true},
        {"white space around", " \r\n\t{\"a\":1}\n\t\r ", true},
        {"an array", "[1,2]", true},
        {"a number", "12", true},
        {"a byte-order mark", "\xEF\xBB\xBF{\"a\":1}", true},
        {"an escaped NUL in a string", R"({"a":"x\u0000y"})", true},
        {"empty", "", false},
        {"white space only", " \n ", false},
        {"a byte-order mark only", "\xEF\xBB\xBF", false},
        {"a byte-order mark after white space", " \xEF\xBB\xBF{}", false},
        {"a byte-order mark after the document", "{}\xEF\xBB\xBF", false},
        {"a NUL after the document", withNul("{\"a\":1}", ""), false},
        {"a NUL and a document after it", withNul("{\"a\":1}", "{\"b\":2}"), false},
        {"a NUL after a number", withNul("12", ""), false},
        {"a NUL before the document", withNul("", "{}"), false},
        {"a NUL inside a string", withNul("{\"a\":\"x", "y\"}"), false},
        {"a second document", R"({"a":1} {"b":2})", false},
        {"a word after the document", R"({"a":1}x)", false},
        {"a comment after the document", R"({"a":1} // done)", false},
        {"a form feed after the document", "{}\f", false},
        {"cut short", R"({"a":)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // New for each case, so that neither a document nor a problem left by the case before can
        // decide the result.
        rapidjson::Document document;
        std::string problem;
        EXPECT_EQ(json_reply::parse(c.text, document, &problem), c.read);
        // The problem text is filled exactly when the reply is refused; a reply that was read
        // leaves it empty.
        EXPECT_EQ(problem.empty(), c.read) << problem;
    }
}

TEST(JsonReply, AProblemSaysWhere) {
    rapidjson::Document document;
    std::string problem;
    // Bytes count from 0: the braces and two spaces take 0 to 3, so the NUL is the first thing
    // that does not belong, at byte 4.
    EXPECT_FALSE(json_reply::parse(withNul("{}  ", "x"), document, &problem));
    EXPECT_EQ(problem, "text after the document at byte 4");
    // The braces alone had been a good document, yet the caller must not find them after a
    // refusal.
    EXPECT_TRUE(document.IsNull()) << "nothing of a refused reply is left to read";
    // The three bytes of the mark count as well: they are 0 to 2, the brace is 3, the quoted name
    // 4 to 6, the space 7, and the 1 found in place of the colon is at 8.
    EXPECT_FALSE(json_reply::parse("\xEF\xBB\xBF{\"a\" 1}", document, &problem));
    EXPECT_EQ(problem, "Missing a colon after a name of object member. at byte 8");
}

TEST(JsonReply, NestingAsDeepAsTheReplyAllowsDoesNotExhaustTheStack) {
    // A reader that called itself for each level would need 200000 nested calls here and overrun
    // the stack. The text is well formed, so it has to be read and not just refused. The problem
    // argument is left out, which parse() allows.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    rapidjson::Document document;
    EXPECT_TRUE(json_reply::parse(deep, document));
}

// The catalogue, the ad reply and the geo reply each refuse what follows a
// document and take the white space around it.
TEST(JsonReply, EveryServerReaderTakesOnlyOneDocument) {
    // One good reply for each reader, complete enough that the reader takes it as it stands.
    // Whatever fails below is therefore due to the text put around it.
    const std::string catalogue = R"({"ads":[{"id_unit":1,"name_unit":"icon_ads1","url_image":"https://a.example/1.png"}]})";
    const std::string ad = R"({"items":[{"creative_url":"https://a.example/i.png","imp_url":"https://a.example/v",)"
                           R"("click_url":"https://a.example/c","title":"Belajar","displayed_advertiser":"Toko"}]})";
    const std::string geo = R"({"country":"Indonesia"})";
    const struct {
        const char* label;
        std::string before;
        std::string after;
        bool read;
    } cases[] = {
        {"as it is", "", "", true},
        {"white space around", "\n ", " \r\n", true},
        {"a byte-order mark", "\xEF\xBB\xBF", "", true},
        {"a NUL after it", "", std::string(1, '\0'), false},
        {"a NUL and a second document", "", withNul("", "{\"ads\":[]}"), false},
        {"a second document", "", "{}", false},
        {"a word after it", "", " ok", false},
    };
    using Status = native_ads::AdReply::Status;
    // The same surroundings go to each reader, so a reader with looser rules than the others fails
    // on the case that shows it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const cross_ads::Catalogue read = cross_ads::parseCatalogue(c.before + catalogue + c.after);
        EXPECT_EQ(read.parsed, c.read);
        // A refused catalogue must not hand on the entry that stood before the extra text.
        EXPECT_EQ(read.entries.size(), c.read ? 1u : 0u);
        const native_ads::AdReply reply = native_ads::readAdReply(c.before + ad + c.after);
        EXPECT_EQ(reply.isComplete(), c.read);
        EXPECT_EQ(reply.status, c.read ? Status::Read : Status::NotJson);
        // The quick check for items has to agree with the full reading, also when the document
        // before the extra text does hold items.
        EXPECT_EQ(native_ads::hasItems(c.before + ad + c.after), c.read);
        const native_ads::GeoReply country = native_ads::readGeoReply(c.before + geo + c.after);
        EXPECT_EQ(country.parsed, c.read);
        // On a refusal the country stays empty even though the first document names one.
        EXPECT_EQ(country.country, c.read ? "Indonesia" : "");
    }
}

}  // namespace
