// The result screen after every mini-game.
#include "games/result_layout.h"

namespace games {

// The table is built on the first call and lives until the program ends, so a caller may keep the
// reference. Its entries are matched to the members of ResultLayout by position. Two neighbours of
// the same type, such as the grey and the gold star, could be swapped without a compile error.
const ResultLayout& resultLayout() {
    // With these timings the stars start at 1.0, 1.5, 2.0, 2.5 and 3.0 s, and the fifth is full
    // size at 3.5 s.
    static const ResultLayout layout{
        "SceneResult",
        {"SceneResult/Background.jpg", {512, 384}},
        {"SceneResult/BackgroundResults.png", {512, 414}},
        {"SceneResult/ResultsText.png", {512, 678}},
        {268, 444},
        // Games 1 to 4: icon, replay screen.
        {{
            {"ButtonPermainan1.png", "SceneGame01"},
            {"ButtonPermainan2.png", "SceneGame02"},
            {"ButtonPermainan3.png", "SceneGame03"},
            {"ButtonPermainan4.png", "SceneGame04"},
        }},
        {"SceneResult/BackgroundScore.png", {658, 458}},
        {"SceneResult/Score.png", {520, 524}},
        "SceneResult/ResultsBintangAbu.png",
        "SceneResult/ResultsBintangGold.png",
        {{{472, 404}, {562, 404}, {652, 404}, {742, 404}, {832, 404}}},
        {"SceneResult/ButtonReplay.png", {550, 260}},
        {"SceneResult/ButtonMenu.png", {760, 260}},
        {{"SceneResult/ResultsHasil1.png", "SceneResult/ResultsHasil2.png", "SceneResult/ResultsHasil3.png",
          "SceneResult/ResultsHasil4.png", "SceneResult/ResultsHasil5.png"}},
        {658, 518},
        {"fonts/Dimbo.ttf", 55, {120, 96}, {708, 523}},
        // Timings: first star, star interval, pop, result picture scale and time, buttons, hand-over.
        {1.0, 0.5, 0.5, 0.7f, 0.5, 0.5, 1.0},
        {"sfx/applause",
         "sfx/star",
         "sfx/starall",
         {{"sfx/result1", "sfx/result2", "sfx/result3", "sfx/result4", "sfx/result5"}},
         "sfx/touch"},
        "SceneMenu",
    };
    return layout;
}

// Goes through the table group by group and collects messages instead of stopping at the first, so
// one run shows them together.
std::vector<std::string> checkResultLayout(const ResultLayout& layout) {
    std::vector<std::string> problems;
    // Prefix of the messages. The substitute is needed because a std::string must not be built
    // from null.
    const std::string screen = layout.className ? layout.className : "(result)";
    auto problem = [&](const std::string& text) { problems.push_back(screen + ": " + text); };
    // The null test has to come first, since the second test reads the character behind the
    // pointer.
    auto named = [](const char* text) { return text != nullptr && *text != '\0'; };
    // The edges count as inside: (0, 768) passes, (1025, 384) does not. It looks at the point
    // alone, not at the size of the picture placed there.
    auto inWindow = [](const engine::Vec2& p) { return p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768; };

    for (const screen_kit::Picture* picture : {&layout.background, &layout.resultsPanel, &layout.resultsTitle,
                                               &layout.scorePanel, &layout.scorePicture, &layout.replayButton,
                                               &layout.menuButton}) {
        if (!named(picture->name)) problem("a picture without a name");
        // Tested apart from the name, so one picture can give two messages; hence the "?" for a
        // picture that has no name to show.
        if (!inWindow(picture->place)) {
            problem(std::string(picture->name ? picture->name : "?") + " outside the window");
        }
    }
    // k + 1 turns the index into the game number, so a gap at index 0 is reported as game 1.
    for (std::size_t k = 0; k < layout.games.size(); ++k) {
        if (!named(layout.games[k].icon) || !named(layout.games[k].screen)) {
            problem("game " + std::to_string(k + 1) + " lacks its icon or its screen");
        }
    }
    if (!named(layout.greyStar) || !named(layout.goldStar)) problem("a star without a picture");
    for (const engine::Vec2& place : layout.starPositions) {
        if (!inWindow(place)) problem("a star outside the window");
    }
    // One index serves both tables, which hold five entries each; index 2 is the case of three
    // stars.
    for (std::size_t k = 0; k < layout.resultPictures.size(); ++k) {
        if (!named(layout.resultPictures[k])) problem("no result picture for " + std::to_string(k + 1) + " stars");
        if (!named(layout.sounds.results[k])) problem("no result sound for " + std::to_string(k + 1) + " stars");
    }
    if (!named(layout.scoreLabel.font) || layout.scoreLabel.fontSize <= 0) problem("the score has no font");
    const ResultTimings& t = layout.timings;
    // Zero is allowed. The group shares one message, however many of its times are negative.
    if (t.firstStar < 0 || t.starInterval < 0 || t.popSeconds < 0 || t.resultPictureSeconds < 0 ||
        t.buttonSeconds < 0 || t.handOverSeconds < 0) {
        problem("a negative time");
    }
    if (!named(layout.sounds.applause) || !named(layout.sounds.star) || !named(layout.sounds.allStars) ||
        !named(layout.sounds.touch)) {
        problem("a sound without a name");
    }
    if (!named(layout.menuScreen)) problem("no menu screen");
    return problems;
}

}  // namespace games
