// MenuItemSprite: a picture button with three pictures.
//
// The normal picture shows at rest, the selected picture while a finger holds
// the item, the disabled picture while the item is disabled (without one the
// normal picture shows). Any node serves as a picture. Each becomes a child
// of the item with its anchor at its lower-left corner; its position is kept
// (the pressed picture of a shrunk button is placed by its maker). The item's
// content size is the normal picture's.
//
// Re-initialising with new pictures (initWithNormalSprite) removes the old
// pictures, with clean-up, together with whatever was added to them; other
// children of the item stay. A picture that already belongs to another
// parent is refused with a log line.
#pragma once

#include "engine/ui/menu_item.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, const Callback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const Callback& callback);

    // Also re-initialises an existing item: new pictures and a new callback.
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback);

    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void forgetImage(const Node* child);
    void updateImagesVisibility();

    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

}  // namespace engine
