// Animation scripts: the notation in which story pages write what a picture
// does when it is touched, in the auto chain or in an ambient loop.
//
// A track is the sequence of steps one picture runs, separated by ";":
//
//   move (dx, dy) t      moveto (x, y) t      jump (dx, dy) h n t
//   rotate a t           rotateto a t         scale s t | scale (sx, sy) t
//   scaleby s t          fadein t             fadeout t            fadeto o t
//   wait t               show                 hide                 place (x, y)
//   anchor (ax, ay)      flipx true|false     sound X              call S
//   finish               frames "F1", "F2" ... d [restore]
//   { track } + { track }    (steps) x n    forever (steps)
//
// A timed step may be preceded by an easing: ease-in(r), ease-out(r),
// ease-in-out(r), sine-in, sine-out, sine-in-out, back-out, bounce-out.
// Times are seconds, angles degrees (clockwise), opacity 0..255. `frames`
// shows each picture for d seconds; with `restore` the picture shown before
// comes back at the end.
//
// Parsing is pure: it knows nothing of the engine or of a page. A text that
// does not parse gives no track and a message naming the column. Limits keep
// any text safe to parse: numbers up to kLargestNumber in size, counts from 1
// to kLargestCount, groups nested at most kDeepestNesting deep, and at most
// kMostFinishes finishes reached by a group.
#pragma once

#include <string>
#include <vector>

#include "engine/base/types.h"

namespace story {

constexpr double kLargestNumber = 1e9;
constexpr int kLargestCount = 1000000;
constexpr int kDeepestNesting = 32;
constexpr int kMostFinishes = 1000000;

enum class Easing { None, In, Out, InOut, SineIn, SineOut, SineInOut, BackOut, BounceOut };

struct ScriptStep;
using ScriptTrack = std::vector<ScriptStep>;

struct ScriptStep {
    enum class Kind {
        Move,
        MoveTo,
        Jump,
        Rotate,
        RotateTo,
        Scale,
        ScaleBy,
        FadeIn,
        FadeOut,
        FadeTo,
        Wait,
        Show,
        Hide,
        Place,
        Anchor,
        FlipX,
        Frames,
        Sound,
        Call,
        Finish,
        Together,  // branches run side by side on the same picture
        Repeat,    // branches[0] runs `count` times
        Forever,   // branches[0] runs for ever
    };

    Kind kind = Kind::Wait;
    double duration = 0.0;
    engine::Vec2 point;   // offset, place, anchor, or (sx, sy) of a scale
    float amount = 0.0f;  // angle, scale factor of scaleby, opacity of fadeto
    float jumpHeight = 0.0f;
    int count = 0;        // jumps of a jump, times of a repeat
    bool flag = false;    // flipx value; frames: restore the picture shown before
    std::string name;     // sound or step name
    std::vector<std::string> frames;
    Easing easing = Easing::None;
    float easingRate = 1.0f;
    std::vector<ScriptTrack> branches;
};

struct ScriptParseResult {
    ScriptTrack track;
    std::string error;  // empty when the text parsed
    bool ok() const { return error.empty(); }
};

ScriptParseResult parseScript(const std::string& text);

// Seconds the track runs; infinity when it contains `forever`.
double scriptDuration(const ScriptTrack& track);

// Seconds from the track's start to its first `finish`; negative when it has none.
double finishTime(const ScriptTrack& track);

// How many `finish` steps one run of the track reaches (repeats counted).
int finishCount(const ScriptTrack& track);

// Applies `visit` to every step, nested ones included, depth first.
template <typename Visit>
void forEachStep(const ScriptTrack& track, Visit&& visit) {
    for (const ScriptStep& step : track) {
        visit(step);
        for (const ScriptTrack& branch : step.branches) forEachStep(branch, visit);
    }
}

}  // namespace story
