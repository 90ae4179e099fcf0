// Engine demo: builds a scene, runs eased actions, timed callbacks and a
// transition for a few virtual seconds, and prints the recorder's timeline.
#include <cstdio>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/base/recorder.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/director/view.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

using namespace engine;

int main() {
    setLogEcho(false);
    // The sink is added before the director and view exist, so events recorded while they are set
    // up are printed too.
    Recorder::instance().addSink([](const TraceEvent& e) { std::printf("%s\n", e.toJsonLine().c_str()); });

    Director* director = Director::getInstance();
    View* view = View::create("Engine demo");
    director->setOpenGLView(view);
    view->setDesignResolutionSize(1024, 768, ResolutionPolicy::FixedHeight);

    Scene* first = Scene::create();
    Layer* layer = Layer::create();
    first->addChild(layer, 0, 1);
    director->runWithScene(first);

    layer->schedule([](float) { log("one second has passed"); }, 1.0f, 1, 0.0f, "seconds");

    Node* ball = Node::create();
    ball->setContentSize(Size(64, 64));
    ball->setPosition(100, 384);
    layer->addChild(ball);
    // The steps run one after another. The ball starts at x 100, stands at 400 after the
    // one-second move and at 600 after the one-second jump, whose fade runs alongside it. That
    // takes about two seconds, so both callbacks log before the scene changes at 2.5.
    ball->runAction(Sequence::create({
        EaseBackOut::create(MoveBy::create(1.0, Vec2(300, 0))),
        CallFuncN::create([](Node* n) {
            log("the ball arrived at (%.1f, %.1f)", double(n->getPositionX()), double(n->getPositionY()));
        }),
        Spawn::create({JumpBy::create(1.0, Vec2(200, 0), 80, 2), FadeOut::create(1.0)}),
        CallFuncN::create([](Node* n) {
            log("the ball jumped to x %.1f and faded to opacity %d", double(n->getPositionX()), n->getOpacity());
        }),
    }));
    // The one-second page turn starts at 2.5 and so finishes well inside the five virtual seconds
    // of the loop below.
    layer->scheduleOnce([director](float) {
        Scene* next = Scene::create();
        next->addChild(LayerColor::create(Color4B(40, 40, 200, 255)), 0, 1);
        director->setDepthTest(true);
        director->replaceScene(TransitionPageTurn::create(1.0, next, false));
    }, 2.5f, "turn");

    while (director->getTotalTime() < 5.0 && !director->isEnded()) director->mainLoop();
    // The loop above can stop on time alone, so the end is requested here and given one more pass
    // of the main loop before the singleton is reset.
    director->end();
    director->mainLoop();
    Director::resetInstance();
    return 0;
}
