// Page content: everything that makes one story page differ from the others,
// as plain tables that the shared story page screen reads.
//
// A page's content is seven tables, in the order its author writes them:
// settings (names, music, voice clips and their timing, neighbours), story
// text, pictures, sounds, touch targets, animation scripts, and ambient
// animations with step scripts. Scripts are written in the animation-script
// notation (animation_script.h) and name pictures by their short names and
// sounds by their step names without the leading "s".
//
// The rule that matters: content is data only. Nothing here runs; the screen
// reads it when a page is built. `checkPageContent` finds what a table gets
// wrong (an unknown picture, a sound that is not listed, a target without
// exactly one finish) so a mistake shows in a test and in the log, not as a
// page that silently does less.
#pragma once

#include <string>
#include <vector>

#include "engine/base/types.h"

namespace engine {
class Scene;
}

namespace story {

// How a page hands over to a neighbour.
enum class HandOver {
    FadeToMenu,        // depth test off, 1.0 s fade
    PageTurnBackward,  // depth test on, 1.0 s page turn backwards
    PageTurnForward,   // depth test on, 1.0 s page turn forwards
    FadeForward,       // depth test on, 1.0 s fade (the last page to the ending page)
};

struct Neighbour {
    HandOver handOver;
    const char* screen;  // class name in the directory of screens
};

struct VoiceClip {
    const char* step;  // "sVoice1", ..., "sVoice2_add"
    const char* file;  // without extension
    int line;          // 1..4: the label that turns red
    int slot;          // the clip-id slot it writes, 1-based
    double delay;      // seconds after the previous clip step; the first after the sequence starts
    // The four labels show the story lines from this one on while the clip
    // plays (1: the page's own four lines; a page that reads a fifth line
    // shifts them with 2).
    int firstLineShown = 1;
};

struct PageSettings {
    const char* className;   // also the analytics screen name
    const char* music;       // looping
    std::vector<VoiceClip> voiceClips;
    double lastDelay;        // after the last clip step, before the end-of-voice step
    Neighbour previous;      // leave target 1
    Neighbour next;          // leave target 2
};

struct PagePicture {
    const char* shortName;   // file stem, numbered where one file serves several pictures
    const char* picture;     // frame name
    engine::Vec2 position;
    engine::Vec2 anchor;     // set after the position
    int drawOrder;           // 1: added to the layer first, drawn at the back
    // Other initial settings, comma separated: "opacity 0", "rotation -16",
    // "scale 0.5", "hidden", "flipped", "z 2". Empty for none.
    const char* settings;
};

// Anchor of a picture whose table row gives none.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

struct PageSound {
    const char* step;  // "sIbu"
    const char* file;  // without extension
};

struct TouchTarget {
    const char* name;  // playAnim<name>, b<name>Finish
    engine::Rect rect;
    std::vector<const char*> pictures;  // what its script animates
    const char* successor;              // in the auto chain
};

struct ScriptLine {
    const char* picture;  // short name
    const char* script;
};

struct TargetScript {
    const char* target;
    std::vector<ScriptLine> tracks;  // started in this order, in one frame
};

// A page step that starts one more track on the picture a `call` hands it.
struct StepScript {
    const char* name;  // "Animasi1"
    const char* script;
};

struct PageContent {
    PageSettings settings;
    std::vector<std::string> lines;  // line 1 first; a fifth where a clip shifts the text
    std::vector<PagePicture> pictures;
    std::vector<PageSound> sounds;
    std::vector<TouchTarget> targets;  // in touch-test order
    const char* chainHead;
    std::vector<TargetScript> scripts;
    std::vector<ScriptLine> ambient;  // loops started at the end of the opening, in both modes
    std::vector<StepScript> stepScripts;
    // The page step that starts the ambient loops ("Animasi1"); the opening
    // runs it. None: the opening starts them itself.
    const char* ambientStep = nullptr;
};

struct PictureSettings {
    float opacity = 255.0f;
    float rotation = 0.0f;
    float scale = 1.0f;
    bool visible = true;
    bool flipped = false;
    int localZOrder = 0;
};

// False, with the reason in `error`, when the text is not a settings list.
bool parsePictureSettings(const std::string& text, PictureSettings& settings, std::string& error);

// Every fault of the tables, one line each; empty when the content is sound.
std::vector<std::string> checkPageContent(const PageContent& content);

}  // namespace story
