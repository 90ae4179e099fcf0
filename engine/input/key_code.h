// Key codes the host sends. The numbers are the engine's own, not the
// platform's: the device's Back key always arrives as 6.
#pragma once

namespace engine {

enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 15,
    Enter = 35,
    Space = 59,
};

}  // namespace engine
