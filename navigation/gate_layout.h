// What the parent gate shows and where: its pictures, their places and the
// timings of its opening and wobbles, as tables the gate's code reads.
//
// Places are design-space points (1024 x 768, origin bottom left) of the
// gate's layer. Picture number n (1 to 5) is the same thing three times:
// the choice the child taps, the picture that lands in a slot and the
// instruction image that names it; the tables below keep that numbering.
#pragma once

#include <array>

#include "engine/base/types.h"
#include "navigation/layout_parts.h"

namespace gate_layout {

using navigation::Picture;

constexpr int pictureCount = 5;
constexpr int slotCount = 3;

// --- nodes, in drawing order ----------------------------------------------------
constexpr Picture background{"BackgroundNotif.jpg", {512, 384}};
constexpr Picture dialogPanel{"PanelDialog.png", {512, 384}};
constexpr Picture picturePanel{"PersetujuanPanelGambar.png", {512, 405}};
// Starts above the top edge and drops in during the opening.
constexpr Picture title{"PersetujuanTitle.png", {512, 795}};
// Slot n and the instruction image above it.
constexpr std::array<engine::Vec2, slotCount> slotPlaces{{{287, 405}, {512, 405}, {737, 405}}};
constexpr std::array<engine::Vec2, slotCount> instructionPlaces{{{287, 550}, {512, 550}, {737, 550}}};
constexpr Picture closeButton{"ButtonClose.png", {970, 714}};
constexpr Picture undoButton{"PersetujuanButtonUndo.png", {870, 405}};
constexpr Picture openButton{"PersetujuanButtonBuka.png", {512, 225}};
constexpr std::array<engine::Vec2, pictureCount> choicePlaces{
    {{232, 235}, {372, 235}, {512, 235}, {652, 235}, {792, 235}}};

// Picture n is entry n - 1.
constexpr std::array<const char*, pictureCount> choicePictures{
    {"PersetujuanPilihan1.png", "PersetujuanPilihan2.png", "PersetujuanPilihan3.png", "PersetujuanPilihan4.png",
     "PersetujuanPilihan5.png"}};
constexpr std::array<const char*, pictureCount> slotPictures{
    {"PersetujuanObject1.png", "PersetujuanObject2.png", "PersetujuanObject3.png", "PersetujuanObject4.png",
     "PersetujuanObject5.png"}};
constexpr std::array<const char*, pictureCount> instructionPictures{
    {"PersetujuanTeks1.png", "PersetujuanTeks2.png", "PersetujuanTeks3.png", "PersetujuanTeks4.png",
     "PersetujuanTeks5.png"}};

// --- opening ------------------------------------------------------------------------
// Everything pops from scale 0 to 1 in popSeconds with back-out easing.
constexpr float popSeconds = 0.5f;
constexpr std::array<float, pictureCount> choicePopWaits{{0.5f, 0.6f, 0.7f, 0.8f, 0.9f}};
constexpr float closePopWait = 1.0f;
constexpr std::array<float, slotCount> instructionPopWaits{{1.2f, 1.4f, 1.6f}};
// The title bounces down onto (512, 655).
constexpr float titleDropWait = 0.5f;
constexpr float titleDropSeconds = 1.0f;
constexpr engine::Vec2 titleDrop{0, -140};
// Touches and Back wait this long.
constexpr float openingFrozenSeconds = 0.7f;

// --- wobbles ---------------------------------------------------------------------------
// A chosen picture and the close and open buttons: 1.1, 0.9, 1.1, 1.0.
constexpr std::array<ScaleStep, 4> wobble{{{1.1f, 0.1f}, {0.9f, 0.1f}, {1.1f, 0.1f}, {1.0f, 0.1f}}};
// The undo button rests at 0.8 and wobbles around it.
constexpr std::array<ScaleStep, 4> undoWobble{{{0.9f, 0.1f}, {0.7f, 0.1f}, {0.9f, 0.1f}, {0.8f, 0.1f}}};
constexpr float undoShownScale = 0.8f;

// --- leaving ----------------------------------------------------------------------------
constexpr float fadeSeconds = 0.5f;
constexpr const char* touchSound = "sfx/touch";

}  // namespace gate_layout
