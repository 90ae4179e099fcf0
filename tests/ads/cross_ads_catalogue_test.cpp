// The catalogue parser and the unit-name check on their own: what a
// catalogue gives, and what broken or hostile catalogues give instead.
#include "ads/zarvo_cross_ads_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cross_ads::Catalogue;
using cross_ads::isSafeUnitName;
using cross_ads::parseCatalogue;

// The parser reads three members of an entry and passes over others, such as "version" and "extra"
// here. A missing member leaves its default instead of dropping the entry, so even {} counts as
// the fourth one.
TEST(CrossAdsCatalogue, EntriesComeInCatalogueOrderWithTheirThreeMembers) {
    const Catalogue c = parseCatalogue(R"({"version":2,"ads":[
        {"id_unit":7,"name_unit":"icon_ads1","url_image":"https://pics.example/a.png","extra":true},
        {"id_unit":-3,"name_unit":"exit_ads_id"},
        {"name_unit":"icon_ads2","url_image":""},
        {}]})");
    ASSERT_TRUE(c.parsed);
    // A fatal check, because the lines below index the vector and would read past its end if an
    // entry were lost.
    ASSERT_EQ(c.entries.size(), 4u);
    EXPECT_EQ(c.entries[0].id, 7);
    EXPECT_EQ(c.entries[0].name, "icon_ads1");
    EXPECT_EQ(c.entries[0].imageUrl, "https://pics.example/a.png");
    EXPECT_TRUE(c.entries[0].hasImage);
    EXPECT_EQ(c.entries[1].id, -3);
    // hasImage follows the presence of a text "url_image", not its content: entry 1 has none and
    // gives false, while entry 2 has an empty one and gives true.
    EXPECT_FALSE(c.entries[1].hasImage);
    EXPECT_EQ(c.entries[2].id, 0);
    EXPECT_TRUE(c.entries[2].hasImage) << "an empty address is still a picture to try";
    EXPECT_EQ(c.entries[3].name, "");
    // Unknown and missing members are not problems; those are kept for wrong types, excess lengths
    // and broken documents.
    EXPECT_TRUE(c.problems.empty());
}

