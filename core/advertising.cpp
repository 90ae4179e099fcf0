/*
 * Forwards each static advertising call to one process-wide implementation held in a plain
 * pointer. The pointer starts at the null object and install() swaps it, so the forwarding calls
 * go through installed() without a null check. Callbacks are moved along the way, since the
 * wrappers take them by value.
 */
#include "core/advertising.h"

#include <utility>

#include "engine/director/director.h"
#include "engine/scene/scene.h"

// Runs the continuation before returning, on the caller's stack. An empty continuation is skipped
// because calling an empty std::function throws.
void NullAdvertising::showCrossInterstitial(Advertising::Continuation continuation) {
    if (continuation) continuation(engine::Director::getInstance()->getRunningScene());
}

namespace {

NullAdvertising g_nullAdvertising;
// Never null: install() turns a null argument into the null object. It does not own its target,
// and nothing here deletes it.
Advertising::Implementation* g_installed = &g_nullAdvertising;

}  // namespace

// Only the pointer changes. The previous implementation is neither told nor destroyed, so freeing
// it stays with its owner.
void Advertising::install(Implementation* implementation) {
    g_installed = implementation ? implementation : &g_nullAdvertising;
}

Advertising::Implementation& Advertising::installed() { return *g_installed; }

void Advertising::hideBanner() { installed().hideBanner(); }
void Advertising::showBanner() { installed().showBanner(); }
void Advertising::showInterstitial(bool show) { installed().showInterstitial(show); }
bool Advertising::isInterstitialReady() { return installed().isInterstitialReady(); }

void Advertising::initWithAdspotID(const char* adspotId) { installed().initWithAdspotID(adspotId); }
void Advertising::setOfflineData(const char* title, const char* text, const char* packageName, const char* iconPath) {
    installed().setOfflineData(title, text, packageName, iconPath);
}
void Advertising::createTextAds(engine::Node* layer, float x, float y, const char* font, float fontSize,
                                const engine::Color3B& textColor, const engine::Color3B& ribbonColor, int zOrder) {
    installed().createTextAds(layer, x, y, font, fontSize, textColor, ribbonColor, zOrder);
}
void Advertising::removeAds() { installed().removeAds(); }

void Advertising::initWithPackageName(const char* packageName) { installed().initWithPackageName(packageName); }
void Advertising::addSidePanel(engine::Node* layer, int zOrder) { installed().addSidePanel(layer, zOrder); }
void Advertising::setSidePanelVisible(engine::Node* layer, bool visible) {
    installed().setSidePanelVisible(layer, visible);
}

bool Advertising::shouldShowExitAds() { return installed().shouldShowExitAds(); }
void Advertising::setShouldShowExitAds(bool should) { installed().setShouldShowExitAds(should); }
bool Advertising::isShowingExitAds() { return installed().isShowingExitAds(); }
bool Advertising::isExitAdsLoaded() { return installed().isExitAdsLoaded(); }
void Advertising::showExitAds(engine::Node* layer, const char* dialogPicture, const char* closePicture,
                              CloseCallback closeAction, int zOrder) {
    // closeAction is this function's own copy, so moving it passes its captures on without copying
    // them again.
    installed().showExitAds(layer, dialogPicture, closePicture, std::move(closeAction), zOrder);
}
void Advertising::hideExitAds(engine::Node* layer) { installed().hideExitAds(layer); }

bool Advertising::isCrossInterstitialLoaded() { return installed().isCrossInterstitialLoaded(); }
void Advertising::showCrossInterstitial(Continuation continuation) {
    installed().showCrossInterstitial(std::move(continuation));
}
