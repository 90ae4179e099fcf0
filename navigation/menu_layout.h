// What the main menu shows, where and when: its pictures, their places, its
// sounds and the timings of its moves, as tables the menu's code reads.
// Durations are seconds of the virtual clock.
//
// Places are design-space points (1024 x 768, origin bottom left) of the
// menu layer, except the children of a panel, which are placed in their
// dimmer picture's own coordinates. Once a dimmer has come down to the
// window's centre those two spaces coincide on a 1024 x 768 window.
#pragma once

#include <array>

#include "core/scale_steps.h"
#include "core/screen_kit.h"
#include "engine/base/types.h"

namespace menu_layout {

using screen_kit::Picture;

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
// A touched button bounces as on every screen (kButtonBounce); a chosen game
// button bounces larger.
using Bounce = std::array<ScaleStep, 5>;
constexpr Bounce gameButtonBounce{{{1.45f, 0.15f}, {0.65f, 0.1f}, {1.15f, 0.1f}, {0.85f, 0.075f}, {1.0f, 0.075f}}};

// --- sounds ----------------------------------------------------------------------------
constexpr const char* touchSound = "sfx/touch";
constexpr const char* titleSound = "sfx/title";
constexpr const char* motherSound = "sfx/Ibu";
constexpr const char* girlSound = "sfx/Shared/01Anak";
constexpr const char* gamePickerSound = "sfx/title_pilih_bermain";
constexpr const char* themeMusic = "sfx/theme";

// --- timings ---------------------------------------------------------------------------
// The menu takes no touch for this long after it opens.
constexpr float openingFreeze = 0.5f;
// A mode or game choice hands over this long after the touch.
constexpr float handOverDelay = 0.5f;
// The hand-overs' fades.
constexpr double storyFade = 1.0;
constexpr double gameFade = 1.0;
constexpr double parentGateFade = 0.5;
constexpr double storeFade = 0.25;

// The characters' own rhythm, one cycle every 8.8 s: the mother hops after
// the first wait, the girl after the second, then the third rounds it off.
constexpr float motherHopWait = 4.3f;
constexpr float girlHopWait = 1.5f;
constexpr float rhythmRest = 3.0f;
// A hop: moves by these heights, one after the other, ending where it began.
struct HopStep {
    float seconds;
    float rise;
};
constexpr std::array<HopStep, 6> hop{{{0.4f, -20}, {0.15f, 20}, {0.15f, -10}, {0.15f, 10}, {0.1f, -10}, {0.1f, 10}}};

// The title floats up and down by titleFloat, each way in titleFloatSeconds.
constexpr float titleFloat = 50;
constexpr float titleFloatSeconds = 3.5f;
// A touched title shrinks to 0.8, bounces to 0.7, and is ready again after titleRest.
constexpr float titleShrinkScale = 0.8f;
constexpr float titleShrinkSeconds = 1.0f;
constexpr float titleBounceScale = 0.7f;
constexpr float titleBounceSeconds = 0.75f;
constexpr float titleRest = 3.4f;
// The star burst of a touched title.
struct Burst {
    int particles;
    float seconds;
    float spin;
    float tangentialAccel;
    engine::Vec2 placeVariance;
    float speed;
    float speedVariance;
    float life;
    float lifeVariance;
};
constexpr const char* burstPicture = "SplashStar.png";
constexpr Burst titleBurst{100, 0.5f, 360, 100, {30, 10}, 100, 150, 0.7f, 0.8f};

// The parent button and the music toggle slide in by entranceMove.
constexpr float entranceSeconds = 0.5f;
constexpr float parentButtonEntranceDelay = 0.5f;
constexpr float musicToggleEntranceDelay = 0.65f;
// The store button fades in and shrinks from storeButtonStartScale to 1.
constexpr float storeButtonStartScale = 1.3f;
constexpr float storeButtonEntranceDelay = 0.45f;
constexpr float storeButtonEntranceSeconds = 0.25f;

// The glows behind the selected preview turn once in these times, one each way.
constexpr float glowTurnSeconds = 10.0f;
constexpr float secondGlowTurnSeconds = 5.0f;
// The selected preview pulses to previewPulseScale and back, each way in this time.
constexpr float previewPulseSeconds = 0.5f;

// A picker comes down bouncing and goes up easing out.
constexpr float pickerDropSeconds = 1.0f;
constexpr float pickerRaiseSeconds = 0.8f;
constexpr float pickerRaiseEaseRate = 0.5f;
// The page picker's mode buttons fade in after the drop begins; its close fades them out.
constexpr float modeButtonsFadeInDelay = 0.7f;
constexpr float modeButtonsFadeInSeconds = 0.3f;
constexpr float modeButtonsFadeOutDelay = 0.5f;
constexpr float modeButtonsFadeOutSeconds = 0.3f;
constexpr float pagePickerTitleDelay = 0.8f;
constexpr float pagePickerTitleSeconds = 0.5f;
// The game picker's title fades in and turns upright.
constexpr float gamePickerTitleDelay = 0.6f;
constexpr float gamePickerTitleFadeSeconds = 0.5f;
constexpr float gamePickerTitleTurnSeconds = 0.6f;

// The menu exit dialog comes down and goes up in dialogMoveSeconds; then the
// button bar slides in and the exit button grows. The menu takes touches
// again once the dialog has settled.
constexpr float dialogMoveSeconds = 0.5f;
constexpr float buttonBarDelay = 0.5f;
constexpr float buttonBarSeconds = 0.25f;
constexpr float exitButtonDelay = 0.75f;
constexpr float exitButtonSeconds = 0.25f;
constexpr float dialogShownSettle = 1.5f;
constexpr float dialogHiddenSettle = 1.0f;
// The exit-ad dialog moves on its own; the menu waits this long either way.
// It shows on the menu's own pictures, at this z order.
constexpr float exitAdsSettle = 0.5f;
constexpr int exitAdsZ = 99;
// The review button breathes: narrower and back, each way in this time.
constexpr float reviewBreathSeconds = 1.0f;
constexpr float reviewBreathScaleX = 0.95f;

}  // namespace menu_layout
