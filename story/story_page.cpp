/*
 * Builds a page's nodes from its content tables, parses the script texts once, then lets timers,
 * taps and script hooks drive the page. Tracks hold an index into the picture list, so that list
 * stays in table order and the draw order is sorted separately. A tap or the auto chain starts a
 * target through playAnim, which clears its ready flag; the track's finish step comes back through
 * the hooks to finishTarget, which sets the flag again and may start the successor. The voice
 * sequence runs on the page itself, apart from the animations on the pictures. Every way of
 * leaving ends in playClosing, where the claim on handOver_ decides which close counts.
 */
#include "story/story_page.h"

#include <algorithm>

#include "core/advertising.h"
#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/scale_steps.h"
#include "core/screen_directory.h"
#include "core/screen_input.h"
#include "core/screen_kit.h"
#include "core/zarvo_analytics.h"
#include "core/zarvo_audio.h"
#include "core/zarvo_res.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"
#include "engine/ui/menu_item_toggle.h"

namespace story {

namespace {

const char* const kLogTag = "story";
const char* const kStoryFont = "fonts/GOTHICB.ttf";
constexpr float kStoryFontSize = 19.0f;
const char* const kTouchSound = "sfx/touch";
constexpr float kPanelMoveSeconds = 1.0f;
constexpr double kHandOverSeconds = 1.0;
constexpr float kLineX = 558.0f;
// Rows from top to bottom, 26 units apart. Row 1 rests at 747 and hides at 747 + 129 = 876.
constexpr float kLineShownY[4] = {747, 721, 695, 669};
constexpr float kPanelDrop = 129.0f;  // hidden places lie this far above the shown ones
constexpr float kToggleDrop = 120.0f;

const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kRed(255, 0, 0, 255);

// Both fades leave the switch and share the return below. There is no default case, so a compiler
// that checks enum switches can report a newly added value.
engine::TransitionKind transitionOf(HandOver handOver) {
    switch (handOver) {
        case HandOver::PageTurnBackward: return engine::TransitionKind::PageTurnBack;
        case HandOver::PageTurnForward: return engine::TransitionKind::PageTurn;
        case HandOver::FadeToMenu:
        case HandOver::FadeForward: break;
    }
    return engine::TransitionKind::Fade;
}

}  // namespace

const engine::Vec2 StoryPage::kPanelShown(558, 704);
const engine::Vec2 StoryPage::kPanelHidden(558, 704 + kPanelDrop);
const engine::Vec2 StoryPage::kVoiceToggleShown(870, 590);
const engine::Vec2 StoryPage::kVoiceToggleHidden(870, 590 + kToggleDrop);
const engine::Vec2 StoryPage::kNarrationToggleShown(970, 590);
const engine::Vec2 StoryPage::kNarrationToggleHidden(970, 590 + kToggleDrop);

// Rows count from 1. A number outside 1 to 4 is clamped to the nearest row, so 0 gives 747 and 7
// gives 669, and the array is not read out of bounds.
engine::Vec2 StoryPage::lineShown(int k) { return {kLineX, kLineShownY[std::clamp(k, 1, 4) - 1]}; }
// Uses the same drop as kPanelHidden, so the text keeps its place on the panel while both slide.
engine::Vec2 StoryPage::lineHidden(int k) { return lineShown(k) + engine::Vec2(0, kPanelDrop); }

// Only a reference to the content is kept, so the tables must outlive the page.
StoryPage::StoryPage(const PageContent& content) : content_(content) {}

// --- building ----------------------------------------------------------------------

bool StoryPage::init() {
    // The order of the steps below matters: parseScripts looks pictures up by the names
    // buildPictures stores, and playOpening needs the scripts, the toggles and the flags. Page
    // steps have to be added before init runs, because the opening can call one by name at once.
    if (!engine::Layer::init()) return false;
    ZarvoAnalytics::logScreen(content_.settings.className);

    const std::size_t targetCount = content_.targets.size();
    // The ready flags, touchRects and targetTracks_ all run parallel to content_.targets: one
    // index k means the same target in each of them.
    readyFlags.assign(targetCount, true);
    leaveTarget = LeaveTarget::Menu;
    // Shared by all pages. The previous page may have set it to false when a leave button was
    // tapped, so each new page has to allow leaving again.
    CustomVar::isReplacable = true;
    // The id list is sized by the highest slot number, not by the number of clips: slots 1, 2 and
    // 2 give two entries. A page with no clips gets an empty list.
    int slots = 0;
    for (const VoiceClip& clip : content_.settings.voiceClips) slots = std::max(slots, clip.slot);
    voiceClipIds.assign(static_cast<std::size_t>(slots), 0);
    for (const TouchTarget& target : content_.targets) touchRects.push_back(target.rect);

    buildPictures();
    buildTextPanel();
    parseScripts();
    buildButtons();

    listenToScreenInput(this);

    playOpening();
    return true;
}

void StoryPage::buildPictures() {
    const std::vector<PagePicture>& table = content_.pictures;
    // The first pass creates the sprites in table order, so pictures[i] belongs to row i. If two
    // rows share a short name, the later one is found by name, while both sprites stay in the
    // list.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const PagePicture& row = table[i];
        engine::Sprite* sprite = screen_kit::pictureOrBlank(row.picture, kLogTag);
        pictureIndex_[row.shortName] = static_cast<int>(i);
        pictures.push_back(sprite);
    }
    panelStory = screen_kit::pictureOrBlank("PanelStory.png", kLogTag);