// Two levels of damage are told apart. If the text as a whole is not one JSON object with an "ads"
// array, parsed is false and nothing is returned. Inside a good array, a wrong element is dropped
// and a wrong member falls back to its default, so an id of 3.5 gives 0, not 3.
TEST(CrossAdsCatalogue, BrokenCataloguesGiveNothingOrOnlyWhatIsWellTyped) {
    // The "ads" array here has a single element, itself an array nested 200000 deep. It must be
    // read without exhausting the stack and then dropped as a non-object, leaving parsed true with
    // no entries.
    const std::string deep = "{\"ads\":[" + std::string(200000, '[') + std::string(200000, ']') + "]}";
    const std::string hugeName = "{\"ads\":[{\"name_unit\":\"" + std::string(1024 * 1024, 'a') + "\"}]}";
    // The three first... members are compared only when at least one entry is expected. The text
    // is a std::string so that a case can carry a NUL: built with an explicit length, it keeps the
    // bytes after the NUL, where a plain C string would end.
    const struct {
        const char* label;
        std::string text;
        bool parsed;
        std::size_t entries;
        int firstId;
        const char* firstName;
        bool firstHasImage;
    } cases[] = {
        {"empty", "", false, 0, 0, "", false},
        {"white space", " \n\t", false, 0, 0, "", false},
        {"not JSON", "<html>503</html>", false, 0, 0, "", false},
        {"truncated", R"({"ads":[{"id_unit":1,"name_u)", false, 0, 0, "", false},
        {"text after the object", R"({"ads":[]} {"ads":[]})", false, 0, 0, "", false},
        {"a comment", R"({"ads":[] /* no */})", false, 0, 0, "", false},
        {"top level array", R"([{"ads":[]}])", false, 0, 0, "", false},
        {"top level string", R"("ads")", false, 0, 0, "", false},
        {"no ads", R"({"units":[]})", false, 0, 0, "", false},
        {"ads an object", R"({"ads":{"id_unit":1}})", false, 0, 0, "", false},
        {"ads null", R"({"ads":null})", false, 0, 0, "", false},
        {"empty ads", R"({"ads":[]})", true, 0, 0, "", false},
        {"elements not objects", R"({"ads":[1,"x",null,[],true]})", true, 0, 0, "", false},
        {"id as text", R"({"ads":[{"id_unit":"7","name_unit":"a"}]})", true, 1, 0, "a", false},
        {"id too large", R"({"ads":[{"id_unit":4294967296,"name_unit":"a"}]})", true, 1, 0, "a", false},
        {"id a fraction", R"({"ads":[{"id_unit":3.5,"name_unit":"a"}]})", true, 1, 0, "a", false},
        {"id negative", R"({"ads":[{"id_unit":-2147483648,"name_unit":"a"}]})", true, 1, -2147483647 - 1, "a", false},
        {"name a number", R"({"ads":[{"id_unit":1,"name_unit":5,"url_image":"https://x/y.png"}]})", true, 1, 1, "", true},
        {"name an object", R"({"ads":[{"name_unit":{"a":1}}]})", true, 1, 0, "", false},
        {"address a number", R"({"ads":[{"name_unit":"a","url_image":12}]})", true, 1, 0, "a", false},
        {"address null", R"({"ads":[{"name_unit":"a","url_image":null}]})", true, 1, 0, "a", false},
        {"deep nesting", deep, true, 0, 0, "", false},
        {"a name of 1 MiB", hugeName, true, 0, 0, "", false},
        {"a NUL and more after the object", std::string("{\"ads\":[]}\0{\"ads\":[{}]}", 22), false, 0, 0, "", false},
        {"invalid UTF-8 kept as bytes", "{\"ads\":[{\"name_unit\":\"\xff\xfe\"}]}", true, 1, 0, "\xff\xfe", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Catalogue catalogue = parseCatalogue(c.text);
        EXPECT_EQ(catalogue.parsed, c.parsed);
        // Fatal, so a wrong count ends the whole test at this case and the later cases do not run.
        ASSERT_EQ(catalogue.entries.size(), c.entries);
        if (!c.parsed || c.entries == 0) {
            // Of the cases without entries, the plain empty "ads" array is the one that is valid,
            // so it is excused by its exact text; the others must give at least one problem.
            if (c.text != R"({"ads":[]})") {
                EXPECT_FALSE(catalogue.problems.empty()) << "each is logged";
            }
            // With no entries there is no entries[0] to compare.
            continue;
        }
        EXPECT_EQ(catalogue.entries[0].id, c.firstId);
        EXPECT_EQ(catalogue.entries[0].name, c.firstName);
        EXPECT_EQ(catalogue.entries[0].hasImage, c.firstHasImage);
    }
}

// However large the catalogue, each entry is judged on its own: one with a
// name no unit can have drops only itself, one with an address too long loses
// only its picture, and the rest serve the views.
TEST(CrossAdsCatalogue, ACatalogueOverOneMebibyteKeepsEveryGoodEntry) {
    const std::string text = R"({"ads":[
        {"id_unit":1,"name_unit":"icon_ads1","url_image":"https://pics.example/1.png"},
        {"id_unit":2,"name_unit":")" + std::string(1000000, 'n') + R"(","url_image":"https://pics.example/2.png"},
        {"id_unit":3,"name_unit":")" + std::string(cross_ads::kMaxUnitNameBytes, 'a') + R"("},
        {"id_unit":4,"name_unit":"icon_ads2","url_image":"https://pics.example/)" + std::string(200000, 'p') + R"("},
        {"id_unit":5,"name_unit":"exit_ads_id","url_image":"https://pics.example/)" +
                             std::string(cross_ads::kMaxPictureAddressBytes - 21, 'x') + R"("}]})";
    ASSERT_GT(text.size(), 1024u * 1024u);
    const Catalogue c = parseCatalogue(text);
    ASSERT_TRUE(c.parsed);
    ASSERT_EQ(c.entries.size(), 4u);
    EXPECT_EQ(c.entries[0].name, "icon_ads1");
    EXPECT_TRUE(c.entries[0].hasImage);
    // Dropping entry 1 moves the later ones down by one, so id 3 now stands at index 1.
    EXPECT_EQ(c.entries[1].id, 3) << "a name as long as a unit name may be is kept";
    EXPECT_EQ(c.entries[2].name, "icon_ads2");
    EXPECT_FALSE(c.entries[2].hasImage);
    EXPECT_TRUE(c.entries[2].imageUrl.empty());
    EXPECT_EQ(c.entries[3].imageUrl.size(), cross_ads::kMaxPictureAddressBytes);
    EXPECT_TRUE(c.entries[3].hasImage);
    ASSERT_EQ(c.problems.size(), 2u);
    // Problems number an entry by its place in the catalogue, not in the result: "entry 3" is the
    // one found at entries[2]. Its 200021 bytes are the 21 of the prefix and 200000 of filler.
    EXPECT_EQ(c.problems[0], "entry 1: \"name_unit\" of 1000000 bytes is longer than a unit name; skipped");
    EXPECT_EQ(c.problems[1], "entry 3: \"url_image\" of 200021 bytes is longer than an address; no picture");
}

