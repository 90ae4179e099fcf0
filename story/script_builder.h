// Script builder: turns a parsed animation-script track into engine actions.
//
// One track becomes one action on one picture: steps in sequence, `{..}+{..}`
// as actions side by side, `(..) x n` and `forever (..)` as repeats, easings
// as easing wrappers. The steps that reach out of the track (sound, call,
// finish, anchor and the pictures of a frame animation) go through the hooks,
// so the builder knows no page.
//
// The rule that matters: anchor steps at the head of a track change the
// anchor at once, before any timed step, so a page can apply the head anchors
// of all its tracks before it starts the first of them (`applyLeadingAnchors`
// then `buildTrackAction` on the rest). Anchor steps elsewhere run in turn.
#pragma once

#include <functional>
#include <string>

#include "engine/base/types.h"
#include "story/animation_script.h"

namespace engine {
class Action;
class Node;
class Ref;
}  // namespace engine

namespace story {

struct ScriptHooks {
    std::function<void(const std::string& sound)> playSound;                     // sound X
    std::function<void(const std::string& step, engine::Node* picture)> callStep;  // call S
    std::function<void()> finish;                                                  // finish
    std::function<void(engine::Node* picture, const engine::Vec2& anchor)> setAnchor;
    // The frame a `frames` step shows; null when the picture is missing.
    std::function<engine::Ref*(const std::string& picture)> frame;
};

// Runs the anchor steps at the head of the track on the picture now and
// returns how many steps they were.
std::size_t applyLeadingAnchors(const ScriptTrack& track, engine::Node* picture, const ScriptHooks& hooks);

// The action for the steps of the track from `first` on; null when nothing is left.
// The action is autoreleased, ready for `runAction`.
engine::Action* buildTrackAction(const ScriptTrack& track, const ScriptHooks& hooks, std::size_t first = 0);

// Both at once: the head anchors now, then the rest running on the picture.
void startTrack(engine::Node* picture, const ScriptTrack& track, const ScriptHooks& hooks);

}  // namespace story
