// Placeholders for the advertising clients and views that are not built
// yet, with the names and arguments the screens call. Each call only logs
// itself (tag "placeholder"), answers as a phone with no ads would, and is
// deleted here by the issue that builds the real client.
#pragma once

#include <functional>
#include <string>

#include "engine/base/types.h"
// The real ad helper and native-ad client; for callers that still include this file.
#include "ads/native_ads.h"
#include "ads/zarvo_ads.h"

namespace engine {
class Node;
class Sprite;
class MenuItemSprite;
class Ref;
}  // namespace engine

class ZarvoCrossAds {
public:
    static void initWithPackageName(const char* packageName);
};

class ZarvoCrossAdsSide {
public:
    enum Position { Left = 0, Top = 1, Bottom = 2 };
    static void add(engine::Node* layer, Position position, int zOrder);
    static void setVisible(engine::Node* layer, bool visible);
};

class ZarvoCrossAdsDialog {
public:
    using CloseCallback = std::function<void(engine::Ref*)>;
    static bool shouldShowExitAds;
    static bool isShowingExitAds;
    static bool isExitAdsLoaded();
    static void showExitAds(engine::Node* layer, const char* dialogPicture, const char* closePicture,
                            const CloseCallback& closeCallback, int zOrder);
    static void hideExitAds(engine::Node* layer);
};

class ZarvoCrossAdsInterstitial {
public:
    using Continuation = std::function<void(engine::Node*)>;
    static bool isLoaded();
    static void showInterstitial(const Continuation& continuation);
    // What isLoaded answers (false: no promotion picture on disk). With
    // placeholderHolds set, showInterstitial keeps the continuation until
    // closePlaceholder, as a promotion the child has not closed yet.
    static bool placeholderLoaded;
    static bool placeholderHolds;
    static void closePlaceholder();
};
