// The find-the-objects game: sixteen things in the mother's house.
#include "games/game01_content.h"

#include <set>

namespace games {

// The table is a function-local static, built on the first call and kept until the program ends,
// so the returned reference stays valid and every caller reads the same object. The initialisers
// are matched to the struct fields by position: swapping two neighbours of the same type, such as
// two timings, still compiles and passes checkGame01Content as long as both values are allowed.
const Game01Content& game01Content() {
    static const Game01Content content{
        "SceneGame01",
        {"SceneGame01/Background.jpg", {512, 384}},
        {"SceneGame01/CariPanelSoal.png", {873, 631}},
        // Objects: picture, list name, name sound, position. Two pictures have
        // other names than the list's: the gun is a "Pistol", the dish a "Mangkuk Sayur".
        {
            {"SceneGame01/BendaCelengan.png", "Celengan Ayam", "sfx/benda_celengan_ayam", {391, 170}},
            {"SceneGame01/BendaCermin.png", "Cermin", "sfx/benda_cermin", {545, 355}},
            {"SceneGame01/BendaGelas.png", "Gelas", "sfx/benda_gelas", {423, 285}},
            {"SceneGame01/BendaKeranjang.png", "Keranjang", "sfx/benda_keranjang", {778, 174}},
            {"SceneGame01/BendaKursi.png", "Kursi", "sfx/benda_kursi", {555, 180}},
            {"SceneGame01/BendaSapu.png", "Sapu", "sfx/benda_sapu", {274, 244}},
            {"SceneGame01/BendaSenapan.png", "Pistol", "sfx/benda_pistol", {248, 456}},
            {"SceneGame01/BendaSendokSayur.png", "Sendok Sayur", "sfx/benda_sendok_sayur", {636, 455}},
            {"SceneGame01/BendaTempatSayur.png", "Mangkuk Sayur", "sfx/benda_mangkuk_sayur", {170, 150}},
            {"SceneGame01/BendaVasBunga.png", "Vas Bunga", "sfx/benda_vas_bunga", {186, 647}},
            {"SceneGame01/BendaAyam.png", "Ayam", "sfx/benda_ayam", {920, 210}},
            {"SceneGame01/BendaBedak.png", "Bedak", "sfx/benda_bedak", {430, 390}},
            {"SceneGame01/BendaKucing.png", "Kucing", "sfx/benda_kucing", {510, 460}},
            {"SceneGame01/BendaKumbang.png", "Kumbang", "sfx/benda_kumbang", {410, 560}},
            {"SceneGame01/BendaPermata.png", "Permata", "sfx/benda_permata", {620, 285}},
            {"SceneGame01/BendaLabu.png", "Labu", "sfx/benda_labu", {80, 520}},
        },
        // The list: font, size, box, label x, strike x, strike picture, row ys.
        {"fonts/Dimbo.ttf", 27, {248, 96}, 913, 868, "SceneGame01/Coretan.png", {{702, 666, 630, 594, 558}}},
        {"ButtonHome.png", screen_kit::kHomeButtonPlace},
        51,
        // Sparkles: the flower preset's look, short-lived and faster.
        {"SceneGame01/crystal.png", 1.0f, 1.0f, 150.0f, 1},
        // Timings.
        {2.3, 5.2, 1.0, 0.5, 0.5, 30.0f, 0.5, 30.0f, 0.8, 1.0, 1.0},
        // Sounds.
        {"sfx/title_bermain_mencari_benda", "sfx/quest_bermain_mencari_benda", "sfx/wrong", "sfx/coret", "sfx/star",
         "sfx/touch"},
        "SceneMenu",
        "SceneResult",
    };
    return content;
}

// Gathers every problem instead of stopping at the first, so one run reports all of them. It
// changes nothing in the content.
std::vector<std::string> checkGame01Content(const Game01Content& content) {
    std::vector<std::string> problems;
    // Building a std::string from a null pointer is undefined, so a missing class name gets a
    // substitute prefix here.
    const std::string game = content.className ? content.className : "(game)";
    auto problem = [&](const std::string& text) { problems.push_back(game + ": " + text); };
    // The null test must come first, because the second half reads the character behind the
    // pointer.
    auto named = [](const char* text) { return text != nullptr && *text != '\0'; };
    // The edges count as inside, so x = 1024 passes and 1025 does not. Only the point is tested,
    // not the extent of the picture around it.
    auto inPicture = [](const engine::Vec2& p) { return p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768; };

    if (!named(content.background.name) || !named(content.listPanel.name) ||
        !named(content.homeButton.name) || !named(content.list.strikePicture) || !named(content.sparkles.texture)) {
        problem("a picture without a name");
    }
    // The sets hold std::string, so duplicates are found by text; two equal literals at different
    // addresses still collide.
    std::set<std::string> pictures, names;
    for (std::size_t k = 0; k < content.objects.size(); ++k) {
        const FindObject& object = content.objects[k];
        const std::string row = "object " + std::to_string(k);
        // A faulty row is left before the sets and messages below build strings from its pointers.
        // Its position therefore goes untested until its names are filled in.
        if (!named(object.picture) || !named(object.listName) || !named(object.nameSound)) {
            problem(row + " lacks a picture, a name or a sound");
            continue;
        }
        // insert().second is false when the text was already there, so the first holder passes and
        // each later one is reported.
        if (!pictures.insert(object.picture).second) problem(row + ": a second object shows " + object.picture);
        if (!names.insert(object.listName).second) problem(row + ": a second object named " + object.listName);
        if (!inPicture(object.position)) problem(row + ": outside the picture");
    }
    // Drawing redraws until every row names another object: it needs enough of them.
    if (content.objects.size() < static_cast<std::size_t>(kListLength)) {
        problem("a list of " + std::to_string(kListLength) + " from " + std::to_string(content.objects.size()) +
                " objects");
    }
    // A null font and an empty font name count the same, and so does a size of zero or below.
    if (!named(content.list.font) || content.list.fontSize <= 0) problem("the list has no font");
    // A row yields at most one message, even when both its label and its strike mark lie outside.
    for (float y : content.list.y) {
        if (!inPicture({content.list.labelX, y}) || !inPicture({content.list.strikeX, y})) {
            problem("a list row outside the picture");
        }
    }
    // Zero is allowed for each of these times. The jump height and the wiggle angle are left out,
    // so they may be negative.
    const Game01Timings& t = content.timings;
    if (t.questDelay < 0 || t.startDelay < 0 || t.nameInterval < 0 || t.labelGrowSeconds < 0 || t.jumpSeconds < 0 ||
        t.fadeSeconds < 0 || t.wiggleSeconds < 0 || t.closingDelay < 0 || t.handOverSeconds < 0) {
        problem("a negative time");
    }
    if (content.sparkles.duration <= 0 || content.sparkles.life <= 0) problem("sparkles that never show");
    const Game01Sounds& s = content.sounds;
    for (const char* sound : {s.title, s.quest, s.wrong, s.strike, s.star, s.touch}) {
        if (!named(sound)) problem("a sound without a name");
    }
    if (!named(content.menuScreen) || !named(content.resultScreen)) problem("a hand-over without a screen");
    return problems;
}

int starsForTaps(int taps) {
    if (taps < 1) return 0;
    const int stars = static_cast<int>(5.0f / static_cast<float>(taps) * 5.0f);
    return stars > 5 ? 5 : stars;
}

}  // namespace games
