// The counting game's tables. The last six kinds borrow the find-the-objects
// game's pictures; their names and name sounds are that game's too.
#include "games/counting_content.h"

#include <set>

namespace games {

// Built on the first call and shared, read-only, by later callers. A kind's index is its row, so a
// row put in the middle renumbers those after it. The strings are literals and stay valid for the
// whole run.
const CountingContent& countingContent() {
    static const CountingContent content{
        // Kinds, by index: picture, name, name sound
        {
            {"SceneGame04/BendaCelengan.png", "Celengan Ayam", "sfx/benda_celengan_ayam"},
            {"SceneGame04/BendaCermin.png", "Cermin", "sfx/benda_cermin"},
            {"SceneGame04/BendaGelas.png", "Gelas", "sfx/benda_gelas"},
            {"SceneGame04/BendaKeranjang.png", "Keranjang", "sfx/benda_keranjang"},
            {"SceneGame04/BendaKursi.png", "Kursi", "sfx/benda_kursi"},
            {"SceneGame04/BendaSapu.png", "Sapu", "sfx/benda_sapu"},
            {"SceneGame04/BendaSenapan.png", "Pistol", "sfx/benda_pistol"},
            {"SceneGame04/BendaSendokSayur.png", "Sendok Sayur", "sfx/benda_sendok_sayur"},
            {"SceneGame04/BendaTempatSayur.png", "Mangkuk Sayur", "sfx/benda_mangkuk_sayur"},
            {"SceneGame04/BendaVasBunga.png", "Vas Bunga", "sfx/benda_vas_bunga"},
            {"SceneGame01/BendaAyam.png", "Ayam", "sfx/benda_ayam"},
            {"SceneGame01/BendaBedak.png", "Bedak", "sfx/benda_bedak"},
            {"SceneGame01/BendaKucing.png", "Kucing", "sfx/benda_kucing"},
            {"SceneGame01/BendaKumbang.png", "Kumbang", "sfx/benda_kumbang"},
            {"SceneGame01/BendaPermata.png", "Permata", "sfx/benda_permata"},
            {"SceneGame01/BendaLabu.png", "Labu", "sfx/benda_labu"},
        },
        // Number pictures, for 1 to 9
        {
            "SceneGame04/1.png", "SceneGame04/2.png", "SceneGame04/3.png",
            "SceneGame04/4.png", "SceneGame04/5.png", "SceneGame04/6.png",
            "SceneGame04/7.png", "SceneGame04/8.png", "SceneGame04/9.png",
        },
        // Star bands: lowest final score, stars
        {
            {0, 0},
            {1, 1},
            {50, 2},
            {120, 3},
            {200, 4},  // 300 to 399 stay at 4, so the bands never fall
            {400, 5},
        },
    };
    return content;
}

// Collects the faults instead of stopping at the first, so one run lists them together. The loops
// go by the actual table sizes, so a table of the wrong length is still read within its bounds.
std::vector<std::string> checkCountingContent(const CountingContent& content) {
    std::vector<std::string> problems;
    if (content.kinds.size() != static_cast<std::size_t>(counting_layout::kindCount)) {
        problems.push_back("kinds: " + std::to_string(content.kinds.size()) + " instead of " +
                           std::to_string(counting_layout::kindCount));
    }
    std::set<std::string> pictures;
    std::set<std::string> names;
    for (std::size_t i = 0; i < content.kinds.size(); ++i) {
        const CountingKind& kind = content.kinds[i];
        const std::string where = "kind " + std::to_string(i);
        // Null is tested before the first character is read. insert() gives false in its second
        // member for a picture already seen, so the later of two equal kinds is the one named.
        // Missing pictures stay out of the set and are not reported as duplicates too.
        if (!kind.picture || !*kind.picture) problems.push_back(where + ": no picture");
        else if (!pictures.insert(kind.picture).second) problems.push_back(where + ": picture used twice");
        if (!kind.name || !*kind.name) problems.push_back(where + ": no name");
        else if (!names.insert(kind.name).second) problems.push_back(where + ": name used twice");
        // With start 0, rfind can match at position 0 alone, which makes this a prefix test:
        // "sfx/benda_labu" passes, "music/sfx/a" does not.
        if (!kind.sound || std::string(kind.sound).rfind("sfx/", 0) != 0) problems.push_back(where + ": no sfx/ sound");
    }
    if (content.numberPictures.size() != static_cast<std::size_t>(counting_layout::cellCount)) {
        problems.push_back("number pictures: " + std::to_string(content.numberPictures.size()) + " instead of " +
                           std::to_string(counting_layout::cellCount));
    }
    for (std::size_t i = 0; i < content.numberPictures.size(); ++i) {
        if (!content.numberPictures[i] || !*content.numberPictures[i]) {
            // Entry 0 is the picture for 1, so the message gives the number rather than the index.
            problems.push_back("number " + std::to_string(i + 1) + ": no picture");
        }
    }
    const std::vector<StarBand>& bands = content.starBands;
    // The empty test must come first, as front() may not be called on an empty vector.
    if (bands.empty() || bands.front().lowestScore != 0) problems.push_back("star bands: the first does not start at 0");
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const std::string where = "star band " + std::to_string(i);
        if (bands[i].stars < 0 || bands[i].stars > 5) problems.push_back(where + ": stars outside 0 to 5");
        // Equal scores are refused as well, because starsForScore() would never settle on the
        // earlier of the two bands. Equal stars in neighbouring bands are accepted.
        if (i > 0 && bands[i].lowestScore <= bands[i - 1].lowestScore) problems.push_back(where + ": scores not ascending");
        if (i > 0 && bands[i].stars < bands[i - 1].stars) problems.push_back(where + ": fewer stars for more points");
    }
    return problems;
}

int starsForScore(const CountingContent& content, int score) {
    int stars = 0;
    // The bands are walked to the end and the last one reached wins, which relies on their
    // ascending order. A score of 130 passes 0, 1, 50 and 120 and gets 3 stars, exactly 50 gets 2,
    // and a negative score passes none and keeps 0.
    for (const StarBand& band : content.starBands) {
        if (score >= band.lowestScore) stars = band.stars;
    }
    return stars;
}

// The leading zero is added by hand: 9 gives "00:09", 59 gives "00:59", 60 gives "01:00" and 75
// gives "01:15".
std::string countingTimerText(int t) {
    if (t <= 9) return "00:0" + std::to_string(t);
    if (t <= 59) return "00:" + std::to_string(t);
    if (t <= 69) return "01:0" + std::to_string(t - 60);
    return "01:" + std::to_string(t - 60);
}

float countingCellScale(float w) {
    if (w > 120.0f) return 96.0f / w;
    if (w == 97.0f) return 50.0f / w;
    if (w == 112.0f || w == 105.0f) return 75.0f / w;
    if (w == 44.0f) return 1.2f;
    return 0.9f;
}

}  // namespace games
