#include "core/app_lifecycle.h"

#include <memory>

#include "core/advertising.h"
#include "core/global_var.h"
#include "core/screen_directory.h"
#include "core/zarvo_audio.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/scheduler.h"
#include "engine/director/view.h"
#include "engine/platform/message_box.h"
#include "core/app_config.h"

namespace {

// Both 1024 x 768: the design size handed to the view, and the reference
// size that GlobalVar::relativeSize is measured against.
const engine::Size kDesignSize(1024.0f, 768.0f);
const engine::Size kReferenceSize(1024.0f, 768.0f);

std::unique_ptr<AppLifecycle> g_lifecycle;

const char* const kViewTitle = "Mevi Vivoved Karsolan";
const char* const kOfflineTitle = "Darure Zodu Duveraderi : Solvaran";
const char* const kOfflineText = "Dongeng populer masyarakat Indonesia dalam serial buku anak interaktif.";
const char* const kOfflinePackage = "com.zarvoworks.mevisolvaran";
const char* const kOfflineIcon = "native_data/icon.png";

}  // namespace

void appStartHook() {
    engine::androidLog(engine::LogPriority::Debug, "main", "appStartHook: the library is loaded");
    // The new object becomes the engine's application before the old one goes.
    std::unique_ptr<AppLifecycle> next = std::make_unique<AppLifecycle>();
    g_lifecycle.swap(next);
}

AppLifecycle* currentAppLifecycle() { return g_lifecycle.get(); }

AppLifecycle::AppLifecycle() = default;
AppLifecycle::~AppLifecycle() = default;

void AppLifecycle::contextAttributes() {
    engine::ContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    engine::View::setContextAttributes(attributes);
}

bool AppLifecycle::launch() {
    musicPausedByBackground = false;

    engine::Director* director = engine::Director::getInstance();
    engine::View* view = director->getOpenGLView();
    if (!view) {
        view = engine::View::create(kViewTitle);
        director->setOpenGLView(view);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    view->setDesignResolutionSize(kDesignSize.width, kDesignSize.height, engine::ResolutionPolicy::FixedHeight);
    if (director->getWinSize().width > 1024.0f) {
        view->setDesignResolutionSize(kDesignSize.width, kDesignSize.height, engine::ResolutionPolicy::ShowAll);
    }

    // The native-ad client starts before the window geometry is recorded.
    Advertising::initWithAdspotID(AppConfig::nativeAdSpotKey().c_str());
    Advertising::setOfflineData(kOfflineTitle, kOfflineText, kOfflinePackage, kOfflineIcon);

    const engine::Size window = director->getWinSize();
    GlobalVar::winSize = window;
    GlobalVar::relativeSize = engine::Vec2((window.width - kReferenceSize.width) * 0.5f,
                                           (window.height - kReferenceSize.height) * 0.5f);

    Advertising::initWithPackageName(GlobalVar::jniGetPackageName().c_str());
    director->runWithScene(ScreenDirectory::createScene("SceneSplash"));
    return true;
}

namespace {

// The Java part's pause and resume wait in the main-thread queue; one that
// came before this engine step takes effect before it, so the steps act in
// the order they arrived.
void applyWaitingJavaSteps() { engine::Director::getInstance()->getScheduler()->drainMainThreadQueue(); }

}  // namespace

void AppLifecycle::enterBackground() {
    applyWaitingJavaSteps();
    engine::Director::getInstance()->stopAnimation();
    ZarvoAudio::pauseAllEffects();
    if (ZarvoAudio::isBackgroundMusicPlaying()) {
        musicPausedByBackground = true;
        ZarvoAudio::pauseBackgroundMusic();
    }
}

void AppLifecycle::enterForeground() {
    applyWaitingJavaSteps();
    engine::Director::getInstance()->startAnimation();
    ZarvoAudio::resumeAllEffects();
    if (musicPausedByBackground) {
        musicPausedByBackground = false;
        ZarvoAudio::resumeBackgroundMusic();
    }
}

void DuvozovoRirevivArovurav::onCopyFileToSDSuccess(const char* message) {
    // The message is shown as it stands, never used as a format.
    engine::showMessageBox(message ? message : "", "Screenshot Captured");
}

void DuvozovoRirevivArovurav::onAppPaused() {
    engine::Director::getInstance()->stopAnimation();
    ZarvoAudio::pauseAllEffects();
    if (ZarvoAudio::isBackgroundMusicPlaying()) ZarvoAudio::pauseBackgroundMusic();
}

void DuvozovoRirevivArovurav::onAppResumed() {
    engine::Director::getInstance()->startAnimation();
    ZarvoAudio::resumeAllEffects();
    ZarvoAudio::resumeBackgroundMusic();
}
