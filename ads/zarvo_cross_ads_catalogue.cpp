#include "ads/zarvo_cross_ads_catalogue.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace cross_ads {

namespace {

std::string describeEntry(rapidjson::SizeType index) { return "entry " + std::to_string(index); }

}  // namespace

Catalogue parseCatalogue(const std::string& text) {
    Catalogue catalogue;
    if (text.size() > kMaxCatalogueBytes) {
        catalogue.problems.push_back("catalogue of " + std::to_string(text.size()) + " bytes is too large");
        return catalogue;
    }
    rapidjson::Document document;
    // Iterative: deep nesting in a reply cannot exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        catalogue.problems.push_back(std::string("catalogue does not parse: ") +
                                     rapidjson::GetParseError_En(document.GetParseError()) + " at byte " +
                                     std::to_string(document.GetErrorOffset()));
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
    catalogue.parsed = true;
    const rapidjson::Value& list = ads->value;
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        const rapidjson::Value& element = list[i];
        if (!element.IsObject()) {
            catalogue.problems.push_back(describeEntry(i) + " is not an object; skipped");
            continue;
        }
        CatalogueEntry entry;
        const auto id = element.FindMember("id_unit");
        if (id != element.MemberEnd()) {
            if (id->value.IsInt()) entry.id = id->value.GetInt();
            else catalogue.problems.push_back(describeEntry(i) + ": \"id_unit\" is not a 32-bit integer; id 0");
        }
        const auto name = element.FindMember("name_unit");
        if (name != element.MemberEnd()) {
            if (name->value.IsString()) entry.name.assign(name->value.GetString(), name->value.GetStringLength());
            else catalogue.problems.push_back(describeEntry(i) + ": \"name_unit\" is not a string; no name");
        }
        const auto image = element.FindMember("url_image");
        if (image != element.MemberEnd()) {
            if (image->value.IsString()) {
                entry.imageUrl.assign(image->value.GetString(), image->value.GetStringLength());
                entry.hasImage = true;
            } else {
                catalogue.problems.push_back(describeEntry(i) + ": \"url_image\" is not a string; no picture");
            }
        }
        catalogue.entries.push_back(std::move(entry));
    }
    return catalogue;
}

bool isSafeUnitName(const std::string& name) {
    if (name.size() > kMaxUnitNameBytes) return false;
    if (name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_' && c != '.' && c != '-') return false;
    }
    return true;
}

std::string pictureFileName(const std::string& name) { return "unit_" + name + "_ads.png"; }

}  // namespace cross_ads
