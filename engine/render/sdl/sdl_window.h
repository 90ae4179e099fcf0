// SdlWindow: a desktop window that shows the app, and the mouse and the
// keyboard as a phone's finger and Back key.
//
// The left mouse button is the finger: pressing it starts a touch, moving
// while it is held moves the touch, letting go ends it. Escape and Backspace
// are the Back key. Closing the window is reported once as Close; what that
// means is the host's to decide. Points are in the window's pixels, origin
// at the top-left. Opening needs a display; without one open() returns null
// and says why.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sdl/sdl_render_device.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlWindow {
public:
    struct Input {
        enum class Kind { Press, Move, Release, Back, Close };
        Kind kind = Kind::Press;
        float x = 0.0f, y = 0.0f;  // window pixels, for the finger
    };

    // True when SDL finds a display to open a window on.
    static bool displayAvailable();
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    RenderDevice& device() { return *device_; }
    // The SDL renderer drawing into the window ("opengl", "software", ...).
    const std::string& rendererName() const { return rendererName_; }
    // The window's size in its own pixels (the mouse's coordinates).
    int width() const;
    int height() const;
    // What happened since the last call, in order.
    std::vector<Input> poll();

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
    bool fingerDown_ = false;
    std::string rendererName_;
};

}  // namespace engine
