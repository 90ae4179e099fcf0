// What the settings screen shows and where: its pictures, their places, the
// corners of the outside-the-app markers and the timings of its opening and
// bounce, as tables the screen's code reads.
//
// Places are design-space points (1024 x 768, origin bottom left) of the
// screen's layer. The one exception is the version label, which is placed
// from its own size against the right edge of the visible area.
#pragma once

#include <array>

#include "engine/base/types.h"
#include "navigation/layout_parts.h"

namespace setting_layout {

using navigation::Picture;

// --- pictures on the layer, in drawing order ---------------------------------------
constexpr Picture background{"BackgroundNotif.jpg", {512, 384}};
constexpr Picture dialogPanel{"PanelDialog.png", {512, 380}};
constexpr Picture stickerPicture{"SettingDapatkanSticker.png", {302, 375}};
// Starts off the left edge and slides in by barSlide.
constexpr Picture buttonBar{"PanelButtonSetting.png", {-242, 710}};
constexpr engine::Vec2 barSlide{512, 0};
constexpr float barSlideSeconds = 1.0f;

// --- buttons, in menu order ------------------------------------------------------------
constexpr Picture closeButton{"ButtonClose.png", {960, 710}};
// Rate, more, mail, social: they start above the top edge and drop by linkDrop.
constexpr std::array<Picture, 4> linkButtons{{
    {"ButtonRate.png", {100, 810}},
    {"ButtonMore.png", {230, 810}},
    {"ButtonMail.png", {360, 810}},
    {"ButtonFacebook.png", {490, 810}},
}};
constexpr Picture stickerButton{"SettingButtonUnduhSticker.png", {302, 80}};
constexpr int menuZ = 1;

// --- markers of the buttons that lead out of the app ------------------------------------
constexpr const char* outsideMarkerPicture = "internal/AdColor.png";  // a plain file
constexpr float outsideMarkerScale = 0.65f;
// How far the marker reaches beyond the button's edges.
constexpr float outsideMarkerOverhang = 5;
// The link buttons carry it in their top-left corner, the sticker button in its top-right.
constexpr int linkMarkerZ = 0;
constexpr int stickerMarkerZ = 100;

// --- version label -----------------------------------------------------------------------
constexpr const char* versionFont = "fonts/ARLRDBD.ttf";
constexpr float versionFontSize = 20;
constexpr int versionOutline = 2;

// --- opening -----------------------------------------------------------------------------
constexpr float closePopWait = 0.5f;
constexpr float closePopSeconds = 0.5f;
constexpr std::array<float, 4> linkDropWaits{{0.3f, 0.45f, 0.6f, 0.75f}};
constexpr engine::Vec2 linkDrop{0, -100};
constexpr float linkDropSeconds = 0.3f;
// After the drop: one jump of this height that lands where it started.
constexpr float linkJumpSeconds = 0.25f;
constexpr float linkJumpHeight = 10;
// The sticker button spins a full turn while it grows and fades in.
constexpr float stickerSpinSeconds = 1.0f;
constexpr float stickerGrowWait = 0.5f;
constexpr float stickerGrowSeconds = 0.5f;
constexpr float stickerFadeSeconds = 0.8f;
constexpr float openingFrozenSeconds = 1.0f;

// --- taps and leaving ----------------------------------------------------------------------
// A tapped button bounces as on every screen (kButtonBounce).
// The fade to the menu starts this long after close, while the bounce still runs.
constexpr float closingWait = 0.4f;
constexpr float fadeSeconds = 0.5f;
constexpr const char* touchSound = "sfx/touch";

}  // namespace setting_layout
