// A player script: one step a line, "#" at the start of a line or after
// white space starts a comment (so "T link /p#part" keeps its "#part").
//   T tap X Y        touch begins and ends at T (on a web view's drawn link: follows it)
//   T press X Y      touch begins
//   T move X Y       the touch moves
//   T release X Y    the touch ends
//   T key CODE       a key is pressed and released (6 is Back)
//   T background | foreground | java-pause | java-resume
//   T snapshot       records the running scene's tree (see snapshot.h)
//   T stats          records what the engine holds (heap, objects, caches)
//   T screenshot FILE  renders the running scene offscreen into a PNG
//   T repeat COUNT every SECONDS
//     OFFSET STEP ...  the lines up to "end" run COUNT times, the i-th round
//   end                at T + i * SECONDS, each OFFSET counted from it
//   T get PATH       an HTTP GET of the server's base + PATH (or of a whole address)
//   T download PATH FILE   a download of the same into FILE of the writable folder
//   T link PATH      a tap on a link to the server's base + PATH (or a whole
//                    address) in the web view on show
// T is virtual seconds of the phone's time from launch: it passes also while
// the app is in the background and its own clock (the trace's "t") stands
// still. X Y are design coordinates. Steps of equal T run in file order.
#pragma once

#include <string>
#include <vector>

namespace player {

struct ScriptStep {
    enum class Kind {
        Tap, Press, Move, Release, Key, Background, Foreground, JavaPause, JavaResume, Stats, Snapshot, Get, Download,
        Link,
        Screenshot
    };
    double time = 0.0;
    Kind kind = Kind::Tap;
    float x = 0.0f;
    float y = 0.0f;
    int keyCode = 0;
    std::string path;  // get, download, link
    std::string file;  // download, screenshot
    int line = 0;
    int round = 0;  // 1-based round of a repeat block; 0 outside one
};

struct Script {
    std::vector<ScriptStep> steps;  // sorted by time, file order kept for equal times
};

// Parses the text; on a malformed line sets error (naming the line), leaves
// the script empty and returns false. A script holds at most 4 MiB and makes
// at most 1,000,000 steps, repeats included.
bool parseScript(const std::string& text, Script& script, std::string& error);

// Reads and parses a script file. A path that is no readable file (missing,
// a folder, unreadable) is an error, never an empty script, and so is a file
// larger than a script may be (reading stops just past it, also on
// /dev/zero); errors name the file.
bool readScriptFile(const std::string& path, Script& script, std::string& error);

const char* stepKindName(ScriptStep::Kind kind);

}  // namespace player
