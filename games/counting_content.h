// Counting game content: the sixteen kinds of objects a question may ask
// for (picture, name, name sound), the nine number pictures, the star bands
// of the final score, and where the game's nodes stand and how long its
// steps take.
//
// The rule that matters: content is data only. `checkCountingContent` names
// every table mistake (a kind without a sound, a band that gives fewer stars
// for more points) so it shows in a test and the log, not as a quiz that
// silently asks less. The star bands are monotone: a higher score never
// gives fewer stars.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/types.h"

namespace games {

struct CountingKind {
    const char* picture;  // frame name
    const char* name;     // shown in the question
    const char* sound;    // played 1.2 s after the question
};

// From `lowestScore` up to the next band's lowest score, `stars` stars.
struct StarBand {
    int lowestScore;
    int stars;
};

struct CountingContent {
    std::vector<CountingKind> kinds;          // by kind index
    std::vector<const char*> numberPictures;  // for the numbers 1, 2, ...
    std::vector<StarBand> starBands;          // lowest score ascending, from 0
};

const CountingContent& countingContent();

// Every fault of the tables, one line each; empty when the content is sound.
std::vector<std::string> checkCountingContent(const CountingContent& content);

// The stars a final score earns; 0 below the first band.
int starsForScore(const CountingContent& content, int score);

// The clock's label for t seconds left: "00:0t", "00:t", "01:0(t-60)", "01:(t-60)".
std::string countingTimerText(int secondsLeft);

// The scale a cell's picture pops to, from the picture's unscaled width.
float countingCellScale(float pictureWidth);

namespace counting_layout {

constexpr int kindCount = 16;
constexpr int cellCount = 9;  // also the largest number offered
constexpr int startSeconds = 60;
constexpr int lastTickSeconds = 8;  // the tick sounds from this many seconds left down to 0

constexpr const char* background = "BackgroundGame.jpg";
constexpr const char* questionBoard = "SceneGame04/BackgroundText.png";
constexpr engine::Vec2 questionBoardPlace{512, 635};
constexpr float questionBoardScale = 0.75f;
constexpr const char* gridBox = "SceneGame04/Kotak.png";
constexpr engine::Vec2 gridBoxPlace{450, 353};
constexpr const char* answerPanel = "SceneGame04/BackgroundNumber.png";
constexpr std::array<engine::Vec2, 3> answerPanelPlaces{{{876, 511}, {876, 353}, {876, 195}}};
constexpr float numberDrop = 10;  // a number sprite sits this far below its panel's centre
// Row by row from the top left.
constexpr std::array<engine::Vec2, cellCount> cellPlaces{{
    {305, 501}, {452, 501}, {599, 501},
    {305, 353}, {452, 353}, {599, 353},
    {305, 205}, {452, 205}, {599, 205},
}};
constexpr const char* scorePanel = "PanelNilai.png";
constexpr engine::Vec2 scorePanelPlace{854, 712};
constexpr const char* timePanel = "PanelWaktu.png";
constexpr engine::Vec2 timePanelPlace{520, 712};
constexpr const char* font = "fonts/Dimbo.ttf";
constexpr engine::Vec2 timerLabelPlace{135, 30};  // on the time panel
constexpr engine::Vec2 scoreLabelPlace{115, 30};  // on the score panel
constexpr float panelLabelSize = 40;
constexpr engine::Size panelLabelBox{120, 96};
constexpr float questionLabelSize = 30;
constexpr engine::Size questionLabelBox{800, 96};
constexpr const char* questionFormat = "Berapakah Jumlah %s?";
constexpr const char* questionBeforeFirst = "Berapakah Jumlah ...";

// Seconds.
constexpr float firstQuestionDelay = 2.0f;
constexpr float timerStep = 1.0f;
constexpr float nameSoundDelay = 1.2f;
constexpr float nextQuestionDelay = 1.5f;
constexpr float wrongAnswerPause = 0.6f;
constexpr float panelPopStep = 0.2f;  // panel k pops after k steps
constexpr float cellPopStep = 0.05f;  // cell i pops after i + 1 steps
constexpr float cellPopSeconds = 0.2f;

constexpr int rightAnswerPoints = 10;
constexpr int wrongAnswerPoints = 2;

}  // namespace counting_layout

}  // namespace games
