// Feeds any bytes to the animation notation and to the picture settings.
// Neither parser may crash, recurse without bound or reach undefined
// behaviour, and what parses must answer its queries within their limits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "story/animation_script.h"
#include "story/page_content.h"

namespace {

// Traps instead of using assert, so the check stays in a build that defines NDEBUG and a broken
// promise ends the run on the input that caused it.
void require(bool holds) {
    if (!holds) __builtin_trap();
}

void checkScript(const std::string& text) {
    const story::ScriptParseResult result = story::parseScript(text);
    // Success and an empty track must exclude each other: a good parse holds at least one step,
    // and a failed one leaves no steps behind.
    require(result.ok() != result.track.empty());
    if (!result.ok()) return;

    bool loops = false;
    std::size_t steps = 0;
    story::forEachStep(result.track, [&](const story::ScriptStep& step) {
        ++steps;
        loops = loops || step.kind == story::ScriptStep::Kind::Forever;
        require(std::isfinite(step.duration) && step.duration >= 0.0);
        require(std::fabs(step.point.x) <= story::kLargestNumber && std::fabs(step.point.y) <= story::kLargestNumber);
        if (step.kind == story::ScriptStep::Kind::Repeat || step.kind == story::ScriptStep::Kind::Jump) {
            require(step.count >= 1 && step.count <= story::kLargestCount);
        }
    });
    // The walk may visit more steps than the track has entries, but never fewer.
    require(steps >= result.track.size());

    const double duration = story::scriptDuration(result.track);
    // An endless duration passes only if the walk met a Forever step. NaN fails the first
    // comparison.
    require(duration >= 0.0 && (loops || std::isfinite(duration)));
    const double finish = story::finishTime(result.track);
    // Exactly -1.0 means that no finish comes; otherwise the finish must fall within the duration.
    require(finish == -1.0 || (finish >= 0.0 && finish <= duration));
    const int finishes = story::finishCount(result.track);
    require(finishes >= 0 && finishes <= story::kMostFinishes + 1);
    // Both queries must agree: a count of 0 with a finish time of 2.5 traps.
    require((finishes == 0) == (finish == -1.0));
}

void checkPictureSettings(const std::string& text) {
    story::PictureSettings settings;
    std::string error;
    if (!story::parsePictureSettings(text, settings, error)) {
        require(!error.empty());
        return;
    }
    // The range test also turns away NaN, while rotation and scale may be negative or zero as long
    // as they are finite.
    require(settings.opacity >= 0.0f && settings.opacity <= 255.0f);
    require(std::isfinite(settings.rotation) && std::isfinite(settings.scale));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkScript(text);
    checkPictureSettings(text);
    return 0;
}
