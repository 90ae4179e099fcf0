// MenuItem: a tappable thing inside a Menu.
//
// The menu finds the item under a finger, marks it selected while the finger
// holds it and activates it when the finger lifts on it. activate() runs the
// callback, with the item as the sender, only while the item is enabled; code
// may call it too (a screen "pressing" a button itself). The callback may
// replace itself, remove the item or replace the scene.
//
// Hit area: the item's own rectangle (0, 0, content size) under its current
// transform, edges included. Children do not enlarge it, and an item scaled
// to zero on either axis cannot be hit. Like other nodes an item is placed by
// its centre (anchor (0.5, 0.5)).
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

class MenuItem : public Node {
public:
    // The sender is the item that was tapped (a toggle for a toggle's tap).
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create();
    static MenuItem* create(const Callback& callback);

    void setCallback(const Callback& callback);
    bool hasCallback() const { return static_cast<bool>(callback_); }

    // Runs the callback if the item is enabled.
    virtual void activate();

    // The finger holds the item (selected) or has left it (unselected).
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }

    // A disabled item takes no touches and activate() does nothing.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Whether a design-space point lies on the item (see above).
    bool containsWorldPoint(const Vec2& worldPoint) const;

protected:
    MenuItem();
    bool initWithCallback(const Callback& callback);

    bool selected_ = false;
    bool enabled_ = true;

private:
    Callback callback_;
    bool callbackReplaced_ = false;
};

}  // namespace engine
