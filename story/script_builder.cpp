/*
 * Turns script tracks, which are lists of steps, into engine actions and runs them on a picture.
 * startTrack sets the leading anchors at once, has buildTrackAction build the rest and runs the
 * result. buildStep and buildSequence call each other to handle nested branches. A null action
 * means there is nothing to run, and callers leave it out. Sounds, named steps, anchors and the
 * finish signal go out through ScriptHooks, which the callbacks copy because they fire after the
 * build has returned.
 */
#include "story/script_builder.h"

#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace story {

namespace {

using engine::FiniteTimeAction;
using engine::ActionInterval;
using Kind = ScriptStep::Kind;

// Declared ahead because buildStep needs it for branches, while it needs buildStep for each step.
FiniteTimeAction* buildSequence(const ScriptTrack& track, std::size_t first, const ScriptHooks& hooks);

// Null for an empty list; the one action itself for a list of one.
FiniteTimeAction* inSequence(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) return nullptr;
    if (actions.size() == 1) return actions.front();
    return engine::Sequence::create(actions);
}

// Follows the same rules for empty and single lists as inSequence, but the actions start together
// and the whole lasts as long as the longest.
FiniteTimeAction* sideBySide(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) return nullptr;
    if (actions.size() == 1) return actions.front();
    return engine::Spawn::create(actions);
}

// Wraps the action in its easing curve, which changes the pace but not the duration. easingRate
// counts only for In, Out and InOut.
ActionInterval* eased(ActionInterval* action, const ScriptStep& step) {
    switch (step.easing) {
        case Easing::None: return action;
        case Easing::In: return engine::EaseIn::create(action, step.easingRate);
        case Easing::Out: return engine::EaseOut::create(action, step.easingRate);
        case Easing::InOut: return engine::EaseInOut::create(action, step.easingRate);
        case Easing::SineIn: return engine::EaseSineIn::create(action);
        case Easing::SineOut: return engine::EaseSineOut::create(action);
        case Easing::SineInOut: return engine::EaseSineInOut::create(action);
        case Easing::BackOut: return engine::EaseBackOut::create(action);
        case Easing::BounceOut: return engine::EaseBounceOut::create(action);
    }
    return action;
}

// For this kind, step.duration is the time of one frame: four frames at 0.25 s last 1 s. One
// missing picture replaces the whole animation with a wait, so the picture keeps its current look.
FiniteTimeAction* frameAnimation(const ScriptStep& step, const ScriptHooks& hooks) {
    std::vector<engine::Ref*> frames;
    for (const std::string& name : step.frames) {
        engine::Ref* frame = hooks.frame ? hooks.frame(name) : nullptr;
        if (frame) {
            frames.push_back(frame);
        } else {
            // The loop goes on after a miss, so each missing name gets its own log line.
            engine::androidLog(engine::LogPriority::Warn, "story", "frame animation: no picture \"%s\"", name.c_str());
        }
    }
    // A missing frame keeps the animation's time, so the rest of the track stays in step.
    if (frames.size() != step.frames.size()) return engine::DelayTime::create(scriptDuration({step}));
    engine::Animation* animation = engine::Animation::create(frames, step.duration);
    animation->setRestoreOriginalFrame(step.flag);
    return engine::Animate::create(animation);
}

