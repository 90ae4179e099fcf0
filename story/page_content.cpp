/*
 * Parses the settings text of a picture and checks a page's tables against each other, collecting
 * faults as text instead of stopping at the first. checkPageContent first gathers the names of
 * pictures, sounds, step scripts and targets, because scripts and successors may refer to any row.
 * It then passes the tracks of targets, ambient loops and step scripts through checkTrack, which
 * reports unknown names and returns how many finishes a track holds. The callers judge that
 * number: one in total for a target, none for the other two.
 */
#include "story/page_content.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "story/animation_script.h"

namespace story {

namespace {

// Cuts spaces and tabs from both ends; text of nothing else becomes empty. In "  z 2 " first is 2
// and last is 4, so three characters are kept.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A finite number and nothing else; "nan", "inf" and numbers beyond a float are no settings.
bool readNumber(const std::string& text, float& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    // The end pointer must have reached the terminator, so "12abc" fails at the "a". A number too
    // large for a float comes back infinite and fails here too; value has been overwritten either
    // way.
    return end != nullptr && *end == '\0' && std::isfinite(value);
}

// Draw orders far beyond what a page uses; the bound also keeps the conversion to int defined.
constexpr float kLargestZOrder = 1000000.0f;

struct Names {
    std::set<std::string> pictures;
    std::set<std::string> sounds;  // step names: "sIbu"
    std::set<std::string> steps;   // step scripts: "Animasi1"
};

// Checks one track; `where` names it in the messages. Returns its finish count.
int checkTrack(const ScriptLine& line, const Names& names, const std::string& where,
               std::vector<std::string>& problems) {
    const std::string picture = line.picture ? line.picture : "";
    if (names.pictures.count(picture) == 0) problems.push_back(where + ": no picture named \"" + picture + "\"");
    const ScriptParseResult parsed = parseScript(line.script ? line.script : "");
    if (!parsed.ok()) {
        problems.push_back(where + " (" + picture + "): " + parsed.error);
        // An unreadable script counts as no finish, so a target whose only finish was in it is
        // also reported for having 0 finish steps.
        return 0;
    }
    forEachStep(parsed.track, [&](const ScriptStep& step) {
        // Scripts leave out the leading "s", so the step name "Ibu" is looked up as "sIbu".
        if (step.kind == ScriptStep::Kind::Sound && names.sounds.count("s" + step.name) == 0) {
            problems.push_back(where + " (" + picture + "): no sound step s" + step.name);
        }
        if (step.kind == ScriptStep::Kind::Call && names.steps.count(step.name) == 0) {
            problems.push_back(where + " (" + picture + "): no step script " + step.name);
        }
        if (step.kind == ScriptStep::Kind::Frames) {
            for (const std::string& frame : step.frames) {
                if (frame.empty()) problems.push_back(where + " (" + picture + "): a frame without a name");
            }
        }
    });
    return finishCount(parsed.track);
}

}  // namespace

// Settings not named keep their values, and a repeated key keeps its last one. Empty items are
// skipped, so empty text succeeds. On failure the settings read before the bad item have already
// been stored.
bool parsePictureSettings(const std::string& text, PictureSettings& settings, std::string& error) {
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        item = trimmed(item);
        if (item.empty()) continue;
        const std::size_t space = item.find(' ');
        const std::string key = item.substr(0, space);
        // Without a space the whole item is the key and the value is empty: "opacity" alone then
        // fails in readNumber.
        const std::string value = space == std::string::npos ? std::string() : trimmed(item.substr(space + 1));
        float number = 0.0f;
        if (key == "hidden" && value.empty()) {
            settings.visible = false;
        } else if (key == "flipped" && value.empty()) {
            settings.flipped = true;
        } else if (!readNumber(value, number)) {
            error = "\"" + item + "\" is not a setting";
            return false;
        } else if (key == "opacity" && number >= 0.0f && number <= 255.0f) {
            settings.opacity = number;
        } else if (key == "rotation") {
            settings.rotation = number;
        } else if (key == "scale") {
            settings.scale = number;
        } else if (key == "z" && std::fabs(number) <= kLargestZOrder && number == std::floor(number)) {
            // The cast loses nothing: 2.5 has already been turned away by the floor test.
            settings.localZOrder = static_cast<int>(number);
        } else {
            error = "\"" + item + "\" is not a setting";
            return false;
        }
    }
    return true;
}

