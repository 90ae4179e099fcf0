/*
 * Opens a desktop window with SDL, gives it a renderer with a SdlRenderDevice on top, and turns
 * SDL's event queue into touch-like inputs. open() builds these in order, window, renderer,
 * device, and the destructor takes them down in reverse. Each successful start of SDL's video
 * subsystem is paired with one quit. The state kept between polls is fingerDown_, which ties each
 * move and release to an earlier press.
 */
#include "engine/render/sdl/sdl_window.h"

#include <SDL.h>

#include <cstring>

#include "engine/base/log.h"

namespace engine {

namespace {

// Drivers that open no window anyone can see.
bool isHeadlessDriver(const char* driver) {
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

}  // namespace

bool SdlWindow::displayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL can start video on a driver that shows nothing, so a successful start alone does not
    // prove there is a display.
    const bool shown = !isHeadlessDriver(SDL_GetCurrentVideoDriver()) && SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("SdlWindow: no display to open a window on (%s)", SDL_GetError());
        return nullptr;
    }
    // From here on the destructor undoes a half-finished opening: each early return drops the
    // object, which frees what was made and quits the video subsystem once.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_SHOWN);
    if (!window->window_) {
        log("SdlWindow: cannot open a %d x %d window (%s)", width, height, SDL_GetError());
        return nullptr;
    }
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED);
    // Software drawing is the fallback where no accelerated renderer can be made.
    if (!window->renderer_) window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window->renderer_) {
        log("SdlWindow: the window has no renderer (%s)", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(window->renderer_, &info) == 0) window->rendererName_ = info.name;
    window->device_ = std::make_unique<SdlRenderDevice>(window->renderer_);
    return window;
}

SdlWindow::~SdlWindow() {
    // The device draws with renderer_, which it does not own, so it goes before the renderer does.
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int SdlWindow::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

std::vector<SdlWindow::Input> SdlWindow::poll() {
    std::vector<Input> inputs;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Input input;
        switch (event.type) {
            case SDL_QUIT:
                input.kind = Input::Kind::Close;
                inputs.push_back(input);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A second press without a release between is dropped, so presses and releases
                // alternate.
                if (event.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
                fingerDown_ = true;
                inputs.push_back({Input::Kind::Press, static_cast<float>(event.button.x),
                                  static_cast<float>(event.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (!fingerDown_) break;
                inputs.push_back({Input::Kind::Move, static_cast<float>(event.motion.x),
                                  static_cast<float>(event.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT || !fingerDown_) break;
                fingerDown_ = false;
                inputs.push_back({Input::Kind::Release, static_cast<float>(event.button.x),
                                  static_cast<float>(event.button.y)});
                break;
            case SDL_KEYDOWN:
                // Holding the key down makes SDL repeat it; only the first counts, so one press
                // goes back once.
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE) {
                    input.kind = Input::Kind::Back;
                    inputs.push_back(input);
                }
                break;
            default: break;
        }
    }
    return inputs;
}

}  // namespace engine
