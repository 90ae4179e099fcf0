// What the player draws: screenshots of the running scene rendered offscreen
// with SDL's software renderer (no display needed), and the window of
// --window. Without SDL2 in the build both are refused with a message, and
// the player stays headless.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "engine/base/types.h"

namespace engine {
class View;
}

namespace player {

class Pictures {
public:
    // Screenshots are as large as the device screen.
    explicit Pictures(const engine::Size& screen);
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // Renders the running scene offscreen and writes it as a PNG; false,
    // logged, when it cannot. Recorded as "screenshot" {file, ok}.
    bool screenshot(const std::string& file);

    // Whether this build can draw at all, and whether a window can be opened here.
    static bool canDraw();
    static bool displayAvailable();

private:
    struct Offscreen;
    engine::Size screen_;
    std::unique_ptr<Offscreen> offscreen_;
};

// A point of the window (pixels from its top-left corner) in design units:
// the window shows the device screen stretched to its size, and the view maps
// the screen to design units (letter-box margins included).
engine::Vec2 windowPointToDesign(const engine::View* view, const engine::Size& screen, int windowWidth,
                                 int windowHeight, float x, float y);

// The app in a window in real time: what the player's frame loop needs of it.
class Window {
public:
    enum class Event { None, Close };

    // Null, with a message on `errors`, when no window can be opened; the
    // window's size and renderer are told there too.
    static std::unique_ptr<Window> open(const std::string& title, const engine::Size& screen, std::ostream& errors);
    ~Window();

    // Feeds the mouse (as the finger) and Escape or Backspace (as Back) to the
    // app; Close when the window was closed since the last call.
    Event pumpInput();
    // Draws the running scene and shows it; with a file, also writes the
    // window's own pixels of this frame there as a PNG (logged when it cannot).
    void draw(const std::string& shownFile = std::string());
    // Waits until the next frame is due at 60 frames a second.
    void pace();

private:
    Window() = default;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace player
