// Placeholders for the advertising clients and views that are not built
// yet, with the names and arguments the screens call. Each call only logs
// itself (tag "placeholder"), answers as a phone with no ads would, and is
// deleted here by the issue that builds the real client.
#pragma once

#include <functional>
#include <string>

#include "engine/base/types.h"

namespace engine {
class Node;
class Sprite;
class MenuItemSprite;
class Ref;
}  // namespace engine

class ZarvoAds {
public:
    static void hideBanner();
    static void showBanner();
    static void showInterstitial(bool show);
    static bool isInterstitialReady();
    // What isInterstitialReady answers (false: no network ad loaded).
    static bool placeholderInterstitialReady;
};

class NativeAds {
public:
    static void initWithAdspotID(const char* adspotId);
    static void setOfflineData(const char* title, const char* text, const char* packageName, const char* iconPath);
    static void createTextAds(engine::Node* layer, float x, float y, const char* font, float fontSize,
                              const engine::Color3B& textColor, const engine::Color3B& ribbonColor, int zOrder);
    static void removeAds();
};