    for (std::size_t i = 0; i < table.size(); ++i) {
        const PagePicture& row = table[i];
        engine::Sprite* sprite = pictures[i];
        sprite->setPosition(row.position);
        sprite->setAnchorPoint(row.anchor);
        PictureSettings settings;
        std::string error;
        // A parse error is logged but does not drop the picture: whatever settings holds by then
        // is applied, and the sprite is still added to the page.
        if (!parsePictureSettings(row.settings ? row.settings : "", settings, error)) {
            engine::androidLog(engine::LogPriority::Error, kLogTag, "%s %s: %s", content_.settings.className,
                               row.shortName, error.c_str());
        }
        // Adding 0.5 before the cut to int rounds to the nearest value: 127.6 becomes 128, not
        // 127.
        sprite->setOpacity(static_cast<int>(settings.opacity + 0.5f));
        sprite->setRotation(settings.rotation);
        sprite->setScale(settings.scale);
        sprite->setVisible(settings.visible);
        sprite->setFlippedX(settings.flipped);
        sprite->setLocalZOrder(settings.localZOrder);
    }

    // Added in draw order; a picture the table numbers twice keeps its member place.
    std::vector<std::size_t> drawOrder(table.size());
    // Indices are sorted instead of the sprites, because the tracks refer to pictures by table
    // position. Draw orders 2, 1, 1 give the sequence 1, 2, 0: rows 1 and 2 tie and keep their
    // table order, then row 0 follows.
    for (std::size_t i = 0; i < drawOrder.size(); ++i) drawOrder[i] = i;
    std::stable_sort(drawOrder.begin(), drawOrder.end(),
                     [&](std::size_t a, std::size_t b) { return table[a].drawOrder < table[b].drawOrder; });
    for (std::size_t i : drawOrder) addChild(pictures[i], pictures[i]->getLocalZOrder());
}

void StoryPage::buildTextPanel() {
    // Four labels are made even when the page has fewer lines, with empty text for the rest. Other
    // methods index lines[0] to lines[3] without checking the size.
    for (int k = 1; k <= 4; ++k) {
        const std::string text = static_cast<std::size_t>(k) <= content_.lines.size() ? content_.lines[k - 1] : "";
        engine::Label* label = engine::Label::createWithTTF(text, kStoryFont, kStoryFontSize);
        label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
        label->setVerticalAlignment(engine::TextVAlignment::TOP);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setTextColor(kBlack);
        lines.push_back(label);
    }
    const bool shown = CustomVar::showNaration;
    panelStory->setPosition(shown ? kPanelShown : kPanelHidden);
    for (int k = 1; k <= 4; ++k) lines[k - 1]->setPosition(shown ? lineShown(k) : lineHidden(k));
    addChild(panelStory);
    for (engine::Label* label : lines) addChild(label);
}

