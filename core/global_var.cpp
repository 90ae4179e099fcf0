/*
 * Holds the app's shared state and small helpers for number and timer text, placing nodes, scaled
 * rectangles, stopping a layer and random picks. The placing helpers share one sum: a child's
 * coordinates start at its parent's lower left corner, so half the size is added to measure from
 * the centre. The button overloads for a label and a sprite make two copies and end in the
 * three-node overload, which does the attaching. Helpers given a null target return without
 * changing anything.
 */
#include "core/global_var.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"

int GlobalVar::resultsGame = 0;
int GlobalVar::resultsType = 0;
int GlobalVar::resultsStar = 0;
int GlobalVar::resultsScore = 0;
engine::Vec2 GlobalVar::relativeSize{0.0f, 0.0f};
engine::Size GlobalVar::winSize{0.0f, 0.0f};
int GlobalVar::language = 0;

namespace {

const char* const kLetters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                  "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

// The smallest threshold is tested first, because 7 also passes the tests for 99 and 999. With
// digits 4, 7 gives "0007", 42 gives "0042" and 420 gives "0420"; a value longer than asked is
// printed whole.
std::string zeroPadded(int value, int digits) {
    // Values below each threshold get the full padding, negative ones too ("0-5").
    std::string zeros;
    if (digits >= 2 && value <= 9) zeros = std::string(static_cast<std::size_t>(digits - 1), '0');
    else if (digits >= 3 && value <= 99) zeros = std::string(static_cast<std::size_t>(digits - 2), '0');
    else if (digits >= 4 && value <= 999) zeros = "0";
    return zeros + std::to_string(value);
}

std::string twoDigits(int value) { return value > 9 ? std::to_string(value) : "0" + std::to_string(value); }

}  // namespace

void GlobalVar::setLabelWithValue(engine::Label* label, int value, int digits) {
    if (!label || digits < 1 || digits > 4) return;
    label->setString(zeroPadded(value, digits));
}