// A catalogue of a million broken entries is a few log lines, not a million.
TEST(CrossAdsCatalogue, ManyBrokenEntriesAreToldAsAFewLinesAndACount) {
    // One hundred numbers, each a broken element, come before one good entry, which must still be
    // reached after the telling of problems has stopped.
    std::string text = "{\"ads\":[";
    for (int i = 0; i < 100; ++i) text += "1,";
    text += R"({"name_unit":"icon_ads1"}]})";
    const Catalogue c = parseCatalogue(text);
    ASSERT_EQ(c.entries.size(), 1u);
    // The extra line is the closing count. With 100 problems and "80 more" in that line, 20 are
    // told one by one, which makes 21 lines.
    ASSERT_EQ(c.problems.size(), cross_ads::kMostProblemsTold + 1);
    EXPECT_EQ(c.problems.front(), "entry 0 is not an object; skipped");
    EXPECT_EQ(c.problems.back(), "and 80 more problems of entries");
}

TEST(CrossAdsCatalogue, ANulInsideANameIsKeptSoTheNameCheckRefusesIt) {
    const Catalogue c = parseCatalogue(R"({"ads":[{"name_unit":"icon\u0000/../x"}]})");
    ASSERT_EQ(c.entries.size(), 1u);
    EXPECT_EQ(c.entries[0].name, std::string("icon\0/../x", 10));
    EXPECT_FALSE(isSafeUnitName(c.entries[0].name));
}

// A single dot is allowed, as in "Unit-2.v3", but two in a row are refused even in the middle of a
// name. The length bound is inclusive, and the empty name passes, since the file name gets its
// prefix and ending around it anyway.
TEST(CrossAdsCatalogue, OnlyPlainNamesMayNameAFile) {
    const struct {
        std::string name;
        bool safe;
    } cases[] = {
        {"icon_ads1", true},
        {"exit_ads_en", true},
        {"Unit-2.v3", true},
        {"", true},
        {std::string(cross_ads::kMaxUnitNameBytes, 'a'), true},
        {std::string(cross_ads::kMaxUnitNameBytes + 1, 'a'), false},
        {"a/b", false},
        {"..", false},
        {"../../etc/passwd", false},
        {"a..b", false},
        {"a\\b", false},
        {"a b", false},
        {"a%2fb", false},
        {"\xc3\xa9", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isSafeUnitName(c.name), c.safe) << c.name;
    EXPECT_EQ(cross_ads::pictureFileName("icon_ads1"), "unit_icon_ads1_ads.png");
}

}  // namespace
