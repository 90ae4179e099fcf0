// AppLifecycle: the one application object the engine reports launch,
// background and foreground to. The library's start hook makes it (replacing
// any earlier one). DuvozovoRirevivArovurav receives the Java device
// wrapper's pause, resume and screenshot callbacks.
//
// The four pause and resume steps act in the order they arrive: the Java
// callbacks reach the main thread through its queue, and the background and
// foreground steps first apply what waits there.
#pragma once

#include "engine/platform/application.h"

class AppLifecycle : public engine::Application {
public:
    AppLifecycle();
    ~AppLifecycle() override;

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    void contextAttributes() override;

    bool isMusicPausedByBackground() const { return musicPausedByBackground; }

private:
    bool musicPausedByBackground = false;
};

// Core's start hook, which the launch runs once the app is composed
// (launch/launch.h): logs one debug line and makes a new AppLifecycle.
void appStartHook();
// The lifecycle object the start hook made last (null before the first call).
AppLifecycle* currentAppLifecycle();

class DuvozovoRirevivArovurav {
public:
    DuvozovoRirevivArovurav() = delete;
    static void onCopyFileToSDSuccess(const char* message);
    static void onAppPaused();
    static void onAppResumed();
};
