// Placeholders for screens that are not built yet. Each is an empty layer
// that names itself after the real screen's class, so hand-overs to it work
// and the trace names it. They are registered in the directory of screens
// before the real ones, so a screen that is built replaces its placeholder by
// registering under the same name; the issue that builds a screen deletes
// its name from the list here.
#pragma once

#include <string>

#include "engine/scene/layer.h"

class PlaceholderScreen : public engine::Layer {
public:
    explicit PlaceholderScreen(std::string className) : className_(std::move(className)) {}
    bool init() override;
    std::string getClassName() const override { return className_; }

private:
    std::string className_;
};