void StoryPage::buildButtons() {
    // One callback serves all five buttons, and defaultButtonCallback tells them apart by
    // comparing the sender with the members set here.
    auto callback = [this](engine::Ref* sender) { defaultButtonCallback(sender); };
    buttonHome = screen_kit::makeHomeButton(callback, kLogTag);
    buttonPrev = screen_kit::pictureButton("ButtonPrev.png", callback, kLogTag);
    buttonNext = screen_kit::pictureButton("ButtonNext.png", callback, kLogTag);
    auto toggleOf = [](const char* first, const char* second) {
        // The two faces get no callback of their own; taps are reported by the toggle that holds
        // them.
        return std::vector<engine::MenuItem*>{screen_kit::pictureButton(first, nullptr, kLogTag),
                                              screen_kit::pictureButton(second, nullptr, kLogTag)};
    };
    voiceToggle =
        engine::MenuItemToggle::createWithCallback(callback, toggleOf("ButtonVoice1.png", "ButtonVoice2.png"));
    narrationToggle =
        engine::MenuItemToggle::createWithCallback(callback, toggleOf("ButtonNaration1.png", "ButtonNaration2.png"));
    // Index 0 means the voice is on. playOpening changes it to 1 when the reading is switched off.
    voiceToggle->setSelectedIndex(0);

    buttonPrev->setPosition(50, 45);
    buttonNext->setPosition(974, 45);
    const bool shown = CustomVar::showNaration;
    voiceToggle->setPosition(shown ? kVoiceToggleShown : kVoiceToggleHidden);
    narrationToggle->setPosition(shown ? kNarrationToggleShown : kNarrationToggleHidden);
    // The meaning is the reverse of the voice toggle: here index 1 stands for a shown panel and 0
    // for a hidden one.
    narrationToggle->setSelectedIndex(shown ? 1 : 0);

    buttonMenu = engine::Menu::createWithArray({buttonHome, buttonPrev, buttonNext, voiceToggle, narrationToggle});
    buttonMenu->setPosition(0, 0);
    addChild(buttonMenu, 1);
}

void StoryPage::parseScripts() {
    const char* page = content_.settings.className;
    // Returns a track whose picture is still -1 when the picture is unknown or the script does not
    // parse. The callers drop such a track, so one bad line costs only itself and the rest of the
    // page still works.
    auto read = [&](const ScriptLine& line, const std::string& where) {
        Track track;
        const auto found = pictureIndex_.find(line.picture ? line.picture : "");
        if (found == pictureIndex_.end()) {
            engine::androidLog(engine::LogPriority::Error, kLogTag, "%s %s: no picture \"%s\"", page, where.c_str(),
                               line.picture ? line.picture : "");
            return track;
        }
        ScriptParseResult parsed = parseScript(line.script ? line.script : "");
        if (!parsed.ok()) {
            engine::androidLog(engine::LogPriority::Error, kLogTag, "%s %s (%s): %s", page, where.c_str(),
                               line.picture, parsed.error.c_str());
            return track;
        }
        track.picture = found->second;
        track.steps = std::move(parsed.track);
        return track;
    };

    // Every target gets an entry, even one without a script, so playAnim can index by target
    // number. Several scripts for the same target add their tracks to the same entry.
    targetTracks_.assign(content_.targets.size(), {});
    for (const TargetScript& script : content_.scripts) {
        const int target = targetIndex(script.target);
        if (target < 0) {
            engine::androidLog(engine::LogPriority::Error, kLogTag, "%s: a script for no target \"%s\"", page,
                               script.target);
            continue;
        }
        for (const ScriptLine& line : script.tracks) {
            Track track = read(line, script.target);
            if (track.picture >= 0) targetTracks_[static_cast<std::size_t>(target)].push_back(std::move(track));
        }
    }
    for (const ScriptLine& line : content_.ambient) {
        Track track = read(line, "ambient");
        if (track.picture >= 0) ambientTracks_.push_back(std::move(track));
    }
    for (const StepScript& script : content_.stepScripts) {
        ScriptParseResult parsed = parseScript(script.script ? script.script : "");
        if (!parsed.ok()) {
            engine::androidLog(engine::LogPriority::Error, kLogTag, "%s %s: %s", page, script.name,
                               parsed.error.c_str());
            continue;
        }
        // A second script with the same name replaces the first.
        stepScripts_[script.name] = std::move(parsed.track);
    }
}

// --- opening and voice ---------------------------------------------------------------

