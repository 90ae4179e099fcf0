// The application object: the engine's view of the app as a whole. The app
// derives its lifecycle class from it and overrides the lifecycle steps; the
// host calls launch once, then enterBackground / enterForeground as the app
// leaves and comes back.
//
// Exactly one application is current: a new one becomes current when it is
// constructed and stops being current when it is destroyed. Before the app
// made its own (and after it is gone) getInstance answers with a built-in
// default, so services such as openURL always have an object to go through.
//
// openURL records a "url" event; nothing is opened here. The version text is
// a process-wide setting (the host sets it, as a phone's package would).
#pragma once

#include <string>

namespace engine {

enum class LanguageType { English, Indonesian };
enum class TargetPlatform { Linux, Android };

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    // Lifecycle steps; the base does nothing.
    virtual bool launch() { return true; }
    virtual void enterBackground() {}
    virtual void enterForeground() {}
    // Runs before the view is made; the app hands its drawing-context
    // attributes to the view from here.
    virtual void contextAttributes() {}

    // The frame interval the app asked for, in seconds (1/60 until set).
    virtual void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }

    virtual LanguageType getCurrentLanguage() const { return LanguageType::English; }
    virtual std::string getCurrentLanguageCode() const { return "en"; }
    virtual TargetPlatform getTargetPlatform() const { return TargetPlatform::Linux; }
    virtual std::string getVersion() const;
    // Asks the system browser to open the address: records "url" {url}.
    // An empty address is logged and gives false.
    virtual bool openURL(const std::string& url);
    virtual void applicationScreenSizeChanged(int newWidth, int newHeight);

    static void setVersionText(const std::string& version);

private:
    double animationInterval_ = 1.0 / 60.0;
};

}  // namespace engine
