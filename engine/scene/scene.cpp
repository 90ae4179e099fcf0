#include "engine/scene/scene.h"

#include "engine/director/director.h"

namespace engine {

Scene* Scene::create() {
    return autoreleased(new Scene());
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
}

std::string Scene::getScreenName() const {
    if (Node* screen = getChildByTag(1)) return screen->getClassName();
    return getClassName();
}

}  // namespace engine
