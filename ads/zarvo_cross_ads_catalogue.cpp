/*
 * Turns the catalogue text into entries and a list of log lines about what was ignored. Faults of
 * the whole document return early with parsed still false; faults of a single entry are noted and
 * the loop goes on. The notes go through a capped collector that writes straight into the result's
 * problem list.
 */
#include "ads/zarvo_cross_ads_catalogue.h"

#include "ads/json_reply.h"

namespace cross_ads {

namespace {

std::string describeEntry(rapidjson::SizeType index) { return "entry " + std::to_string(index); }

// A catalogue of many broken entries tells the first few, then how many more.
class Problems {
public:
    // Holds a reference, so the vector must outlive this object.
    explicit Problems(std::vector<std::string>& told) : told_(told) {}
    void add(std::string problem) {
        if (told_.size() < kMostProblemsTold) {
            told_.push_back(std::move(problem));
        } else {
            ++untold_;
        }
    }
    // Has to run after the last add, or the surplus goes unreported. With 23 problems, 20 are told
    // and the last line says "and 3 more problems of entries".
    void finish() {
        if (untold_ > 0) told_.push_back("and " + std::to_string(untold_) + " more problems of entries");
    }

private:
    std::vector<std::string>& told_;
    std::size_t untold_ = 0;
};

}  // namespace

Catalogue parseCatalogue(const std::string& text) {
    Catalogue catalogue;
    rapidjson::Document document;
    std::string problem;
    if (!json_reply::parse(text, document, &problem)) {
        catalogue.problems.push_back("catalogue does not parse: " + problem);
        return catalogue;
    }
    if (!document.IsObject()) {
        catalogue.problems.push_back("catalogue is not an object");
        return catalogue;
    }
    const auto ads = document.FindMember("ads");
    if (ads == document.MemberEnd()) {
        catalogue.problems.push_back("catalogue has no \"ads\"");
        return catalogue;
    }
    if (!ads->value.IsArray()) {
        catalogue.problems.push_back("catalogue's \"ads\" is not an array");
        return catalogue;
    }
    // From here on the result counts as a catalogue, even with an empty array or only bad entries;
    // ZarvoCrossAds::parseAds gives up only when this is false.
    catalogue.parsed = true;
    Problems problems(catalogue.problems);
    const rapidjson::Value& list = ads->value;
    // Each entry is judged on its own: a bad one costs only itself.
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        const rapidjson::Value& element = list[i];
        if (!element.IsObject()) {
            problems.add(describeEntry(i) + " is not an object; skipped");
            continue;
        }
        CatalogueEntry entry;
        const auto id = element.FindMember("id_unit");
        if (id != element.MemberEnd()) {
            // IsInt is false for 2147483648 and for the string "7"; the entry is kept with id 0.
            if (id->value.IsInt()) entry.id = id->value.GetInt();
            else problems.add(describeEntry(i) + ": \"id_unit\" is not a 32-bit integer; id 0");
        }
        const auto name = element.FindMember("name_unit");
        if (name != element.MemberEnd()) {
            if (!name->value.IsString()) {
                problems.add(describeEntry(i) + ": \"name_unit\" is not a string; no name");
            } else if (name->value.GetStringLength() > kMaxUnitNameBytes) {
                // No view asks for such a unit and it could name no file.
                problems.add(describeEntry(i) + ": \"name_unit\" of " + std::to_string(name->value.GetStringLength()) +
                             " bytes is longer than a unit name; skipped");
                continue;
            } else {
                // The length is passed because a JSON string may hold a zero character, where a
                // plain C string would end.
                entry.name.assign(name->value.GetString(), name->value.GetStringLength());
            }
        }
        const auto image = element.FindMember("url_image");
        if (image != element.MemberEnd()) {
            if (!image->value.IsString()) {
                problems.add(describeEntry(i) + ": \"url_image\" is not a string; no picture");
            } else if (image->value.GetStringLength() > kMaxPictureAddressBytes) {
                problems.add(describeEntry(i) + ": \"url_image\" of " + std::to_string(image->value.GetStringLength()) +
                             " bytes is longer than an address; no picture");
            } else {
                // Only type and length are judged here; ZarvoCrossAds::downloadImage checks the
                // kind of address before it fetches.
                entry.imageUrl.assign(image->value.GetString(), image->value.GetStringLength());
                entry.hasImage = true;
            }
        }
        // Entries with the same name are all kept in order, and getAdIdByName relies on that order
        // to answer with the last.
        catalogue.entries.push_back(std::move(entry));
    }
    problems.finish();
    return catalogue;
}

bool isSafeUnitName(const std::string& name) {
    if (name.size() > kMaxUnitNameBytes) return false;
    if (name.find("..") != std::string::npos) return false;
    // No slash is let through, so a name cannot point into another folder. The ranges are spelled
    // out because isalnum depends on the locale; bytes of non-ASCII letters are refused.
    for (char c : name) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_' && c != '.' && c != '-') return false;
    }
    return true;
}

// Does not check the name, so callers ask isSafeUnitName first.
std::string pictureFileName(const std::string& name) { return "unit_" + name + "_ads.png"; }

}  // namespace cross_ads
