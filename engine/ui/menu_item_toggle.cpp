/*
 * Holds a list of retained items and makes the one at selectedIndex_ its child, tracked by shown_.
 * Taps, setSelectedIndex() and the first addSubItem() lead to showSelected(), which swaps the
 * child, takes over its size and passes the pressed state on. Pressed changes go to the shown item
 * alone, enabled changes to the whole list. Removing the shown child empties shown_ but leaves the
 * item in the list, so it can be shown again.
 */
#include "engine/ui/menu_item_toggle.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

MenuItemToggle* MenuItemToggle::createWithCallback(const Callback& callback, const std::vector<MenuItem*>& items) {
    auto* toggle = new MenuItemToggle();
    toggle->initWithCallback(callback, items);
    toggle->autorelease();
    return toggle;
}

// With a single state a tap stays on it: (0 + 1) % 1 is 0.
MenuItemToggle* MenuItemToggle::create(MenuItem* item) { return createWithCallback(nullptr, std::vector<MenuItem*>{item}); }

MenuItemToggle::~MenuItemToggle() {
    for (MenuItem* item : subItems_) item->release();
}

bool MenuItemToggle::initWithCallback(const Callback& callback, const std::vector<MenuItem*>& items) {
    MenuItem::initWithCallback(callback);
    for (MenuItem* item : items) {
        if (item) addSubItem(item);
    }
    return !subItems_.empty();
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    // A hidden state has no parent, so the list is searched as well to catch a second adding of
    // it.
    if (item->getParent() || std::find(subItems_.begin(), subItems_.end(), item) != subItems_.end()) {
        log("MenuItemToggle: the sub-item belongs to another node already; ignored");
        return;
    }
    item->retain();
    item->setEnabled(enabled_);
    subItems_.push_back(item);
    if (!shown_) showSelected();
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return selectedIndex_ < subItems_.size() ? subItems_[selectedIndex_] : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= subItems_.size()) {
        log("MenuItemToggle: no state %u (the toggle has %zu); ignored", index, subItems_.size());
        return;
    }
    // The same index still goes on when nothing is shown, for example after the shown child was
    // removed, and puts the item back.
    if (index == selectedIndex_ && shown_) return;
    selectedIndex_ = index;
    showSelected();
}

void MenuItemToggle::showSelected() {
    MenuItem* item = getSelectedItem();
    if (!item || item == shown_) return;
    if (shown_) {
        MenuItem* old = shown_;
        shown_ = nullptr;
        // The toggle still keeps it; its actions stay for when it shows again.
        MenuItem::removeChild(old, false);
    }
    if (item->getParent()) {
        log("MenuItemToggle: the state's item was given to another node; not shown");
        return;
    }
    shown_ = item;
    addChild(item);
    const Size size = item->getContentSize();
    setContentSize(size);
    const Vec2 anchor = item->getAnchorPointInPoints();
    // Using the anchor's own offset as the position puts the lower-left corner at (0, 0): a 100 x
    // 40 item with anchor (0.5, 0.5) goes to (50, 20).
    item->setPosition(item->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : anchor);
    if (selected_) {
        item->selected();
    } else {
        item->unselected();
    }
}

void MenuItemToggle::activate() {
    // Checked here as well as in the base, since the state changes before the base is called. With
    // three states the index runs 0, 1, 2, 0; a toggle without a callback still switches.
    if (!enabled_) return;
    if (!subItems_.empty()) setSelectedIndex((selectedIndex_ + 1) % static_cast<unsigned int>(subItems_.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (shown_) shown_->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (shown_) shown_->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : subItems_) item->setEnabled(enabled);
}

void MenuItemToggle::removeChild(Node* child, bool cleanup) {
    if (child && child == shown_) shown_ = nullptr;
    MenuItem::removeChild(child, cleanup);
}

void MenuItemToggle::removeAllChildrenWithCleanup(bool cleanup) {
    shown_ = nullptr;
    MenuItem::removeAllChildrenWithCleanup(cleanup);
}

void MenuItemToggle::cleanup() {
    MenuItem::cleanup();
    // Hidden states are not children, so the base call does not reach them; the shown one is left
    // to it.
    for (MenuItem* item : subItems_) {
        if (item != shown_) item->cleanup();
    }
}

}  // namespace engine