std::vector<std::string> checkPageContent(const PageContent& content) {
    std::vector<std::string> problems;
    const PageSettings& settings = content.settings;
    const std::string page = settings.className ? settings.className : "(page)";
    auto problem = [&](const std::string& text) { problems.push_back(page + ": " + text); };

    if (!settings.music || !*settings.music) problem("no music");
    if (!settings.previous.screen || !*settings.previous.screen || !settings.next.screen || !*settings.next.screen)
        problem("a neighbour without a screen");
    if (content.lines.size() < 4) problem("fewer than four story lines");
    for (const VoiceClip& clip : settings.voiceClips) {
        const std::string step = clip.step ? clip.step : "";
        if (clip.line < 1 || clip.line > 4) problem(step + ": line " + std::to_string(clip.line) + " is no label");
        if (clip.slot < 1) problem(step + ": slot " + std::to_string(clip.slot));
        if (clip.delay < 0.0) problem(step + ": negative delay");
        if (clip.firstLineShown < 1 || clip.firstLineShown + 3 > static_cast<int>(content.lines.size())) {
            problem(step + ": shows story lines the page does not have");
        }
    }
    if (settings.lastDelay < 0.0) problem("negative last delay");

    Names names;
    std::vector<int> drawOrders;
    for (const PagePicture& picture : content.pictures) {
        if (!names.pictures.insert(picture.shortName).second) problem(std::string("two pictures named ") + picture.shortName);
        drawOrders.push_back(picture.drawOrder);
        PictureSettings parsed;
        std::string error;
        if (!parsePictureSettings(picture.settings ? picture.settings : "", parsed, error)) {
            problem(std::string(picture.shortName) + ": " + error);
        }
    }
    std::sort(drawOrders.begin(), drawOrders.end());
    // Once sorted, the orders must equal index plus one. With 1, 3, 3 the second entry is 3
    // instead of 2; one message covers the whole table, so the loop stops there.
    for (std::size_t i = 0; i < drawOrders.size(); ++i) {
        if (drawOrders[i] != static_cast<int>(i) + 1) {
            problem("the draw orders are not 1 to " + std::to_string(drawOrders.size()) + " once each");
            break;
        }
    }
    for (const PageSound& sound : content.sounds) {
        const std::string step = sound.step;
        if (step.size() < 2 || step[0] != 's') problem("sound step " + step + " does not start with s");
        if (!names.sounds.insert(step).second) problem("two sound steps " + step);
    }
    for (const StepScript& script : content.stepScripts) {
        if (!names.steps.insert(script.name).second) problem(std::string("two step scripts ") + script.name);
    }

    std::set<std::string> targets;
    for (const TouchTarget& target : content.targets) {
        if (!targets.insert(target.name).second) problem(std::string("two targets named ") + target.name);
        if (target.rect.size.width < 0.0f || target.rect.size.height < 0.0f) {
            problem(std::string(target.name) + ": a rectangle of negative size");
        }
    }
    if (content.targets.empty()) problem("no touch targets");
    if (!content.chainHead || targets.count(content.chainHead) == 0) problem("the chain head is no target");

    // Runs after all target names are known, since a successor may stand in a later row.
    for (const TouchTarget& target : content.targets) {
        const std::string name = target.name;
        if (!target.successor || targets.count(target.successor) == 0) problem(name + ": the successor is no target");
        const auto script = std::find_if(content.scripts.begin(), content.scripts.end(),
                                         [&](const TargetScript& s) { return name == s.target; });
        if (script == content.scripts.end()) {
            problem(name + ": no animation script");
            continue;
        }
        int finishes = 0;
        std::set<std::string> animated;
        for (const ScriptLine& track : script->tracks) {
            finishes += checkTrack(track, names, page + " " + name, problems);
            animated.insert(track.picture);
        }
        // The finishes are added up over all tracks, so one track may hold the finish for the
        // rest; 0 and 2 are both faults.
        if (finishes != 1) problem(name + ": " + std::to_string(finishes) + " finish steps instead of one");
        // Compared as sets: order does not matter, and a picture animated by two tracks counts
        // once.
        const std::set<std::string> listed(target.pictures.begin(), target.pictures.end());
        if (listed != animated) problem(name + ": the pictures listed differ from those its script animates");
    }
    for (const TargetScript& script : content.scripts) {
        if (targets.count(script.target) == 0) problem(std::string("a script for no target: ") + script.target);
    }
    for (const ScriptLine& track : content.ambient) {
        if (checkTrack(track, names, page + " ambient", problems) != 0) problem("an ambient animation finishes a target");
    }
    // Null passes, as the step is optional; an empty name or a step with no loops to start is
    // reported.
    if (content.ambientStep && (!*content.ambientStep || content.ambient.empty())) {
        problem("an ambient step without ambient loops");
    }
    for (const StepScript& script : content.stepScripts) {
        // A step script runs on whatever picture calls it; check it against a stand-in.
        Names withAnyPicture = names;
        // Added to a copy, so this name does not count as a picture for the other checks.
        withAnyPicture.pictures.insert("(called picture)");
        if (checkTrack({"(called picture)", script.script}, withAnyPicture, page + " " + script.name, problems) != 0) {
            problem(std::string(script.name) + " finishes a target");
        }
    }
    return problems;
}

}  // namespace story
