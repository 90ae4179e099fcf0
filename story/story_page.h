// StoryPage: the screen every story page is, read from the page's content
// tables (page_content.h).
//
// A page is built and opened in one step (`init`, then `playOpening`): the
// pictures, the text panel with four lines, Home/Prev/Next and the voice and
// narration toggles; the text-ad ribbon, the music, the voice sequence that
// reads the lines while the spoken line turns red, and in auto mode the auto
// chain of touch targets. Touches start the target under the finger whose
// ready flag is set; in auto mode touches on the picture are refused. Home,
// Prev, Next and the Back key bounce their button and then close the page;
// in auto mode the end of the voice sequence closes it too.
//
// The rules that matter:
// - A page hands over at most once. The first close wins; a later one (a
//   bounce that ends after the voice sequence turned the page) does nothing.
// - Once the page has handed over, a finishing target starts no successor:
//   the auto chain runs until the page closes.
// - The page keeps plain pointers to nodes its layer owns. Every action it
//   starts runs on itself or on one of its nodes, so nothing it schedules
//   outlives it.
// - Each page class (SceneRead01, ...) derives from this one, hands it its
//   content and adds its named steps as thin forwards; the steps only some
//   pages have (Animasi1, sVoice2_add) it also names with `addPageStep`, so
//   the voice sequence and the scripts' `call` steps reach them through it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/types.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "core/screen_kit.h"
#include "story/animation_script.h"
#include "story/page_content.h"
#include "story/script_builder.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class MenuItemSprite;
class MenuItemToggle;
class Sprite;
}  // namespace engine

namespace story {

// Where a closing page goes: the menu, or the page's previous or next neighbour.
enum class LeaveTarget { Menu, Previous, Next };

class StoryPage : public engine::Layer {
public:
    // --- the steps of every page -----------------------------------------------
    bool init() override;
    void playOpening();
    void sVoice();
    void sVoice1() { playVoiceClip("sVoice1"); }
    void sVoice2() { playVoiceClip("sVoice2"); }
    void sVoice3() { playVoiceClip("sVoice3"); }
    void sVoice4() { playVoiceClip("sVoice4"); }
    void cekOtomatis();
    void defaultButtonCallback(engine::Ref* sender);
    void playClosing();
    void afterClosing();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}
    void onKeyPressed(engine::KeyCode keyCode, engine::Event* event);
    // Changes the anchor and moves the sprite so its picture stays in place.
    void setAnchor(engine::Node* sprite, const engine::Vec2& anchor);

    // --- steps the content tables name ----------------------------------------
    // A voice clip step by its name ("sVoice1", "sVoice2_add").
    void playVoiceClip(const std::string& step);
    // playAnim<Target> and b<Target>Finish.
    void playAnim(const std::string& target);
    void finishTarget(const std::string& target);
    // s<Sound>, by its step name ("sIbu").
    void playSound(const std::string& step);
    // A step script ("Animasi1") on the picture a track hands it.
    void runStepScript(const std::string& step, engine::Node* picture);
    // The page's ambient loops; the opening starts them.
    void startAmbientAnimations();
    // A step by its name, as the voice sequence, the scripts' `call` steps and
    // the opening reach it: the page class's own step of that name first, else
    // the step script or voice clip of that name.
    void runPageStep(const std::string& name, engine::Node* picture = nullptr);

    // --- what tests and tools look at -------------------------------------------
    const PageContent& getContent() const { return content_; }
    // Null for a short name the page does not have.
    engine::Sprite* getPicture(const std::string& shortName) const;
    const std::vector<engine::Sprite*>& getPictures() const { return pictures; }
    engine::Sprite* getPanelStory() const { return panelStory; }
    // Line k, 1 to 4; null outside.
    engine::Label* getLine(int k) const;
    engine::MenuItemSprite* getButtonHome() const { return buttonHome; }
    engine::MenuItemSprite* getButtonNext() const { return buttonNext; }
    engine::MenuItemSprite* getButtonPrev() const { return buttonPrev; }
    engine::MenuItemToggle* getVoiceToggle() const { return voiceToggle; }
    engine::MenuItemToggle* getNarrationToggle() const { return narrationToggle; }
    // The id of the clip last played for a slot (1-based); 0 before any.
    int getVoiceClipId(int slot) const;
    // False for a name that is no target.
    bool isReady(const std::string& target) const;
    const engine::Rect& getTouchRect(const std::string& target) const;
    LeaveTarget getLeaveTarget() const { return leaveTarget; }
    bool hasHandedOver() const { return handOver_.isClaimed(); }

    // Where the text panel, the lines and the toggles stand.
    static const engine::Vec2 kPanelShown, kPanelHidden;
    static const engine::Vec2 kVoiceToggleShown, kVoiceToggleHidden;
    static const engine::Vec2 kNarrationToggleShown, kNarrationToggleHidden;
    static engine::Vec2 lineShown(int k);   // 1..4
    static engine::Vec2 lineHidden(int k);  // 1..4

protected:
    explicit StoryPage(const PageContent& content);

    // A page class names its own steps ("Animasi2", "sVoice2_add") here, so
    // the tables reach them through the class and it can give one a body of
    // its own. `picture` is the picture of the track that calls the step,
    // null for a step the voice sequence or the opening runs.
    using PageStep = std::function<void(engine::Node* picture)>;
    void addPageStep(const std::string& name, PageStep step);

private:
    struct Track {
        int picture = -1;  // index into pictures
        ScriptTrack steps;
    };

    int targetIndex(const std::string& target) const;
    ScriptHooks hooksFor(int target);
    void parseScripts();
    void buildPictures();
    void buildTextPanel();
    void buildButtons();
    void placeTextPanel(bool shown, float seconds);
    void showStoryLines(int firstLine);
    void colourLines(int redLine);
    void bounceThenClose(engine::Node* button);
    void handOver();

    const PageContent& content_;

    // Members in the order every page keeps them.
    engine::Menu* buttonMenu = nullptr;
    std::vector<engine::Sprite*> pictures;
    engine::Sprite* panelStory = nullptr;
    std::vector<engine::Label*> lines;
    engine::MenuItemSprite* buttonHome = nullptr;
    engine::MenuItemSprite* buttonNext = nullptr;
    engine::MenuItemSprite* buttonPrev = nullptr;
    engine::MenuItemToggle* voiceToggle = nullptr;
    engine::MenuItemToggle* narrationToggle = nullptr;
    std::vector<int> voiceClipIds;
    std::vector<bool> readyFlags;
    std::vector<engine::Rect> touchRects;
    LeaveTarget leaveTarget = LeaveTarget::Menu;

    // Read once from the tables when the page is built.
    std::map<std::string, int> pictureIndex_;
    std::vector<std::vector<Track>> targetTracks_;  // by target
    std::vector<Track> ambientTracks_;
    std::map<std::string, ScriptTrack> stepScripts_;
    std::map<std::string, PageStep> pageSteps_;
    screen_kit::HandOver handOver_;
};

}  // namespace story