void StoryPage::playOpening() {
    screen_kit::placeTextAdRibbon(this);
    engine::Director::getInstance()->setDepthTest(false);
    ZarvoAudio::playBackgroundMusic(content_.settings.music, true);
    // With the voice off no sequence is started, so cekOtomatis is not reached from here.
    if (CustomVar::playVoice) {
        sVoice();
    } else {
        voiceToggle->setSelectedIndex(1);
    }
    if (CustomVar::autoPlay) {
        voiceToggle->setVisible(false);
        // Starts only the head of the chain; each later target is started by finishTarget when the
        // one before it finishes.
        playAnim(content_.chainHead);
    }
    // A named ambient step takes the place of the ambient tracks. If those should run as well, the
    // step has to call startAmbientAnimations itself.
    if (content_.ambientStep) {
        runPageStep(content_.ambientStep);
    } else {
        startAmbientAnimations();
    }
}

// Each delay counts from the start of the clip before it, not from the start of the page. With
// delays 1 and 3 and a last delay of 4, the clips start at 1 and 4 seconds and cekOtomatis runs at
// 8.
void StoryPage::sVoice() {
    std::vector<engine::FiniteTimeAction*> steps;
    const std::vector<VoiceClip>& clips = content_.settings.voiceClips;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // Copied into a string that the callback captures by value, because the callback runs long
        // after this loop has ended.
        const std::string step = clips[i].step;
        steps.push_back(engine::DelayTime::create(clips[i].delay));
        steps.push_back(engine::CallFunc::create([this, step]() { runPageStep(step); }));
    }
    steps.push_back(engine::DelayTime::create(content_.settings.lastDelay));
    steps.push_back(engine::CallFunc::create([this]() { cekOtomatis(); }));
    runAction(engine::Sequence::create(steps));
}

void StoryPage::playVoiceClip(const std::string& step) {
    const std::vector<VoiceClip>& clips = content_.settings.voiceClips;
    const auto clip = std::find_if(clips.begin(), clips.end(), [&](const VoiceClip& c) { return step == c.step; });
    if (clip == clips.end()) {
        engine::androidLog(engine::LogPriority::Error, kLogTag, "%s: no voice clip step %s",
                           content_.settings.className, step.c_str());
        return;
    }
    // Checked after the lookup, so a wrong step name is logged even with the voice off. Returning
    // here leaves text and colours alone, which is how a sequence still running stays silent after
    // the voice is switched off.
    if (!CustomVar::playVoice) return;
    showStoryLines(clip->firstLineShown);
    colourLines(clip->line);
    // Slots count from 1, so slot 2 uses index 1. Slot 0 would wrap to a huge index, and the size
    // check then skips the clip. The id is kept so the voice toggle can stop the sound.
    const std::size_t slot = static_cast<std::size_t>(clip->slot) - 1;
    if (slot < voiceClipIds.size()) voiceClipIds[slot] = ZarvoAudio::playEffect(clip->file, false);
}

void StoryPage::cekOtomatis() {
    if (CustomVar::autoPlay) {
        // Set before playClosing, because handOver reads it in the same call. It also replaces the
        // choice of a leave button whose bounce is still running.
        leaveTarget = LeaveTarget::Next;
        playClosing();
    }
    // Shows the voice as off once the reading is over, so the next tap selects index 0 and starts
    // it again. CustomVar::playVoice is left as it was.
    voiceToggle->setSelectedIndex(1);
    lines[3]->setTextColor(kBlack);
    showStoryLines(1);
}

void StoryPage::showStoryLines(int firstLine) {
    for (int k = 0; k < 4; ++k) {
        const std::size_t index = static_cast<std::size_t>(firstLine - 1 + k);
        if (index < content_.lines.size() && lines[k]->getString() != content_.lines[index]) {
            lines[k]->setString(content_.lines[index]);
        }
    }
}

// A number outside 1 to 4 matches no row and turns all four black.
void StoryPage::colourLines(int redLine) {
    for (int k = 1; k <= 4; ++k) lines[k - 1]->setTextColor(k == redLine ? kRed : kBlack);
}

// --- targets ----------------------------------------------------------------------------

int StoryPage::targetIndex(const std::string& target) const {
    for (std::size_t k = 0; k < content_.targets.size(); ++k) {
        if (target == content_.targets[k].name) return static_cast<int>(k);
    }
    return -1;
}

