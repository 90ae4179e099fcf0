#include "engine/scene/scene.h"

#include "engine/director/director.h"
#include "engine/scene/layer.h"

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
    // A screen put in without a tag: the scene's first layer.
    for (Node* child : getChildren()) {
        if (dynamic_cast<Layer*>(child)) return child->getClassName();
    }
    return getClassName();
}

}  // namespace engine
