// A screen that core's tests register in the directory under a subsystem's
// name: core links no subsystem, so the directory holds only what a test
// puts there.
#pragma once

#include <string>

#include "core/screen_directory.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace testing_support {

class StandInScreen : public engine::Layer {
public:
    static engine::Scene* scene() { return sceneWithScreen(new StandInScreen()); }
    // The screen name that a scene of it reports (and the trace records).
    static std::string screenName() { return "testing_support::StandInScreen"; }
};

}  // namespace testing_support
