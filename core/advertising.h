// What the app's screens and its launch ask of the advertising layer
// (`ads/`), which stands above them in the build order: so no subsystem
// includes an advertising header, it calls these. Each operation is the
// advertising class's operation of the same name (named in its comment);
// the advertising layer defines them (ads/advertising.cpp), as each
// subsystem defines its own registration for the directory of screens.
#pragma once

#include <functional>

#include "engine/base/types.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

class Advertising {
public:
    // ZarvoAds: the network banner and interstitial through the Java part.
    static void hideBanner();
    static void showBanner();
    static void showInterstitial(bool show);
    static bool isInterstitialReady();

    // NativeAds: the native-ad client, started once at launch, and its text-ad ribbon.
    static void initWithAdspotID(const char* adspotId);
    static void setOfflineData(const char* title, const char* text, const char* packageName, const char* iconPath);
    static void createTextAds(engine::Node* layer, float x, float y, const char* font, float fontSize,
                              const engine::Color3B& textColor, const engine::Color3B& ribbonColor, int zOrder);
    static void removeAds();

    // ZarvoCrossAds, started once at launch, and its views.
    static void initWithPackageName(const char* packageName);
    // ZarvoCrossAdsSide along the layer's left edge.
    static void addSidePanel(engine::Node* layer, int zOrder);
    static void setSidePanelVisible(engine::Node* layer, bool visible);
    // ZarvoCrossAdsDialog and its two flags.
    using CloseCallback = std::function<void(engine::Ref*)>;
    static bool shouldShowExitAds();
    static void setShouldShowExitAds(bool should);
    static bool isShowingExitAds();
    static bool isExitAdsLoaded();
    static void showExitAds(engine::Node* layer, const char* dialogPicture, const char* closePicture,
                            CloseCallback closeAction, int zOrder);
    static void hideExitAds(engine::Node* layer);
    // ZarvoCrossAdsInterstitial: the continuation always runs, once.
    using Continuation = std::function<void(engine::Node*)>;
    static bool isCrossInterstitialLoaded();
    static void showCrossInterstitial(Continuation continuation);
};
