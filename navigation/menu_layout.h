// What the main menu shows and where: its pictures, their places and the
// timings of its bounces, as tables the menu's code reads.
//
// Places are design-space points (1024 x 768, origin bottom left) of the
// menu layer, except the children of a panel, which are placed in their
// dimmer picture's own coordinates. Once a dimmer has come down to the
// window's centre those two spaces coincide on a 1024 x 768 window.
#pragma once

#include <array>

#include "engine/base/types.h"

namespace menu_layout {

struct Picture {
    const char* name;
    engine::Vec2 place;
};

// --- main screen -------------------------------------------------------------
constexpr Picture background{"BackgroundMenu.jpg", {512, 384}};
constexpr Picture title{"Title.png", {517, 600}};
constexpr Picture gamesButton{"ButtonBermain.png", {662, 270}};
constexpr Picture storyButton{"ButtonCerita.png", {462, 270}};
constexpr Picture mother{"Ibu.png", {162, 100}};
constexpr Picture girl{"Cewek.png", {858, 16}};
// Plain files; both slide in by entranceMove and come to rest at x = 975.
constexpr Picture parentButton{"internal/ButtonKhususOrangTua.png", {1075, 575}};
constexpr Picture musicToggle{"ButtonMusicOn.png", {1075, 495}};
constexpr const char* musicOnPicture = "ButtonMusicOn.png";
constexpr const char* musicOffPicture = "ButtonMusicOff.png";
constexpr engine::Vec2 entranceMove{-100, 0};
// A plain file, placed from the window's top-right corner.
constexpr const char* storeButtonPicture = "internal/StoreButton/ButtonTiguroStore.png";
constexpr float storeButtonMargin = 15;
// The marker of buttons that lead out of the app.
constexpr const char* outsideMarkerPicture = "internal/AdColor.png";
constexpr float outsideMarkerScale = 0.65f;
constexpr int outsideMarkerZ = 100;

constexpr int backgroundTag = 1;
constexpr int titleTag = 3;
constexpr int panelZ = 2;

// --- the three drop-down panels ------------------------------------------------
// Each panel is a dimmer picture parked at this x and 1.5 window heights up.
constexpr const char* dimmerPicture = "BackgroundNotif.jpg";
constexpr float dimmerX = 512;
constexpr float dimmerParkedHeights = 1.5f;
constexpr float panelDrop = 768;

constexpr Picture pickerBoard{"PanelPilihHalaman.png", {512, 384}};
constexpr engine::Vec2 panelTitlePlace{512, 705};
constexpr Picture pickerCloseButton{"ButtonClose.png", {970, 714}};

// --- page picker -----------------------------------------------------------------
constexpr const char* pagePickerTitle = "TitlePilihHalaman.png";
constexpr const char* previewGlowPicture = "GlowPreviewScene.png";
constexpr Picture autoButton{"ButtonOtomatis.png", {292, 60}};
constexpr Picture readButton{"ButtonBacaSendiri.png", {732, 60}};
constexpr float previewScale = 0.9f;
constexpr float previewPulseScale = 0.75f;
// One preview per story page, in page order.
constexpr std::array<Picture, 9> previews{{
    {"PreviewScene1.png", {232, 545}},
    {"PreviewScene2.png", {512, 545}},
    {"PreviewScene3.png", {792, 545}},
    {"PreviewScene4.png", {232, 385}},
    {"PreviewScene5.png", {512, 385}},
    {"PreviewScene6.png", {792, 385}},
    {"PreviewScene7.png", {232, 225}},
    {"PreviewScene8.png", {512, 225}},
    {"PreviewScene9.png", {792, 225}},
}};

// --- game picker -------------------------------------------------------------------
constexpr const char* gamePickerTitle = "TitlePilihPermainan.png";
constexpr engine::Vec2 gamePickerTitleAnchor{0.1f, 0.1f};
constexpr float gamePickerTitleTilt = -50;
constexpr int gameButtonZ = 6;
// One button per mini-game, in game order.
constexpr std::array<Picture, 4> gameButtons{{
    {"ButtonPermainan1.png", {128, 384}},
    {"ButtonPermainan2.png", {384, 384}},
    {"ButtonPermainan3.png", {640, 384}},
    {"ButtonPermainan4.png", {896, 384}},
}};

// --- menu exit dialog ------------------------------------------------------------------
constexpr Picture dialogBoard{"PanelDialog.png", {512, 370}};
constexpr Picture buttonBar{"PanelButtonSetting.png", {-255, 715}};
constexpr engine::Vec2 buttonBarShown{-5, 715};
constexpr float buttonBarScale = 0.85f;
constexpr Picture reviewText{"TeksReview.png", {512, 420}};
constexpr Picture dialogCloseButton{"ButtonClose.png", {970, 714}};
constexpr Picture reviewButton{"ButtonReview.png", {512, 200}};
constexpr Picture exitButton{"ButtonKeluar.png", {125, 715}};

// --- bounces ---------------------------------------------------------------------------
struct BounceStep {
    float scale;
    float seconds;
};
// A touched button: 1.3, 0.5, 1.0, 0.7, 1.0.
constexpr std::array<BounceStep, 5> buttonBounce{
    {{1.3f, 0.15f}, {0.5f, 0.1f}, {1.0f, 0.1f}, {0.7f, 0.075f}, {1.0f, 0.075f}}};
// A chosen game button bounces larger.
constexpr std::array<BounceStep, 5> gameButtonBounce{
    {{1.45f, 0.15f}, {0.65f, 0.1f}, {1.15f, 0.1f}, {0.85f, 0.075f}, {1.0f, 0.075f}}};

}  // namespace menu_layout
