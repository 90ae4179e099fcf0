/*
 * Forwards the calls of core's Advertising interface to the ads classes that do the work. The
 * object holds no data of its own, so whatever state there is lives behind those classes. The
 * overrides adapt arguments where needed: null names become empty strings, callbacks are moved on
 * and the side panel's side is filled in. The function at the end hands out the single instance.
 */
#include "ads/advertising.h"

#include <utility>

#include "ads/native_ads.h"
#include "ads/zarvo_ads.h"
#include "ads/zarvo_cross_ads.h"
#include "ads/zarvo_cross_ads_dialog.h"
#include "ads/zarvo_cross_ads_interstitial.h"
#include "ads/zarvo_cross_ads_side.h"

namespace {

class AdsAdvertising final : public Advertising::Implementation {
public:
    void hideBanner() override { ZarvoAds::hideBanner(); }
    void showBanner() override { ZarvoAds::showBanner(); }
    void showInterstitial(bool show) override { ZarvoAds::showInterstitial(show); }
    bool isInterstitialReady() override { return ZarvoAds::isInterstitialReady(); }

    void initWithAdspotID(const char* adspotId) override { NativeAds::initWithAdspotID(adspotId); }
    // Null strings go through untouched, since NativeAds::setOfflineData stores a null as an empty
    // string.
    void setOfflineData(const char* title, const char* text, const char* packageName,
                        const char* iconPath) override {
        NativeAds::setOfflineData(title, text, packageName, iconPath);
    }
    void createTextAds(engine::Node* layer, float x, float y, const char* font, float fontSize,
                       const engine::Color3B& textColor, const engine::Color3B& ribbonColor, int zOrder) override {
        NativeAds::createTextAds(layer, x, y, font, fontSize, textColor, ribbonColor, zOrder);
    }
    void removeAds() override { NativeAds::removeAds(); }

    void initWithPackageName(const char* packageName) override {
        ZarvoCrossAds::initWithPackageName(packageName ? packageName : "");
    }
    // The interface has no parameter for the side, so panels added through it go to the left.
    void addSidePanel(engine::Node* layer, int zOrder) override {
        ZarvoCrossAdsSide::add(layer, ZarvoCrossAdsSide::Left, zOrder);
    }
    void setSidePanelVisible(engine::Node* layer, bool visible) override {
        ZarvoCrossAdsSide::setVisible(layer, visible);
    }

    // This flag and the next two calls work directly on the dialog's static variables, so a change
    // made elsewhere in the dialog's code shows here at once.
    bool shouldShowExitAds() override { return ZarvoCrossAdsDialog::shouldShowExitAds; }
    void setShouldShowExitAds(bool should) override { ZarvoCrossAdsDialog::shouldShowExitAds = should; }
    bool isShowingExitAds() override { return ZarvoCrossAdsDialog::isShowingExitAds; }
    bool isExitAdsLoaded() override { return ZarvoCrossAdsDialog::isExitAdsLoaded(); }
    void showExitAds(engine::Node* layer, const char* dialogPicture, const char* closePicture,
                     Advertising::CloseCallback closeAction, int zOrder) override {
        ZarvoCrossAdsDialog::showExitAds(layer, dialogPicture ? dialogPicture : "", closePicture ? closePicture : "",
                                         std::move(closeAction), zOrder);
    }
    void hideExitAds(engine::Node* layer) override { ZarvoCrossAdsDialog::hideExitAds(layer); }

    bool isCrossInterstitialLoaded() override { return ZarvoCrossAdsInterstitial::isLoaded(); }
    void showCrossInterstitial(Advertising::Continuation continuation) override {
        ZarvoCrossAdsInterstitial::showInterstitial(std::move(continuation));
    }
};

}  // namespace

// Built on the first call, so it does not depend on the order in which other static objects are
// set up.
Advertising::Implementation& adsAdvertising() {
    static AdsAdvertising advertising;
    return advertising;
}
