// Promoted units' pictures put on disk as the cross-promotion client would
// have downloaded them ("internal/unit_NAME_ads.png" in the writable
// folder), from the small pictures in tests/fixtures/cross_ads/.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

inline std::string crossAdsFixture(const std::string& name) {
    return std::string(MEVI_SOURCE_DIR) + "/tests/fixtures/cross_ads/" + name;
}

// `writable` ends in "/". `fixture` is "icon.png" (100 x 100), "exit.png"
// (560 x 380) or "not_a_picture.png".
inline void putUnitPicture(const std::string& writable, const std::string& unit,
                           const std::string& fixture = "icon.png") {
    namespace fs = std::filesystem;
    fs::create_directories(writable + "internal");
    fs::copy_file(crossAdsFixture(fixture), writable + "internal/unit_" + unit + "_ads.png",
                  fs::copy_options::overwrite_existing);
}

inline void putSidePanelPictures(const std::string& writable) {
    for (const char* unit : {"icon_ads1", "icon_ads2", "icon_ads3", "icon_ads4"}) putUnitPicture(writable, unit);
}

inline void putExitPromotionPicture(const std::string& writable, const std::string& unit = "exit_ads_id") {
    putUnitPicture(writable, unit, "exit.png");
}

}  // namespace testing_support