// Maps one step to one action. Which fields count depends on the kind: point is an offset for
// Move, a target for MoveTo and a pair of scale factors for Scale. Returns null for a step that
// leaves nothing to run.
FiniteTimeAction* buildStep(const ScriptStep& step, const ScriptHooks& hooks) {
    const double t = step.duration;
    switch (step.kind) {
        case Kind::Move: return eased(engine::MoveBy::create(t, step.point), step);
        case Kind::MoveTo: return eased(engine::MoveTo::create(t, step.point), step);
        case Kind::Jump: return eased(engine::JumpBy::create(t, step.point, step.jumpHeight, step.count), step);
        case Kind::Rotate: return eased(engine::RotateBy::create(t, step.amount), step);
        case Kind::RotateTo: return eased(engine::RotateTo::create(t, step.amount), step);
        case Kind::Scale: return eased(engine::ScaleTo::create(t, step.point.x, step.point.y), step);
        case Kind::ScaleBy: return eased(engine::ScaleBy::create(t, step.amount), step);
        case Kind::FadeIn: return eased(engine::FadeIn::create(t), step);
        case Kind::FadeOut: return eased(engine::FadeOut::create(t), step);
        case Kind::FadeTo:
            // Adding 0.5 before the cast rounds to the nearest whole opacity: 127.6 becomes 128,
            // where the cast alone would give 127. This holds for amounts of zero or more.
            return eased(engine::FadeTo::create(t, static_cast<int>(step.amount + 0.5f)), step);
        case Kind::Wait: return engine::DelayTime::create(t);
        case Kind::Show: return engine::Show::create();
        case Kind::Hide: return engine::Hide::create();
        case Kind::Place: return engine::Place::create(step.point);
        case Kind::FlipX: return engine::FlipX::create(step.flag);
        case Kind::Frames: return frameAnimation(step, hooks);
        case Kind::Anchor: {
            // The anchor and the hook are copied, because the step is only a reference and may be
            // gone when the action fires. The sound, call and finish cases do the same.
            const engine::Vec2 anchor = step.point;
            auto setAnchor = hooks.setAnchor;
            return engine::CallFuncN::create([setAnchor, anchor](engine::Node* picture) {
                if (setAnchor) setAnchor(picture, anchor);
            });
        }
        case Kind::Sound: {
            const std::string sound = step.name;
            auto playSound = hooks.playSound;
            return engine::CallFunc::create([playSound, sound]() {
                if (playSound) playSound(sound);
            });
        }
        case Kind::Call: {
            const std::string name = step.name;
            auto callStep = hooks.callStep;
            // The picture running the track is passed along with the name, so one named step can
            // serve several pictures.
            return engine::CallFuncN::create([callStep, name](engine::Node* picture) {
                if (callStep) callStep(name, picture);
            });
        }
        case Kind::Finish: {
            auto finish = hooks.finish;
            return engine::CallFunc::create([finish]() {
                if (finish) finish();
            });
        }
        case Kind::Together: {
            std::vector<FiniteTimeAction*> branches;
            for (const ScriptTrack& branch : step.branches) {
                // Empty branches are dropped. With branches of 1 s and 0.4 s, the next step of the
                // track starts after 1 s.
                if (FiniteTimeAction* action = buildSequence(branch, 0, hooks)) branches.push_back(action);
            }
            return sideBySide(branches);
        }
        case Kind::Repeat: {
            // Only the first branch is repeated, and it must exist. The count must not be
            // negative, since the cast would turn it into a huge number.
            FiniteTimeAction* body = buildSequence(step.branches.front(), 0, hooks);
            return body ? engine::Repeat::create(body, static_cast<unsigned int>(step.count)) : nullptr;
        }
        case Kind::Forever:
            break;  // never finite: buildTrackAction runs it, at the end of a track
    }
    return nullptr;
}

// Builds the steps from index first to the end. Steps that give null are skipped, and the result
// is null when none is left. A Forever step inside a nested branch is left out this way too.
FiniteTimeAction* buildSequence(const ScriptTrack& track, std::size_t first, const ScriptHooks& hooks) {
    std::vector<FiniteTimeAction*> actions;
    for (std::size_t i = first; i < track.size(); ++i) {
        if (FiniteTimeAction* action = buildStep(track[i], hooks)) actions.push_back(action);
    }
    return inSequence(actions);
}

}  // namespace

// Sets the anchors at the head of the track right away instead of through actions, and returns the
// index of the first other step. For Anchor, Anchor, Move it returns 2; for Anchor, Move, Anchor
// it returns 1, and the last anchor is set when the track reaches it. Anchors are counted even
// when there is no hook or picture.
std::size_t applyLeadingAnchors(const ScriptTrack& track, engine::Node* picture, const ScriptHooks& hooks) {
    std::size_t count = 0;
    while (count < track.size() && track[count].kind == Kind::Anchor) {
        if (hooks.setAnchor && picture) hooks.setAnchor(picture, track[count].point);
        ++count;
    }
    return count;
}

engine::Action* buildTrackAction(const ScriptTrack& track, const ScriptHooks& hooks, std::size_t first) {
    // The index test comes first, so back() is never called on an empty track.
    if (first >= track.size() || track.back().kind != Kind::Forever) return buildSequence(track, first, hooks);
    // `forever (..)` ends the track: what comes before runs once, then the loop.
    const ScriptTrack body = track.back().branches.front();
    // Captures copies of the body and the hooks, since the loop may be built long after this
    // function has returned.
    auto loopOf = [body, hooks]() -> engine::Action* {
        FiniteTimeAction* round = buildSequence(body, 0, hooks);
        return round ? engine::RepeatForever::create(round) : nullptr;
    };
    // Leaves out the steps already done and the closing Forever. For Anchor, Move, Wait, Forever
    // with first at 1, this holds Move and Wait.
    const ScriptTrack before(track.begin() + static_cast<std::ptrdiff_t>(first), track.end() - 1);
    FiniteTimeAction* once = buildSequence(before, 0, hooks);
    // With nothing to run beforehand, the loop itself is the result, or null if its body is empty.
    if (!once) return loopOf();
    // An endless action cannot be part of a Sequence, so the last step starts the loop as a
    // separate action on the same picture. From then on, stopping the returned action no longer
    // stops the loop.
    auto startLoop = engine::CallFuncN::create([loopOf](engine::Node* picture) {
        if (engine::Action* loop = loopOf()) picture->runAction(loop);
    });
    return engine::Sequence::create(std::vector<FiniteTimeAction*>{once, startLoop});
}

void startTrack(engine::Node* picture, const ScriptTrack& track, const ScriptHooks& hooks) {
    if (!picture) return;
    // The count is passed on as the start index, so the leading anchors are not applied a second
    // time by the action.
    const std::size_t anchors = applyLeadingAnchors(track, picture, hooks);
    if (engine::Action* action = buildTrackAction(track, hooks, anchors)) picture->runAction(action);
}

}  // namespace story
