#include "engine/ui/menu.h"

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

Menu::Menu() {
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->retain();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    touchListener_->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    touchListener_->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    touchListener_->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
}

Menu::~Menu() {
    // The node's own teardown unregisters the listener; ours is the last reference.
    if (Director* director = Director::peekInstance()) {
        director->getEventDispatcher()->removeEventListener(touchListener_);
    }
    touchListener_->release();
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size window = getContentSize();
    setPosition(window.width / 2, window.height / 2);
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    // Registered on entering rather than when built, so a menu that was
    // cleaned up and added again still hears touches.
    if (!touchListener_->isRegistered()) {
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    }
}

void Menu::onExit() {
    // A finger held across the exit never ends here.
    stopTracking();
    Layer::onExit();
}

bool Menu::takesTouches() const {
    return enabled_ && isVisibleUpToTheRoot();
}

MenuItem* Menu::itemAt(const Vec2& location) const {
    const std::vector<Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->containsWorldPoint(location)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selectedItem_.get()) return;
    RefPtr<MenuItem> previous = selectedItem_;
    selectedItem_ = item;
    if (previous) previous->unselected();
    if (item) item->selected();
}

void Menu::stopTracking() {
    tracking_ = false;
    select(nullptr);
}

bool Menu::onTouchBegan(Touch* touch) {
    // A claim lost without an end (the menu's node was paused) frees the menu.
    if (tracking_ && !touchListener_->isClaimingTouch(trackedTouchId_)) stopTracking();
    if (tracking_ || !takesTouches()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    tracking_ = true;
    trackedTouchId_ = touch->getID();
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_ || touch->getID() != trackedTouchId_) return;
    select(takesTouches() ? itemAt(touch->getLocation()) : nullptr);
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracking_ || touch->getID() != trackedTouchId_) return;
    RefPtr<MenuItem> held = selectedItem_;
    stopTracking();
    if (!held || !takesTouches()) return;
    // Fires only if the finger lifts on the item it holds, which must still be in this menu.
    if (held->getParent() == this && itemAt(touch->getLocation()) == held.get()) held->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (!tracking_ || touch->getID() != trackedTouchId_) return;
    stopTracking();
}

}  // namespace engine
