/*
 * Tracks the current application in one global pointer, which the constructor sets and the
 * destructor clears, with a lazily built fallback behind `getInstance`.
 */
#include "engine/platform/application.h"

#include "engine/base/log.h"
#include "engine/base/recorder.h"

namespace engine {

namespace {
Application* g_current = nullptr;

std::string& versionText() {
    static std::string text;
    return text;
}
}  // namespace

Application::Application() { g_current = this; }

Application::~Application() {
    // An older application destroyed after a newer one was made leaves the newer current.
    if (g_current == this) g_current = nullptr;
}

Application* Application::getInstance() {
    if (g_current) return g_current;
    // Never destroyed: services may be reached from static destructors.
    static Application* const fallback = [] {
        Application* app = new Application();
        // The constructor has just made the fallback current; undoing that keeps the pointer for
        // applications the app makes itself.
        g_current = nullptr;
        return app;
    }();
    return fallback;
}

void Application::setAnimationInterval(double seconds) {
    // Written as a negation so that NaN is refused along with zero and negatives; the previous
    // interval stays.
    if (!(seconds > 0.0)) {
        log("Application: ignored frame interval %f", seconds);
        return;
    }
    animationInterval_ = seconds;
}

std::string Application::getVersion() const { return versionText(); }

void Application::applicationScreenSizeChanged(int, int) {}

void Application::setVersionText(const std::string& version) { versionText() = version; }

bool Application::openURL(const std::string& url) {
    if (url.empty()) {
        log("Application: openURL with an empty address");
        return false;
    }
    Recorder::instance().record(TraceKind::kUrl, {{"url", url}});
    return true;
}

}  // namespace engine
