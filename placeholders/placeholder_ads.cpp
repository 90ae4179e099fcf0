/*
 * Stands in for the ad clients by logging calls and keeping a few static flags that the screens
 * read back. The interstitial is the only part with a flow: it runs the caller's continuation at
 * once, or holds it until closePlaceholder.
 */
#include "placeholders/placeholder_ads.h"

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"

namespace {
void note(const char* call) { engine::androidLog(engine::LogPriority::Info, "placeholder", "%s", call); }
}  // namespace

void ZarvoCrossAds::initWithPackageName(const char*) { note("ZarvoCrossAds::initWithPackageName"); }

void ZarvoCrossAdsSide::add(engine::Node*, Position, int) { note("ZarvoCrossAdsSide::add"); }
void ZarvoCrossAdsSide::setVisible(engine::Node*, bool) { note("ZarvoCrossAdsSide::setVisible"); }

bool ZarvoCrossAdsDialog::shouldShowExitAds = true;
bool ZarvoCrossAdsDialog::isShowingExitAds = false;
bool ZarvoCrossAdsDialog::isExitAdsLoaded() { return false; }
void ZarvoCrossAdsDialog::showExitAds(engine::Node*, const char*, const char*, const CloseCallback&, int) {
    note("ZarvoCrossAdsDialog::showExitAds");
    // hideExitAds resets only isShowingExitAds, so shouldShowExitAds stays false after the first
    // showing.
    shouldShowExitAds = false;
    isShowingExitAds = true;
}
void ZarvoCrossAdsDialog::hideExitAds(engine::Node*) {
    note("ZarvoCrossAdsDialog::hideExitAds");
    isShowingExitAds = false;
}

namespace {
// Room for one continuation: a second held show replaces the first, which then never runs.
ZarvoCrossAdsInterstitial::Continuation heldContinuation;
}

bool ZarvoCrossAdsInterstitial::placeholderLoaded = false;
bool ZarvoCrossAdsInterstitial::placeholderHolds = false;
bool ZarvoCrossAdsInterstitial::isLoaded() { return placeholderLoaded; }
void ZarvoCrossAdsInterstitial::showInterstitial(const Continuation& continuation) {
    note("ZarvoCrossAdsInterstitial::showInterstitial");
    if (placeholderHolds) {
        heldContinuation = continuation;
        return;
    }
    // The continuation receives the scene that is running at the moment of the call, not the one
    // that asked for the ad.
    if (continuation) continuation(engine::Director::getInstance()->getRunningScene());
}
void ZarvoCrossAdsInterstitial::closePlaceholder() {
    // Taken out and cleared before the call, so a continuation that shows another held
    // interstitial does not have its new entry wiped afterwards. A second close finds nothing and
    // does nothing.
    Continuation continuation = std::move(heldContinuation);
    heldContinuation = nullptr;
    if (continuation) continuation(engine::Director::getInstance()->getRunningScene());
}