// Pass -1 for tracks that belong to no target, such as ambient loops and step scripts; their
// finish hook then stays empty. The hooks capture this, so they may only run while the page is
// alive.
ScriptHooks StoryPage::hooksFor(int target) {
    ScriptHooks hooks;
    // Scripts name a sound without its prefix: "Ibu" becomes the step name "sIbu" that the sound
    // table uses.
    hooks.playSound = [this](const std::string& sound) { playSound("s" + sound); };
    hooks.callStep = [this](const std::string& step, engine::Node* picture) { runPageStep(step, picture); };
    if (target >= 0) {
        const std::string name = content_.targets[static_cast<std::size_t>(target)].name;
        hooks.finish = [this, name]() { finishTarget(name); };
    }
    hooks.setAnchor = [this](engine::Node* picture, const engine::Vec2& anchor) { setAnchor(picture, anchor); };
    hooks.frame = [](const std::string& picture) -> engine::Ref* {
        engine::Sprite* sprite = ZarvoRes::createSprite(picture.c_str());
        return sprite ? sprite->getSpriteFrame() : nullptr;
    };
    return hooks;
}

void StoryPage::playAnim(const std::string& target) {
    const int k = targetIndex(target);
    if (k < 0) {
        engine::androidLog(engine::LogPriority::Error, kLogTag, "%s: no target %s", content_.settings.className,
                           target.c_str());
        return;
    }
    // Cleared before anything starts, so a second tap cannot start the target again. Only
    // finishTarget sets it back, so a target whose tracks have no finish step plays once per page.
    readyFlags[static_cast<std::size_t>(k)] = false;
    const ScriptHooks hooks = hooksFor(k);
    const std::vector<Track>& tracks = targetTracks_[static_cast<std::size_t>(k)];
    // Every head anchor first, so no track of the block moves before the anchors are set.
    std::vector<std::size_t> anchors;
    for (const Track& track : tracks) {
        anchors.push_back(applyLeadingAnchors(track.steps, pictures[static_cast<std::size_t>(track.picture)], hooks));
    }
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        engine::Sprite* picture = pictures[static_cast<std::size_t>(tracks[i].picture)];
        // anchors[i] is the number of head steps already applied, so the action begins after them.
        // A track made only of anchor steps yields null and has nothing left to run.
        if (engine::Action* action = buildTrackAction(tracks[i].steps, hooks, anchors[i])) picture->runAction(action);
    }
}

void StoryPage::finishTarget(const std::string& target) {
    const int k = targetIndex(target);
    if (k < 0) return;
    // Set before the successor starts. If a target names itself as successor, playAnim must clear
    // the flag last, or the target would count as ready while it is running.
    readyFlags[static_cast<std::size_t>(k)] = true;
    if (CustomVar::autoPlay && !handOver_.isClaimed()) {
        playAnim(content_.targets[static_cast<std::size_t>(k)].successor);
    }
}

void StoryPage::playSound(const std::string& step) {
    for (const PageSound& sound : content_.sounds) {
        if (step == sound.step) {
            ZarvoAudio::playEffect(sound.file, false);
            return;
        }
    }
    engine::androidLog(engine::LogPriority::Error, kLogTag, "%s: no sound step %s", content_.settings.className,
                       step.c_str());
}

// Looks only in the script table and not in the page's own steps, so a page step can forward to
// the script of its own name without calling itself.
void StoryPage::runStepScript(const std::string& step, engine::Node* picture) {
    const auto script = stepScripts_.find(step);
    if (script == stepScripts_.end()) {
        engine::androidLog(engine::LogPriority::Error, kLogTag, "%s: no step script %s", content_.settings.className,
                           step.c_str());
        return;
    }
    startTrack(picture, script->second, hooksFor(-1));
}

void StoryPage::startAmbientAnimations() {
    const ScriptHooks hooks = hooksFor(-1);
    for (const Track& track : ambientTracks_) {
        startTrack(pictures[static_cast<std::size_t>(track.picture)], track.steps, hooks);
    }
}

// Adding a name again replaces the earlier step.
void StoryPage::addPageStep(const std::string& name, PageStep step) { pageSteps_[name] = std::move(step); }

