// MenuItemToggle: a button that cycles through two or more sub-items (the
// states), showing one at a time.
//
// A tap switches to the next state first and then runs the toggle's callback,
// so the callback reads the new state; after the last state comes the first.
// setSelectedIndex from code switches without any callback. The sub-items'
// own callbacks are never run. The toggle takes the content size of the
// shown sub-item, which sits in it edge to edge; only the shown sub-item is a
// child, the toggle keeps the others.
#pragma once

#include <vector>

#include "engine/ui/menu_item.h"

namespace engine {

class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* createWithCallback(const Callback& callback, const std::vector<MenuItem*>& items);
    // createWithCallback(callback, itemA, itemB) ; a trailing nullptr is allowed and ignored.
    template <typename... Items>
    static MenuItemToggle* createWithCallback(const Callback& callback, MenuItem* first, Items... rest) {
        return createWithCallback(callback, std::vector<MenuItem*>{first, static_cast<MenuItem*>(rest)...});
    }
    static MenuItemToggle* create(MenuItem* item);

    void addSubItem(MenuItem* item);
    const std::vector<MenuItem*>& getSubItems() const { return subItems_; }

    unsigned int getSelectedIndex() const { return selectedIndex_; }
    // Shows the state; out-of-range indices are refused with a log line.
    void setSelectedIndex(unsigned int index);
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    // Also cleans up the states that are not shown.
    void cleanup() override;

protected:
    MenuItemToggle() = default;
    ~MenuItemToggle() override;
    bool initWithCallback(const Callback& callback, const std::vector<MenuItem*>& items);

private:
    void showSelected();

    std::vector<MenuItem*> subItems_;  // retained
    unsigned int selectedIndex_ = 0;
    MenuItem* shown_ = nullptr;  // the sub-item that is a child now
};

}  // namespace engine
