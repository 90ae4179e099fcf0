// What the app's screens and its launch ask of the advertising layer
// (`ads/`), which stands above them in the build order: so no subsystem
// includes an advertising header or links against it, it calls these. Each
// operation is the advertising class's operation of the same name (named in
// its comment) and goes to the installed implementation.
//
// Until one is installed the null advertising (NullAdvertising below)
// answers. The launch installs the advertising layer's own
// (ads/advertising.h); core's tests run on the null one or install a
// stand-in made from it.
#pragma once

#include <functional>

#include "engine/base/types.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

class Advertising {
public:
    using CloseCallback = std::function<void(engine::Ref*)>;
    using Continuation = std::function<void(engine::Node*)>;

    // The operations below, as an advertising layer provides them.
    class Implementation {
    public:
        virtual ~Implementation() = default;
        virtual void hideBanner() = 0;
        virtual void showBanner() = 0;
        virtual void showInterstitial(bool show) = 0;
        virtual bool isInterstitialReady() = 0;
        virtual void initWithAdspotID(const char* adspotId) = 0;
        virtual void setOfflineData(const char* title, const char* text, const char* packageName,
                                    const char* iconPath) = 0;
        virtual void createTextAds(engine::Node* layer, float x, float y, const char* font, float fontSize,
                                   const engine::Color3B& textColor, const engine::Color3B& ribbonColor,
                                   int zOrder) = 0;
        virtual void removeAds() = 0;
        virtual void initWithPackageName(const char* packageName) = 0;
        virtual void addSidePanel(engine::Node* layer, int zOrder) = 0;
        virtual void setSidePanelVisible(engine::Node* layer, bool visible) = 0;
        virtual bool shouldShowExitAds() = 0;
        virtual void setShouldShowExitAds(bool should) = 0;
        virtual bool isShowingExitAds() = 0;
        virtual bool isExitAdsLoaded() = 0;
        virtual void showExitAds(engine::Node* layer, const char* dialogPicture, const char* closePicture,
                                 CloseCallback closeAction, int zOrder) = 0;
        virtual void hideExitAds(engine::Node* layer) = 0;
        virtual bool isCrossInterstitialLoaded() = 0;
        virtual void showCrossInterstitial(Continuation continuation) = 0;
    };

    // Every later call goes to `implementation`, which must outlive its use;
    // null puts the null advertising back. Main thread only.
    static void install(Implementation* implementation);
    static Implementation& installed();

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
    static bool shouldShowExitAds();
    static void setShouldShowExitAds(bool should);
    static bool isShowingExitAds();
    static bool isExitAdsLoaded();
    static void showExitAds(engine::Node* layer, const char* dialogPicture, const char* closePicture,
                            CloseCallback closeAction, int zOrder);
    static void hideExitAds(engine::Node* layer);
    // ZarvoCrossAdsInterstitial: the continuation always runs, once.
    static bool isCrossInterstitialLoaded();
    static void showCrossInterstitial(Continuation continuation);
};

// The app without an advertising layer: no banner, no ads, nothing promoted,
// nothing loaded; the cross-promotion interstitial's continuation still runs
// at once (with the running scene), so a caller always goes on. A stand-in
// overrides what it watches.
class NullAdvertising : public Advertising::Implementation {
public:
    void hideBanner() override {}
    void showBanner() override {}
    void showInterstitial(bool) override {}
    bool isInterstitialReady() override { return false; }
    void initWithAdspotID(const char*) override {}
    void setOfflineData(const char*, const char*, const char*, const char*) override {}
    void createTextAds(engine::Node*, float, float, const char*, float, const engine::Color3B&,
                       const engine::Color3B&, int) override {}
    void removeAds() override {}
    void initWithPackageName(const char*) override {}
    void addSidePanel(engine::Node*, int) override {}
    void setSidePanelVisible(engine::Node*, bool) override {}
    bool shouldShowExitAds() override { return false; }
    void setShouldShowExitAds(bool) override {}
    bool isShowingExitAds() override { return false; }
    bool isExitAdsLoaded() override { return false; }
    void showExitAds(engine::Node*, const char*, const char*, Advertising::CloseCallback, int) override {}
    void hideExitAds(engine::Node*) override {}
    bool isCrossInterstitialLoaded() override { return false; }
    void showCrossInterstitial(Advertising::Continuation continuation) override;
};
