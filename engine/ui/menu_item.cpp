#include "engine/ui/menu_item.h"

#include <utility>

namespace engine {

MenuItem* MenuItem::create() { return create(nullptr); }

MenuItem* MenuItem::create(const Callback& callback) {
    auto* item = new MenuItem();
    item->initWithCallback(callback);
    item->autorelease();
    return item;
}

MenuItem::MenuItem() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

bool MenuItem::initWithCallback(const Callback& callback) {
    setCallback(callback);
    return true;
}

void MenuItem::setCallback(const Callback& callback) {
    callback_ = callback;
    callbackReplaced_ = true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> keepAlive(this);
    // The running callback is moved out so that it survives if it replaces
    // itself; it comes back unless it did. A nested activate() meanwhile does nothing.
    Callback running = std::move(callback_);
    callback_ = nullptr;
    callbackReplaced_ = false;
    running(this);
    if (!callbackReplaced_) callback_ = std::move(running);
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    const AffineTransform toWorld = getNodeToWorldTransform();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0f) return false;  // scaled flat
    const Vec2 local = toWorld.inverse().apply(worldPoint);
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(local);
}

}  // namespace engine