// Minutes and seconds are padded separately: 125 gives "02:05" and 6000 gives "100:00".
void GlobalVar::setLabelTimer(engine::Label* label, int seconds) {
    if (!label) return;
    label->setString(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

void GlobalVar::setAnchor(engine::Node* node, const engine::Vec2& anchor) {
    if (!node) return;
    // The old anchor must be read before it is overwritten, since the move is the content size
    // times the change in anchor: a node 100 wide going from x anchor 0.5 to 0 moves 50 to the
    // left.
    const engine::Vec2 old = node->getAnchorPoint();
    node->setAnchorPoint(anchor);
    const engine::Size size = node->getContentSize();
    const engine::Vec2 p = node->getPosition();
    node->setPosition(p.x + size.width * (anchor.x - old.x), p.y + size.height * (anchor.y - old.y));
}

void GlobalVar::addChildFromParent(engine::Node* child, engine::Node* parent, bool relative) {
    if (!child || !parent) return;
    parent->addChild(child);
    const engine::Size size = parent->getContentSize();
    const engine::Vec2 p = child->getPosition();
    // The child's position is read as an offset from the parent's centre: (10, 0) in a 200 by 100
    // parent becomes (110, 50).
    if (relative) {
        child->setPosition(p.x + size.width * 0.5f, p.y + size.height * 0.5f);
    } else {
        // Here both positions are in the same space and the parent's is taken as its centre: a
        // child at (310, 200) over a 200 by 100 parent at (300, 200) becomes (110, 50).
        const engine::Vec2 origin = parent->getPosition();
        child->setPosition(p.x - origin.x + size.width * 0.5f, p.y - origin.y + size.height * 0.5f);
    }
}

// An int selects this overload and a bool the one above, so passing 1 sets a z-order, not relative
// placing.
void GlobalVar::addChildFromParent(engine::Node* child, engine::Node* parent, int zOrder) {
    if (!child || !parent) return;
    addChildFromParent(child, parent, true);
    child->setLocalZOrder(zOrder);
}

void GlobalVar::addChildFromParent(engine::Node* child, engine::Node* parent, float dx, float dy) {
    if (!child || !parent) return;
    parent->addChild(child);
    const engine::Size size = parent->getContentSize();
    const engine::Vec2 p = child->getPosition();
    child->setPosition(p.x + size.width * 0.5f + dx, p.y + size.height * 0.5f + dy);
}

void GlobalVar::addChildNodeToButton(engine::Node* nodeNormal, engine::Node* nodePressed, engine::Node* nodeDisabled,
                                     engine::MenuItemSprite* button, bool keepPlace, float dx, float dy) {
    if (!button) return;
    engine::Node* pictures[3] = {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()};
    engine::Node* decorations[3] = {nodeNormal, nodePressed, nodeDisabled};
    for (engine::Node* picture : pictures) {
        if (!picture) continue;
        // Cascading lets a tint or fade of the picture reach the decoration hung on it.
        picture->setCascadeColorEnabled(true);
        picture->setCascadeOpacityEnabled(true);
    }
    const engine::Size size = button->getContentSize();
    const engine::Vec2 buttonPosition = button->getPosition();
    for (int i = 0; i < 3; ++i) {
        if (!pictures[i] || !decorations[i]) continue;
        pictures[i]->addChild(decorations[i]);
        // With keepPlace the decoration stays where it was relative to the button, and dx and dy
        // are ignored. Otherwise its old position is dropped and dx and dy count from the button's
        // centre.
        if (keepPlace) {
            const engine::Vec2 p = decorations[i]->getPosition();
            decorations[i]->setPosition(size.width / 2 - buttonPosition.x + p.x,
                                        size.height / 2 - buttonPosition.y + p.y);
        } else {
            decorations[i]->setPosition(size.width / 2 + dx, size.height / 2 + dy);
        }
    }
}

void GlobalVar::addChildNodeToButton(engine::Label* label, engine::MenuItemSprite* button, bool keepPlace, float dx,
                                     float dy) {
    if (!label || !button) return;
    // The label itself goes on the normal picture; the pressed and disabled pictures need nodes of
    // their own.
    engine::Label* copies[2] = {label->cloneLabel(), label->cloneLabel()};
    for (engine::Label* copy : copies) copy->setLocalZOrder(label->getLocalZOrder());
    addChildNodeToButton(label, copies[0], copies[1], button, keepPlace, dx, dy);
}

void GlobalVar::addChildNodeToButton(engine::Sprite* sprite, engine::MenuItemSprite* button, bool keepPlace, float dx,
                                     float dy) {
    if (!sprite || !button) return;
    engine::Sprite* copies[2];
    for (engine::Sprite*& copy : copies) {
        // The copies carry over just the frame, z-order, scale, position and colour. The position
        // matters when keepPlace is set, because the attaching overload reads it.
        copy = engine::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
        copy->setLocalZOrder(sprite->getLocalZOrder());
        copy->setScale(sprite->getScaleX(), sprite->getScaleY());
        copy->setPosition(sprite->getPosition());
        copy->setColor(sprite->getColor());
    }
    addChildNodeToButton(sprite, copies[0], copies[1], button, keepPlace, dx, dy);
}

engine::Rect GlobalVar::cloneBoundingBoxWithScale(engine::Node* node, float scale) {
    return cloneBoundingBoxWithScale(node, scale, scale, 0.0f, 0.0f);
}

// The rectangle is centred on the node's position whatever its anchor, and ignores the node's own
// scale. A 100 by 50 node at (200, 100) with both scales 0.5 and no offset gives corner (175,
// 87.5) and size 50 by 25.
engine::Rect GlobalVar::cloneBoundingBoxWithScale(engine::Node* node, float sx, float sy, float dx, float dy) {
    if (!node) return engine::Rect::ZERO;
    const engine::Size size = node->getContentSize();
    const float w = size.width * sx;
    const float h = size.height * sy;
    const engine::Vec2 centre = node->getPosition() + engine::Vec2(dx, dy);
    return engine::Rect(centre.x - w * 0.5f, centre.y - h * 0.5f, w, h);
}

void GlobalVar::layerCleanup(engine::Node* layer) {
    if (!layer) return;
    layer->unscheduleAllCallbacks();
    layer->stopAllActions();
    // The references keep the children alive, and the separate list keeps the loop valid if
    // stopping one changes the layer's children.
    std::vector<engine::RefPtr<engine::Node>> children;
    for (engine::Node* child : layer->getChildren()) children.emplace_back(child);
    for (auto& child : children) {
        child->stopAllActions();
        child->unscheduleAllCallbacks();
    }
}

void GlobalVar::shuffle(int* values, unsigned int count) {
    if (!values || count < 2) return;
    for (unsigned int i = 0; i + 1 < count; ++i) {
        // The divisor keeps j within i..count-1: with 4 values left it is 536870912, so the
        // largest rand() result, 2147483647, gives offset 3.
        const unsigned int j = i + static_cast<unsigned int>(std::rand()) / (2147483647u / (count - i) + 1u);
        std::swap(values[i], values[j]);
    }
}

int GlobalVar::getRandom(int lower, int upper) { return engine::randomInt(lower, upper); }

// Index 0 is "A", so 0 to 4 draws "A" to "E". The pointer is to a constant string, which the
// caller must not free.
const char* GlobalVar::getRandomHuruf(int lower, int upper) {
    if (lower < 0) lower = 0;
    if (upper > 25) upper = 25;
    // A range that lies wholly outside the alphabet still yields a letter.
    const int index = engine::randomInt(lower, upper);
    return kLetters[index < 0 ? 0 : (index > 25 ? 25 : index)];
}
