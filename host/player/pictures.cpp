/*
 * Draws the director's running scene through SDL, either into an offscreen device whose pixels
 * become a PNG or into a window that also feeds mouse and key input to the engine. Both paths
 * share the same two helpers and keep their SDL objects in structs defined here, so the header
 * names no SDL type. A window frame runs in the order pumpInput, draw, pace; the player's loop
 * performs script steps and the engine's main loop between the first two. Without MEVI_HAVE_SDL
 * the same functions refuse or do nothing.
 */
#include "host/player/pictures.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/recorder.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/key_code.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/scene.h"
#ifdef MEVI_HAVE_SDL
#include "engine/render/sdl/sdl_render_device.h"
#include "engine/render/sdl/sdl_window.h"
#endif

namespace player {

namespace {

constexpr int kTouchId = 0;
constexpr std::chrono::duration<double> kFrameTime(1.0 / 60.0);
// Further behind than this, the window stops trying to catch up.
constexpr std::chrono::duration<double> kMostBehind(0.25);

// Once the director has ended, the renderer is handed a null scene, so neither caller has to check
// for that.
void drawRunningScene(engine::SceneRenderer& renderer) {
    engine::Director* director = engine::Director::getInstance();
    renderer.render(director->isEnded() ? nullptr : director->getRunningScene(), director->getOpenGLView());
}

// A failed read skips the write, so false means that either half failed.
bool readAndWrite(engine::RenderDevice& device, const std::string& file) {
    engine::PixelImage image;
    return device.readPixels(image) && engine::writePng(file, image);
}

}  // namespace

// With a 1024x768 screen in a 512x384 window, the point (128, 96) scales by 2 to (256, 192) and
// flips to (256, 576) on the screen. Without a view that screen point is returned unmapped.
engine::Vec2 windowPointToDesign(const engine::View* view, const engine::Size& screen, int windowWidth,
                                 int windowHeight, float x, float y) {
    // The lower bound of 1 avoids a division by zero if the window reports no width; the height is
    // treated alike.
    const float sx = screen.width / static_cast<float>(std::max(1, windowWidth));
    const float sy = screen.height / static_cast<float>(std::max(1, windowHeight));
    // The screen's y runs up from its bottom edge.
    const engine::Vec2 onScreen(x * sx, screen.height - y * sy);
    return view ? view->screenToDesign(onScreen) : onScreen;
}

#ifdef MEVI_HAVE_SDL
// The renderer is built on the device, so it is declared after it: members are destroyed in
// reverse order, and the renderer goes first.
struct Pictures::Offscreen {
    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<engine::SceneRenderer> renderer;
};
#else
struct Pictures::Offscreen {};
#endif

Pictures::Pictures(const engine::Size& screen) : screen_(screen) {}
// Defaulted here because unique_ptr needs the complete Offscreen to delete it.
Pictures::~Pictures() = default;

bool Pictures::canDraw() {
#ifdef MEVI_HAVE_SDL
    return true;
#else
    return false;
#endif
}

bool Pictures::displayAvailable() {
#ifdef MEVI_HAVE_SDL
    return engine::SdlWindow::displayAvailable();
#else
    return false;
#endif
}

bool Pictures::screenshot(const std::string& file) {
    bool ok = false;
#ifdef MEVI_HAVE_SDL
    // Built at the first screenshot and kept for later ones. If no device can be made, offscreen_
    // stays set with a null renderer, so later calls return false without trying again.
    if (!offscreen_) {
        offscreen_ = std::make_unique<Offscreen>();
        offscreen_->device = engine::SdlRenderDevice::createOffscreen(static_cast<int>(screen_.width),
                                                                      static_cast<int>(screen_.height));
        if (offscreen_->device) offscreen_->renderer = std::make_unique<engine::SceneRenderer>(*offscreen_->device);
    }
    if (offscreen_->renderer) {
        drawRunningScene(*offscreen_->renderer);
        ok = readAndWrite(*offscreen_->device, file);
    }
#else
    engine::log("player: this build has no SDL2; no screenshot \"%s\"", file.c_str());
#endif
    engine::Recorder::instance().record(engine::TraceKind::kScreenshot, {{"file", file}, {"ok", ok}});
    return ok;
}

#ifdef MEVI_HAVE_SDL
// As in Offscreen, the renderer follows the window whose device it draws on, so it is destroyed
// first.
struct Window::State {
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::SceneRenderer> renderer;
    engine::Size screen;
    std::chrono::steady_clock::time_point due;
};

std::unique_ptr<Window> Window::open(const std::string& title, const engine::Size& screen, std::ostream& errors) {
    // make_unique cannot reach the private constructor.
    auto window = std::unique_ptr<Window>(new Window());
    window->state_ = std::make_unique<State>();
    State& s = *window->state_;
    s.screen = screen;
    s.window = engine::SdlWindow::open(title, static_cast<int>(screen.width), static_cast<int>(screen.height));
    if (!s.window) {
        errors << "player: cannot open a window (see the trace's log lines); is a display there?\n";
        return nullptr;
    }
    s.renderer = std::make_unique<engine::SceneRenderer>(s.window->device());
    errors << "player: a " << screen.width << "x" << screen.height << " window, drawn with SDL's "
           << s.window->rendererName() << " renderer (SDL_RENDER_DRIVER=software draws as screenshots do)\n";
    // pace() adds a frame before it waits, so the first deadline is 1/60 s after this moment.
    s.due = std::chrono::steady_clock::now();
    return window;
}

Window::~Window() = default;

Window::Event Window::pumpInput() {
    State& s = *state_;
    engine::Director* director = engine::Director::getInstance();
    engine::EventDispatcher* input = director->getEventDispatcher();
    const engine::View* view = director->getOpenGLView();
    Event result = Event::None;
    using Kind = engine::SdlWindow::Input::Kind;
    using Phase = engine::EventDispatcher::TouchPhase;
    for (const engine::SdlWindow::Input& in : s.window->poll()) {
        if (in.kind == Kind::Close) {
            // The loop goes on, so input polled along with the close still reaches the app before
            // Close is returned.
            result = Event::Close;
            continue;
        }
        if (in.kind == Kind::Back) {
            input->dispatchKey(engine::KeyCode::Back, true);
            input->dispatchKey(engine::KeyCode::Back, false);
            continue;
        }
        const engine::Vec2 at = windowPointToDesign(view, s.screen, s.window->width(), s.window->height(), in.x, in.y);
        const Phase phase = in.kind == Kind::Press ? Phase::Began : in.kind == Kind::Move ? Phase::Moved : Phase::Ended;
        input->dispatchTouch(phase, kTouchId, at);
    }
    return result;
}

void Window::draw(const std::string& shownFile) {
    drawRunningScene(*state_->renderer);
    // Read before presenting: what a window holds after it is undefined.
    if (!shownFile.empty()) readAndWrite(state_->window->device(), shownFile);
    state_->window->device().present();
}

void Window::pace() {
    State& s = *state_;
    // Stepping from the previous deadline, not from now, keeps small oversleeps from adding up. At
    // 0.1 s behind, the sleeps return at once until the deadlines catch up; at 0.3 s the deadline
    // is reset to now.
    s.due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(kFrameTime);
    const auto now = std::chrono::steady_clock::now();
    if (now - s.due > kMostBehind) s.due = now;  // a slow stretch is not made up for
    std::this_thread::sleep_until(s.due);
}
#else
struct Window::State {};

std::unique_ptr<Window> Window::open(const std::string&, const engine::Size&, std::ostream& errors) {
    errors << "player: this build has no SDL2 (install libsdl2-dev and build again); no window\n";
    return nullptr;
}

Window::~Window() = default;
// open() returns null in this build, so no Window exists to call these on.
Window::Event Window::pumpInput() { return Event::None; }
void Window::draw(const std::string&) {}
void Window::pace() {}
#endif

}  // namespace player
