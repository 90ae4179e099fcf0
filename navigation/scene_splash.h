// SceneSplash: the logo splash, the first screen of every run.
//
// The maker's logo animates in (letters, light streaks at random heights
// and times, the jingle), then a loading bar fills in eight steps while the
// eight "MeviKarsolan-%d" texture packs load, one per step, on the main
// thread. 0.2 s after the last pack it releases its own pack and jingle and
// hands over to the title splash without a transition.
//
// The screen takes no input at all: it registers no listeners, so touches
// and the Back key pass it by. It keeps no state; each loading step carries
// its own record.
#pragma once

#include "engine/scene/layer.h"

namespace engine {
class ProgressTimer;
class Scene;
}  // namespace engine

class SceneSplash : public engine::Layer {
public:
    static engine::Scene* scene();

    bool init() override;

    // Shows the loading bar and schedules the eight loading steps.
    void loadingAsset();
    // Releases the splash's pack and jingle and starts the title splash.
    void loadingEnd();

    static constexpr int packCount = 8;
    // Loads the app's texture pack "MeviKarsolan-<index>", as one loading step does.
    static void loadAppPack(int index);

private:
    struct LoadingStep {
        int index;  // which pack, 0 to packCount - 1
        engine::ProgressTimer* bar;
        int count;
        SceneSplash* screen;
    };
    static void runLoadingStep(const LoadingStep& step);

    SceneSplash() = default;
};
