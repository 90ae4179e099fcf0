// The cross-promotion catalogue: the server's JSON list of promoted apps,
// turned into entries. Pure functions, no engine, so the parser can be
// tested and fuzzed on its own.
//
// The rule that matters: the text comes from outside. Every value's type is
// checked before it is used; a member of the wrong type counts as absent. A
// unit name becomes part of a file name, so only a name that
// `isSafeUnitName` accepts may ever name a picture file; any other entry
// still serves look-ups by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace cross_ads {

// One promoted app, in catalogue order.
struct CatalogueEntry {
    std::int32_t id = 0;      // "id_unit"; 0 when absent or not a 32-bit integer
    std::string name;         // "name_unit"; empty when absent or not a string
    std::string imageUrl;     // "url_image"; empty when absent or not a string
    bool hasImage = false;    // "url_image" was a string: its picture is to be fetched
};

struct Catalogue {
    bool parsed = false;      // one JSON object with an "ads" array, nothing after it
    std::vector<CatalogueEntry> entries;
    std::vector<std::string> problems;  // for the log: what was ignored and why
};

// A catalogue larger than this is not parsed.
constexpr std::size_t kMaxCatalogueBytes = 1024 * 1024;
// Longest unit name that may name a file ("unit_" + name + "_ads.png").
constexpr std::size_t kMaxUnitNameBytes = 100;

Catalogue parseCatalogue(const std::string& text);

// Letters, digits, '_', '.' and '-' only, at most kMaxUnitNameBytes, and no
// "..". The empty name is safe (an entry without "name_unit" stores its
// picture under "unit__ads.png").
bool isSafeUnitName(const std::string& name);

// "unit_" + name + "_ads.png".
std::string pictureFileName(const std::string& name);

}  // namespace cross_ads
