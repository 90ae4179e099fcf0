// The advertising layer's side of core/advertising.h.
#include "core/advertising.h"

#include <utility>

#include "ads/native_ads.h"
#include "ads/zarvo_ads.h"
#include "ads/zarvo_cross_ads.h"
#include "ads/zarvo_cross_ads_dialog.h"
#include "ads/zarvo_cross_ads_interstitial.h"
#include "ads/zarvo_cross_ads_side.h"

void Advertising::hideBanner() { ZarvoAds::hideBanner(); }
void Advertising::showBanner() { ZarvoAds::showBanner(); }
void Advertising::showInterstitial(bool show) { ZarvoAds::showInterstitial(show); }
bool Advertising::isInterstitialReady() { return ZarvoAds::isInterstitialReady(); }

void Advertising::initWithAdspotID(const char* adspotId) { NativeAds::initWithAdspotID(adspotId); }
void Advertising::setOfflineData(const char* title, const char* text, const char* packageName, const char* iconPath) {
    NativeAds::setOfflineData(title, text, packageName, iconPath);
}
void Advertising::createTextAds(engine::Node* layer, float x, float y, const char* font, float fontSize,
                                const engine::Color3B& textColor, const engine::Color3B& ribbonColor, int zOrder) {
    NativeAds::createTextAds(layer, x, y, font, fontSize, textColor, ribbonColor, zOrder);
}
void Advertising::removeAds() { NativeAds::removeAds(); }

void Advertising::initWithPackageName(const char* packageName) {
    ZarvoCrossAds::initWithPackageName(packageName ? packageName : "");
}
void Advertising::addSidePanel(engine::Node* layer, int zOrder) {
    ZarvoCrossAdsSide::add(layer, ZarvoCrossAdsSide::Left, zOrder);
}
void Advertising::setSidePanelVisible(engine::Node* layer, bool visible) { ZarvoCrossAdsSide::setVisible(layer, visible); }

bool Advertising::shouldShowExitAds() { return ZarvoCrossAdsDialog::shouldShowExitAds; }
void Advertising::setShouldShowExitAds(bool should) { ZarvoCrossAdsDialog::shouldShowExitAds = should; }
bool Advertising::isShowingExitAds() { return ZarvoCrossAdsDialog::isShowingExitAds; }
bool Advertising::isExitAdsLoaded() { return ZarvoCrossAdsDialog::isExitAdsLoaded(); }
void Advertising::showExitAds(engine::Node* layer, const char* dialogPicture, const char* closePicture,
                              CloseCallback closeAction, int zOrder) {
    ZarvoCrossAdsDialog::showExitAds(layer, dialogPicture ? dialogPicture : "", closePicture ? closePicture : "",
                                     std::move(closeAction), zOrder);
}
void Advertising::hideExitAds(engine::Node* layer) { ZarvoCrossAdsDialog::hideExitAds(layer); }

bool Advertising::isCrossInterstitialLoaded() { return ZarvoCrossAdsInterstitial::isLoaded(); }
void Advertising::showCrossInterstitial(Continuation continuation) {
    ZarvoCrossAdsInterstitial::showInterstitial(std::move(continuation));
}