void StoryPage::runPageStep(const std::string& name, engine::Node* picture) {
    const auto own = pageSteps_.find(name);
    // The page's own step wins over a script or a voice clip of the same name. To reach that one,
    // its body calls runStepScript or playVoiceClip directly; going through this method again
    // would loop.
    if (own != pageSteps_.end()) {
        own->second(picture);
        return;
    }
    if (stepScripts_.count(name) > 0) {
        runStepScript(name, picture);
        return;
    }
    const std::vector<VoiceClip>& clips = content_.settings.voiceClips;
    if (std::any_of(clips.begin(), clips.end(), [&](const VoiceClip& clip) { return name == clip.step; })) {
        playVoiceClip(name);
        return;
    }
    engine::androidLog(engine::LogPriority::Error, kLogTag, "%s: no step %s", content_.settings.className,
                       name.c_str());
}

void StoryPage::setAnchor(engine::Node* sprite, const engine::Vec2& anchor) { GlobalVar::setAnchor(sprite, anchor); }

// --- input --------------------------------------------------------------------------------

bool StoryPage::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = touch->getLocation();
    if (CustomVar::autoPlay) return false;
    for (std::size_t k = 0; k < touchRects.size(); ++k) {
        // A busy target does not swallow the touch: where two areas overlap, the search goes on to
        // the next one that is ready. Among ready targets the first in table order wins.
        if (touchRects[k].containsPoint(point) && readyFlags[k]) {
            playAnim(content_.targets[k].name);
            return true;
        }
    }
    return true;
}

void StoryPage::onKeyPressed(engine::KeyCode keyCode, engine::Event*) {
    // Acts as a tap on Home, with the same sound, guard and bounce.
    if (keyCode == engine::KeyCode::Back) defaultButtonCallback(buttonHome);
}

void StoryPage::defaultButtonCallback(engine::Ref* sender) {
    ZarvoAudio::playEffect(kTouchSound, false);
    engine::MenuItemSprite* leave = sender == buttonHome ? buttonHome
                                    : sender == buttonPrev ? buttonPrev
                                    : sender == buttonNext ? buttonNext
                                                           : nullptr;
    if (leave) {
        // Blocks a second leave tap while the bounce of the first is still running, so the button
        // is not bounced twice and leaveTarget keeps the first choice.
        if (!CustomVar::isReplacable) return;
        CustomVar::isReplacable = false;
        leaveTarget = leave == buttonHome   ? LeaveTarget::Menu
                      : leave == buttonPrev ? LeaveTarget::Previous
                                            : LeaveTarget::Next;
        bounceThenClose(leave);
    } else if (sender == narrationToggle) {
        // Ends a slide that is still under way, since two moves on one node would pull it to
        // different places. The next slide then starts from wherever the nodes stand.
        for (engine::Node* node : std::vector<engine::Node*>{panelStory, lines[0], lines[1], lines[2], lines[3],
                                                              voiceToggle, narrationToggle}) {
            node->stopAllActions();
        }
        // The index is read as the state the tap has switched to. showNaration changes as soon as
        // the slide starts, so a quick second tap is compared with the place the panel is heading
        // for.
        const int state = narrationToggle->getSelectedIndex();
        if (state == 0 && CustomVar::showNaration) {
            placeTextPanel(false, kPanelMoveSeconds);
            CustomVar::showNaration = false;
        } else if (state == 1 && !CustomVar::showNaration) {
            placeTextPanel(true, kPanelMoveSeconds);
            CustomVar::showNaration = true;
        }
    } else if (sender == voiceToggle) {
        if (voiceToggle->getSelectedIndex() == 0) {
            // Ends a voice sequence that may still be counting, or two readings would run at once.
            // Animations on the pictures go on, because those actions belong to the pictures.
            stopAllActions();
            // A reading restarted under text a later clip moved up reads the
            // page's own lines; their colours stay until the first clip.
            showStoryLines(1);
            CustomVar::playVoice = true;
            sVoice();
        } else {
            // The sequence is not stopped, only muted: later clips return early in playVoiceClip,
            // and its end still runs cekOtomatis, which closes the page in auto mode.
            CustomVar::playVoice = false;
            // 0 is a slot no clip has used yet; the audio player never gives it out.
            for (int id : voiceClipIds) {
                if (id > 0) ZarvoAudio::stop(id);
            }
        }
    }
}

