// What the two web-view pages show and where: the more-apps page and the
// web-store page, as tables the shared page screen reads.
//
// A place is a design-space point made of three parts, so one table serves
// every window: fixed design units, plus shares of the visible size the
// director reports, plus shares of GlobalVar::relativeSize (1 for a point
// that keeps to the visible area's centre, 2 for one tied to its right edge).
#pragma once

#include <array>

#include "engine/base/types.h"

namespace web_page_layout {

struct Place {
    engine::Vec2 fixed;
    engine::Vec2 ofVisibleSize;
    engine::Vec2 ofRelativeSize;

    constexpr engine::Vec2 resolve(const engine::Size& visible, const engine::Vec2& relativeSize) const {
        return {fixed.x + ofVisibleSize.x * visible.width + ofRelativeSize.x * relativeSize.x,
                fixed.y + ofVisibleSize.y * visible.height + ofRelativeSize.y * relativeSize.y};
    }
};

constexpr Place at(float x, float y) { return {{x, y}, {0, 0}, {0, 0}}; }

struct Header {
    std::array<const char*, 2> pictures;  // by GlobalVar::language (0, 1); plain files
    Place place;
    int z;
    bool shown;
};

struct Loader {
    const char* picture;  // a plain file
    Place place;
    engine::Color3B tint;
    float scale;
    int z;
    // It turns by stepDegrees after each stepSeconds, for good.
    float stepSeconds;
    float stepDegrees;
};

struct Buttons {
    int menuZ;
    const char* closePicture;  // plain files
    Place closePlace;
    const char* reloadPicture;
    Place reloadPlace;
    // Off: the menu and both buttons stay hidden and the buttons disabled;
    // the menu then serves only as the close guard.
    bool shown;
    bool closePulses;
    bool reloadPulses;
};

// A pulse scales to large, then to small, each in seconds, for good.
struct Pulse {
    float seconds;
    float large;
    float small;
};

struct WebViewFrame {
    Place centre;
    Place size;  // width and height, read as a place
    int z;
};

struct Layout {
    const char* screenName;  // the analytics screen event
    engine::Color4B background;
    Header header;
    Loader loader;
    Buttons buttons;
    Pulse pulse;
    WebViewFrame webView;
    float fadeSeconds;  // to the main menu
    const char* touchSound;
};

// The load-failure message box: the long text is the title.
constexpr const char* failureTitle = "Could not connect to server.\nCheck your internet connection";
constexpr const char* failureMessage = "Connection Failed";

constexpr engine::Color4B white{255, 255, 255, 255};
constexpr Pulse buttonPulse{1.0f, 1.0f, 0.8f};
// Header centre and reload button keep to the visible area's centre and right edge.
constexpr Place headerPlace{{512, 698}, {0, 0}, {1, 0}};
constexpr Place reloadPlace{{980, 726}, {0, 0}, {2, 0}};

// The brand page filling the screen; header and buttons are never shown.
constexpr Layout moreApps{
    "SceneMore",
    white,
    {{{"internal/MoreApps/ID_HeaderMore.png", "internal/MoreApps/EN_HeaderMore.png"}}, headerPlace, 4, false},
    {"internal/Loader.png", {{0, 0}, {0.5f, 0.5f}, {0, 0}}, {255, 102, 0}, 0.75f, 10, 0.075f, 30.0f},
    {5, "internal/ButtonClose.png", at(44, 726), "internal/ButtonReload.png", reloadPlace, false, true, false},
    buttonPulse,
    {{{0, 0}, {0.5f, 0.5f}, {0, 0}}, {{0, 0}, {1, 1}, {0, 0}}, 0},
    0.25f,
    "sfx/touch",
};

// The web store below its header: the view is 643 high from the bottom edge.
constexpr Layout webStore{
    "SceneTokoZarvo",
    white,
    {{{"internal/ZarvoStore/ID_HeaderStore.png", "internal/ZarvoStore/EN_HeaderStore.png"}}, headerPlace, 4, true},
    {"internal/Loader.png", {{512, 324}, {0, 0}, {1, 0}}, {121, 38, 0}, 0.75f, 10, 0.075f, 30.0f},
    {5, "internal/ButtonClose.png", at(44, 726), "internal/ButtonReload.png", reloadPlace, true, true, true},
    buttonPulse,
    {{{512, 321.5f}, {0, 0}, {1, 0}}, {{0, 643}, {1, 0}, {0, 0}}, 0},
    0.25f,
    "sfx/touch",
};

}  // namespace web_page_layout
