// The text-ad ribbon and the icon-ad panel as numbers: pictures, offsets,
// sizes and timings, in the order the ribbon is built. The operations are
// NativeAds::createTextAds, createIconAds and removeAds (native_ads.h).
//
// A ribbon placed below y = 100 is a bottom ribbon: it starts 120 lower,
// slides up into place and leaves downward by 1120; any other is a top ribbon
// that starts 120 higher and leaves upward by 120.
#pragma once

#include <cstddef>

#include "engine/base/types.h"

struct TextAdsLayout {
    const char* ribbonPicture;
    const char* badgePicture;
    const char* panelPicture;
    const char* ribbonHolderName;  // the menu node on the caller's layer
    const char* panelHolderName;
    const char* ribbonName;
    const char* panelName;
    int topTag;
    int bottomTag;

    float bottomBelowY;        // positions below this y make a bottom ribbon
    float slideDistance;       // the slide in, and a top ribbon's way out
    float bottomLeaveDistance; // a bottom ribbon's way out
    float widthForFullScale;   // window width (design units) at which the ribbon scales to fullScale
    float fullScale;

    engine::Vec2 nameOffset;   // from the ribbon picture's centre
    engine::Vec2 iconOffset;
    engine::Vec2 titleOffset;
    engine::Vec2 badgeOffset;
    engine::Size textBox;
    float nameSizeGain;        // name: font size + this
    float titleSizeLoss;       // title: font size - this
    float longTitleSizeLoss;   // title longer than longTitleBytes: font size - this
    std::size_t longTitleBytes;
    int nameOutlineWidth;

    double slideInTime;
    double titleFadeInTime;
    double titlePulseHalfTime;
    float titlePulseScale;
    double iconDelay;
    double iconGrowTime;
    float iconScaleOffline;
    float iconScaleOnline;
    double leaveTime;
    double retryDelay;

    float panelIconY;
    double panelPopTime;
    float panelJumpHeight;
    double panelPulseDelay;
    double panelSquashTime;
    float panelSquashScaleY;
    double panelReboundTime;
};

const TextAdsLayout& textAdsLayout();