// Does not stop earlier moves, so the caller has to do that first. Panel and lines travel 129
// units and the toggles 120 in the same time, so all of them arrive together.
void StoryPage::placeTextPanel(bool shown, float seconds) {
    panelStory->runAction(engine::MoveTo::create(seconds, shown ? kPanelShown : kPanelHidden));
    for (int k = 1; k <= 4; ++k) {
        lines[k - 1]->runAction(engine::MoveTo::create(seconds, shown ? lineShown(k) : lineHidden(k)));
    }
    voiceToggle->runAction(engine::MoveTo::create(seconds, shown ? kVoiceToggleShown : kVoiceToggleHidden));
    narrationToggle->runAction(
        engine::MoveTo::create(seconds, shown ? kNarrationToggleShown : kNarrationToggleHidden));
}

void StoryPage::bounceThenClose(engine::Node* button) {
    // The bounce runs on the button, so stopAllActions on the page does not cut it short. It can
    // therefore end after another close, which the claim in playClosing allows for.
    button->runAction(buttonBounce([this]() { playClosing(); }));
}

// --- closing --------------------------------------------------------------------------------

void StoryPage::playClosing() {
    // The first close wins: a bounce that ends after the voice sequence turned
    // the page must not remove the next page's ribbon, stop its sounds or
    // replace it.
    if (!handOver_.claim()) return;
    Advertising::removeAds();
    afterClosing();
}

void StoryPage::afterClosing() {
    // Comes before the sounds are stopped, so the voice sequence cannot start another clip
    // afterwards.
    stopAllActions();
    ZarvoAudio::stopAllEffects();
    ZarvoAudio::stopBackgroundMusic();
    // In auto mode the end of the voice sequence is what turns the page. Were the voice left off,
    // the next page would start no sequence and the automatic run would stop there.
    if (CustomVar::autoPlay) CustomVar::playVoice = true;
    handOver();
}

void StoryPage::handOver() {
    // The menu is the default and is replaced only for Previous or Next, so LeaveTarget::Menu
    // needs no branch.
    Neighbour neighbour{HandOver::FadeToMenu, screen_kit::kMenuScreen};
    if (leaveTarget == LeaveTarget::Previous) neighbour = content_.settings.previous;
    if (leaveTarget == LeaveTarget::Next) neighbour = content_.settings.next;

    // The depth test is set before the next screen is built; a page's opening turns it off again.
    auto setDepthTest = [&neighbour](const screen_kit::Destination&, bool toMenuInstead) {
        // On only when a page follows: both page turns and FadeForward switch it on, while
        // FadeToMenu or a fallback to the menu switches it off. The lambda refers to the local
        // neighbour, so it must run before handOver returns.
        engine::Director::getInstance()->setDepthTest(!toMenuInstead && neighbour.handOver != HandOver::FadeToMenu);
    };
    const screen_kit::Destination to{neighbour.screen, transitionOf(neighbour.handOver), kHandOverSeconds};
    // Nothing to go to: let a later tap try again.
    if (!screen_kit::handOverTo(to, kLogTag, setDepthTest)) handOver_.release();
}

// --- inspection -------------------------------------------------------------------------------

engine::Sprite* StoryPage::getPicture(const std::string& shortName) const {
    const auto found = pictureIndex_.find(shortName);
    return found == pictureIndex_.end() ? nullptr : pictures[static_cast<std::size_t>(found->second)];
}

engine::Label* StoryPage::getLine(int k) const {
    return k >= 1 && k <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(k) - 1] : nullptr;
}

int StoryPage::getVoiceClipId(int slot) const {
    // Slot 1 is index 0. A slot outside the list gives 0, the same answer as for a slot not played
    // yet.
    return slot >= 1 && slot <= static_cast<int>(voiceClipIds.size()) ? voiceClipIds[static_cast<std::size_t>(slot) - 1]
                                                                      : 0;
}

bool StoryPage::isReady(const std::string& target) const {
    const int k = targetIndex(target);
    return k >= 0 && readyFlags[static_cast<std::size_t>(k)];
}

const engine::Rect& StoryPage::getTouchRect(const std::string& target) const {
    const int k = targetIndex(target);
    // Returns a reference, so an unknown name needs an object that outlives the call; the shared
    // zero rectangle serves for that.
    return k >= 0 ? touchRects[static_cast<std::size_t>(k)] : engine::Rect::ZERO;
}

}  // namespace story
