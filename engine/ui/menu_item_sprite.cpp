/*
 * Keeps up to three child nodes as button pictures and shows the one that fits the item's state.
 * The setters put a node into a role through replaceImage(), and changes of the pressed or enabled
 * flag end, like theirs, in updateImagesVisibility(), which works out the visible picture anew.
 * The role pointers take no reference of their own, so a child that is removed must leave its role
 * first.
 */
#include "engine/ui/menu_item_sprite.h"

#include "engine/base/log.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const Callback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    auto* item = new MenuItemSprite();
    item->initWithNormalSprite(normal, selected, disabled, callback);
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    initWithCallback(callback);
    setNormalImage(normal);
    setSelectedImage(selected);
    // A null argument empties its role, so re-initialising without a disabled picture removes the
    // old one.
    setDisabledImage(disabled);
    if (!normal) log("MenuItemSprite: no normal picture; the item has no size and cannot be hit");
    return normal != nullptr;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return;
    if (image && image->getParent() && image->getParent() != this) {
        log("MenuItemSprite: the picture belongs to another node; ignored");
        return;
    }
    // A picture that moves from one role to another keeps its node.
    if (image && image->getParent() == this) {
        // A picture fills one role at most. With A as normal and B as selected, setNormalImage(B)
        // empties the selected role here, puts B in the normal slot and then removes A, which no
        // role holds any more.
        if (image == normalImage_) normalImage_ = nullptr;
        if (image == selectedImage_) selectedImage_ = nullptr;
        if (image == disabledImage_) disabledImage_ = nullptr;
    }
    Node* old = slot;
    slot = image;
    if (old && old != normalImage_ && old != selectedImage_ && old != disabledImage_) {
        // Not through our removeChild, which would clear the new slot.
        Node::removeChild(old, true);
    }
    if (image) {
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        if (!image->getParent()) addChild(image);
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage_, image);
    // The size is read from the slot, not from the argument, because replaceImage() may have
    // refused the new picture and kept the old one.
    setContentSize(normalImage_ ? normalImage_->getContentSize() : Size::ZERO);
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabledImage_, image);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // Disabled wins over pressed, and a state without its own picture falls back to the normal
    // one. selected_ survives disabling, so an item enabled again while still marked selected
    // shows the pressed picture at once.
    const bool showSelected = enabled_ && selected_ && selectedImage_;
    const bool showDisabled = !enabled_ && disabledImage_;
    if (normalImage_) normalImage_->setVisible(!showSelected && !showDisabled);
    if (selectedImage_) selectedImage_->setVisible(showSelected);
    if (disabledImage_) disabledImage_->setVisible(showDisabled);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::forgetImage(const Node* child) {
    if (child == normalImage_) {
        normalImage_ = nullptr;
        setContentSize(Size::ZERO);
    }
    if (child == selectedImage_) selectedImage_ = nullptr;
    if (child == disabledImage_) disabledImage_ = nullptr;
}

void MenuItemSprite::removeChild(Node* child, bool cleanup) {
    // The role is emptied before the removal, which may destroy the child. The refresh afterwards
    // matters too: when a disabled item loses its disabled picture, the normal one becomes visible
    // again.
    forgetImage(child);
    MenuItem::removeChild(child, cleanup);
    updateImagesVisibility();
}

void MenuItemSprite::removeAllChildrenWithCleanup(bool cleanup) {
    // No refresh follows, since no picture is left to show or hide.
    normalImage_ = selectedImage_ = disabledImage_ = nullptr;
    setContentSize(Size::ZERO);
    MenuItem::removeAllChildrenWithCleanup(cleanup);
}

}  // namespace engine
