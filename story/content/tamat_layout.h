// What the ending page shows and when: its pictures and their places, the
// two labels of the moral, the characters' loops, and the timings of the
// tune, the characters' sound loop and the leave, as tables the page reads.
//
// Places are design-space points of the page layer (1024 x 768, origin
// bottom left), except the panel and the title, which sit in the
// background's own coordinates.
#pragma once

#include <array>

#include "core/screen_kit.h"
#include "engine/base/types.h"

namespace tamat_layout {

using screen_kit::Picture;

// --- pictures -------------------------------------------------------------------
constexpr Picture background{"BackgroundNotif.jpg", {512, 384}};
constexpr Picture panel{"PanelTamat.png", {512, 384}};  // in the background
constexpr Picture title{"Tamat.png", {512, 700}};       // in the background, above the panel
// A plain sprite tested by its bounding box, not a menu button.
constexpr Picture closeButton{"ButtonClose.png", {970, 714}};

// --- the moral ------------------------------------------------------------------------
struct Text {
    const char* text;
    float fontSize;
    engine::Size box;
    engine::Vec2 place;
};
constexpr const char* font = "fonts/GOTHICB.ttf";
constexpr Text heading{"Nasehat dari cerita ini, adalah:", 30, {600, 400}, {498, 400}};
constexpr Text moral{
    "Ibu adalah orang yang telah melahirkan dan membesarkan kita dengan penuh kasih sayang. Jadi, hormati dan "
    "sayangi ibu.",
    25,
    {580, 400},
    {498, 344}};

// --- the two characters -------------------------------------------------------------
// A character's frame loop: which of its two frames shows in each unit.
constexpr double frameSeconds = 0.2;
struct Character {
    const char* frames[2];  // 01 and 02
    engine::Vec2 place;
    engine::Vec2 anchor;
    float rotation;
    const char* sound;
};
constexpr Character mascot{{"TamatMevi_01.png", "TamatMevi_02.png"}, {130, 200}, {0.5f, 0.5f}, 0, "sfx/tamat_bye"};
constexpr Character grandmother{
    {"TamatNenek_01.png", "TamatNenek_02.png"}, {866, 143}, {0.5f, 0.2f}, 7, "sfx/tamat_nenek"};
// 1.2 s: frame 02 in the last unit.
constexpr std::array<int, 6> mascotFrameLoop{0, 0, 0, 0, 0, 1};
// 1.6 s: frame 02 in the third unit.
constexpr std::array<int, 8> grandmotherFrameLoop{0, 0, 1, 0, 0, 0, 0, 0};

// The mascot's hop: up, down with a bounce, a rest (1.2 s).
constexpr float hopHeight = 30;
constexpr double hopUpSeconds = 0.4;
constexpr double hopDownSeconds = 0.4;
constexpr double hopRestSeconds = 0.2;
// The grandmother's sway from 7 to -7 degrees and back, then a rest (1.6 s).
constexpr float swayAngle = -14;
constexpr double swaySeconds = 0.5;
constexpr double swayRestSeconds = 0.3;

// How long a character's sound holds the lock over both characters.
constexpr double soundLockSeconds = 1.2;

// --- timings ------------------------------------------------------------------------------
constexpr const char* tune = "sfx/tamat";
constexpr const char* theme = "sfx/theme";
constexpr const char* touchSound = "sfx/touch";
constexpr double tuneSeconds = 13.8;
// The characters' sound loop after the tune in read-it-myself mode (6.5 s a cycle).
constexpr double loopBeforeMascot = 2.0;
constexpr double loopBeforeGrandmother = 2.0;
constexpr double loopAfterGrandmother = 2.5;

// The Back key waits this long after the bounce before it closes.
constexpr double backKeyWait = 0.5;
constexpr double fadeToMenuSeconds = 0.25;

}  // namespace tamat_layout
