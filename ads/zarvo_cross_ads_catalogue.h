// The cross-promotion catalogue: the server's JSON list of promoted apps,
// turned into entries. Pure functions, no engine, so the parser can be
// tested and fuzzed on its own.
//
// The rule that matters: the text comes from outside. Every value's type is
// checked before it is used; a member of the wrong type counts as absent,
// and each entry is judged on its own, so a bad one drops only itself. How
// large a catalogue may be is the download's limit: what arrived is read
// whole. A unit name becomes part of a file name, so only a name that
// `isSafeUnitName` accepts may ever name a picture file; any other entry
// still serves look-ups by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/network/web_address.h"

namespace cross_ads {

// One promoted app, in catalogue order.
struct CatalogueEntry {
    std::int32_t id = 0;      // "id_unit"; 0 when absent or not a 32-bit integer
    std::string name;         // "name_unit"; empty when absent or not a string
    std::string imageUrl;     // "url_image"; empty when absent or not a string
    bool hasImage = false;    // "url_image" was a string: its picture is to be fetched
};

struct Catalogue {
    bool parsed = false;      // one JSON document, an object with an "ads" array
    std::vector<CatalogueEntry> entries;
    std::vector<std::string> problems;  // for the log: what was ignored and why
};

// Longest unit name taken, and so the longest that may name a file
// ("unit_" + name + "_ads.png"); an entry with a longer name is skipped.
constexpr std::size_t kMaxUnitNameBytes = 100;
// Longest picture address taken; a longer one counts as absent.
constexpr std::size_t kMaxPictureAddressBytes = engine::web_address::kLongestAddress;
// Problems told one by one; the rest are counted in one more line.
constexpr std::size_t kMostProblemsTold = 20;

Catalogue parseCatalogue(const std::string& text);

// Letters, digits, '_', '.' and '-' only, at most kMaxUnitNameBytes, and no
// "..". The empty name is safe (an entry without "name_unit" stores its
// picture under "unit__ads.png").
bool isSafeUnitName(const std::string& name);

// "unit_" + name + "_ads.png".
std::string pictureFileName(const std::string& name);

}  // namespace cross_ads
