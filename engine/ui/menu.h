// Menu: a full-window node that holds menu items and handles their touches.
//
// The menu registers its own swallowing one-by-one touch listener at its
// scene-graph place (so it hears a touch before the node it sits on, when it
// is drawn above it). A touch that lands on an item is taken and selects the
// item; as the finger moves the selection follows it from item to item (and
// to none off the items); when the finger lifts, the item under it fires if
// it is the selected one. So a touch that begins on one item and ends on
// another fires the second only if the finger travelled there; lifting off
// every item, or on an item the finger jumped to without moving, fires
// nothing. A cancelled touch fires nothing.
//
// The menu takes no touches while it is disabled, hidden or inside a hidden
// node; a menu disabled or hidden while a finger holds an item fires nothing
// when it lifts. Hidden or disabled items take no touches. Items in front
// (higher z, later added) are hit first. One finger at a time: a second
// finger is passed on to what lies behind.
//
// Like a layer, a menu places its lower-left corner at its position. Its
// default position is the middle of the window, so items placed around
// (0, 0) gather at the window's centre; screens that place items in window
// coordinates set the menu at (0, 0).
#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "engine/ui/menu_item.h"

namespace engine {

class EventListenerTouchOneByOne;
class Touch;

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    // Menu::create(itemA, itemB); a trailing nullptr is allowed and ignored.
    template <typename... Items>
    static Menu* create(MenuItem* first, Items... rest) {
        return createWithArray(std::vector<MenuItem*>{first, static_cast<MenuItem*>(rest)...});
    }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The item the finger holds right now, if any.
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;

protected:
    Menu();
    ~Menu() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

private:
    bool takesTouches() const;
    MenuItem* itemAt(const Vec2& location) const;
    void select(MenuItem* item);
    void stopTracking();

    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);

    EventListenerTouchOneByOne* touchListener_ = nullptr;  // retained
    bool enabled_ = true;
    bool tracking_ = false;
    int trackedTouchId_ = 0;
    RefPtr<MenuItem> selectedItem_;
};

}  // namespace engine
