// Feeds any bytes to the cross-promotion catalogue parser and the unit-name
// check. The parser may not crash, recurse without bound or reach undefined
// behaviour; what it gives must keep its promises, and a name the check
// accepts must never build a file name that leaves its folder. A catalogue is
// one JSON document: white space after it changes nothing, anything else
// after it (a NUL byte too) and a NUL byte anywhere make it unreadable.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/zarvo_cross_ads_catalogue.h"

namespace {

void require(bool holds) {
    if (!holds) __builtin_trap();
}

void checkName(const std::string& name) {
    if (!cross_ads::isSafeUnitName(name)) return;
    const std::string file = cross_ads::pictureFileName(name);
    require(file.find('/') == std::string::npos);
    require(file.find('\\') == std::string::npos);
    require(file.find("..") == std::string::npos);
    require(file.find('\0') == std::string::npos);
    require(name.size() <= cross_ads::kMaxUnitNameBytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const cross_ads::Catalogue catalogue = cross_ads::parseCatalogue(text);
    if (!catalogue.parsed) require(catalogue.entries.empty());
    require(catalogue.entries.size() <= text.size() / 2);
    for (const cross_ads::CatalogueEntry& entry : catalogue.entries) {
        if (!entry.hasImage) require(entry.imageUrl.empty());
        require(entry.name.size() <= text.size());
        checkName(entry.name);
    }
    checkName(text);
    if (text.find('\0') != std::string::npos) require(!catalogue.parsed);
    if (catalogue.parsed) {
        const cross_ads::Catalogue spaced = cross_ads::parseCatalogue(text + " \r\n\t");
        require(spaced.parsed && spaced.entries.size() == catalogue.entries.size());
        require(!cross_ads::parseCatalogue(text + '\0').parsed);
        require(!cross_ads::parseCatalogue(text + "{}").parsed);
    }
    return 0;
}
