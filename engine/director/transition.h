// Transitions: a scene that runs the outgoing and the incoming scene for a
// duration, then leaves the incoming one running.
//
// The incoming scene is built before the transition is made. It enters (its
// actions start counting) when the transition starts; the outgoing scene
// keeps running until the transition ends, then exits and is released. No
// touch or key reaches any scene while a transition runs. Headless, a
// transition has a kind and a duration and draws nothing.
#pragma once

#include "engine/scene/scene.h"

namespace engine {

// What a transition looks like; the renderer draws by it.
enum class TransitionKind { Fade, FadeBL, FadeUp, FadeDown, PageTurn, PageTurnBack, MoveInT };

// The name the trace records: "fade", "fade_bl", "fade_up", "fade_down",
// "page_turn", "page_turn_back", "move_in_t".
const char* transitionKindName(TransitionKind kind);

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    double getDuration() const { return duration_; }
    TransitionKind getKind() const { return kind_; }
    // 0 at the start, 1 when it ends.
    double getProgress() const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    bool initWithDuration(double duration, Scene* scene, TransitionKind kind);

protected:
    TransitionScene() = default;
    ~TransitionScene() override;
    void finish();

private:
    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    double duration_ = 0.0;
    double elapsed_ = 0.0;
    TransitionKind kind_ = TransitionKind::Fade;
    bool sendCleanupToOutScene_ = true;
    bool finished_ = false;
};

// Fades out to black, then the incoming scene fades in.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(double duration, Scene* scene);
    static TransitionFade* create(double duration, Scene* scene, const Color3B& color);
    const Color3B& getFadeColor() const { return fadeColor_; }

private:
    Color3B fadeColor_ = Color3B::BLACK;
};

// Tiles of the outgoing scene fade toward the bottom-left corner.
class TransitionFadeBL : public TransitionScene {
public:
    static TransitionFadeBL* create(double duration, Scene* scene);
};

// Rows of the outgoing scene fade from bottom to top.
class TransitionFadeUp : public TransitionScene {
public:
    static TransitionFadeUp* create(double duration, Scene* scene);
};

// Rows of the outgoing scene fade from top to bottom.
class TransitionFadeDown : public TransitionScene {
public:
    static TransitionFadeDown* create(double duration, Scene* scene);
};

// A book page turn; backwards turns the page the other way.
class TransitionPageTurn : public TransitionScene {
public:
    static TransitionPageTurn* create(double duration, Scene* scene, bool backwards);
    bool isBackwards() const { return backwards_; }

private:
    bool backwards_ = false;
};

// The incoming scene slides in from the top.
class TransitionMoveInT : public TransitionScene {
public:
    static TransitionMoveInT* create(double duration, Scene* scene);
};

// A transition of `kind` (a page turn forwards or backwards as the kind
// says, a fade through black); null when `scene` is null.
TransitionScene* createTransition(TransitionKind kind, double duration, Scene* scene);

}  // namespace engine
