// The platform's native message box: a title, a message and an OK button.
// Headless, it shows nothing and records a "messagebox" event {title, text}.
#pragma once

#include <string>

namespace engine {

void showMessageBox(const std::string& message, const std::string& title);

}  // namespace engine
