/*
 * Implements the scene tree: parents hold a reference to each child, children point back without
 * one, and enter, exit and cleanup calls travel down from parent to child. Colour and opacity are
 * pushed down when they change, while transforms are worked out on request by climbing the
 * parents. Child order is repaired lazily, when getChildren is called. Actions, scheduled
 * callbacks and event listeners live in the Director's services, keyed by node, and wait there
 * while the node is paused or not running.
 */
#include "engine/scene/node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/actions/action.h"
#include "engine/base/log.h"
#include "engine/actions/action_manager.h"
#include "engine/director/director.h"
#include "engine/director/scheduler.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// Shared by all nodes and raised on each insertion, so a child that is removed and added again
// sorts after its siblings of equal z order.
unsigned long long g_nextOrderOfArrival = 1;
}

Node* Node::create() {
    return autoreleased(new Node());
}

Node::Node() = default;

Node::~Node() {
    // peekInstance may give null, and then there are no services to leave.
    if (Director* director = Director::peekInstance()) {
        director->getScheduler()->forgetTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    if (userObject_) userObject_->release();
    for (Node* child : children_) {
        // A child retained elsewhere outlives this node, so its back pointer is cleared before the
        // release. No exit or cleanup callbacks run here.
        child->parent_ = nullptr;
        child->release();
    }
}

// ---------------------------------------------------------------- geometry


void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    // An anchor of (0.5, 0.5) on a 100 x 50 node gives (50, 25).
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }
void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }

void Node::setRotation(float degrees) { rotation_ = degrees; }

// -------------------------------------------------------------- appearance

void Node::setVisible(bool visible) { visible_ = visible; }

void Node::setOpacity(int opacity) {
    // Clamping comes before the cast, which would otherwise wrap: 300 becomes 255 here, not 44.
    opacity_ = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
    uint8_t parentOpacity = 255;
    // A parent that does not cascade counts as fully opaque, as does having no parent.
    if (parent_ && parent_->isCascadeOpacityEnabled()) parentOpacity = parent_->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is taken as int, so it cannot overflow, and the division rounds down: own 128
    // under a parent's 128 gives 16384 / 255 = 64. opacity_ itself is untouched, so the node's own
    // setting survives changes in its parents.
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    if (cascadeOpacity_) {
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    Color3B parentColor = Color3B::WHITE;
    if (parent_ && parent_->isCascadeColorEnabled()) parentColor = parent_->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is scaled like the opacity: 200 under a parent's 100 gives 20000 / 255 = 78,
    // and a white parent changes nothing.
    displayedColor_.r = static_cast<uint8_t>(color_.r * parentColor.r / 255);
    displayedColor_.g = static_cast<uint8_t>(color_.g * parentColor.g / 255);
    displayedColor_.b = static_cast<uint8_t>(color_.b * parentColor.b / 255);
    if (cascadeColor_) {
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    if (enabled) {
        updateDisplayedOpacity(parent_ && parent_->isCascadeOpacityEnabled() ? parent_->getDisplayedOpacity() : 255);
    } else {
        // updateDisplayedOpacity no longer reaches the children once the flag is off, so they are
        // reset here as if under an opaque parent. Otherwise they would keep the last value pushed
        // to them.
        for (Node* child : children_) child->updateDisplayedOpacity(255);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    if (enabled) {
        updateDisplayedColor(parent_ && parent_->isCascadeColorEnabled() ? parent_->getDisplayedColor()
                                                                          : Color3B::WHITE);
    } else {
        // As with opacity, the children must shed the tint they were last given.
        for (Node* child : children_) child->updateDisplayedColor(Color3B::WHITE);
    }
}

// ---------------------------------------------------------------- identity

void Node::setUserObject(Ref* object) {
    // Retaining first matters when the same object is set again: releasing first could destroy it.
    // Null just drops the old object.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

std::string Node::getClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The typeid of *this gives the dynamic type, so a subclass reports its own name.
    // __cxa_demangle allocates the result with malloc, hence the free below, which accepts null;
    // on failure the mangled name is returned.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    return name;
}

// --------------------------------------------------------------- hierarchy

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Set before the insertion because a running parent calls the child's onEnter at once, and
    // that callback may look at the tag. The overload with a name keeps the same order.
    child->setTag(tag);
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->setName(name);
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    // A child is never moved from one parent to another here: the caller must remove it from the
    // old one first.
    if (child->parent_ || child == this) {
        log("Node::addChild: the child already has a parent; ignored");
        return;
    }
    // This is the parent's reference, given back in detachChild or in the destructor.
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = g_nextOrderOfArrival++;
    children_.push_back(child);
    childrenDirty_ = true;
    // The child may come with values from another parent or from none, so both are worked out
    // again before any enter callback can read them.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    // The parent has already entered, so the new child is brought up to the same state now. Under
    // a parent that is not running, the child waits for the parent's onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    // Keep the child alive through its exit callbacks.
    child->retain();
    // The exit callbacks and cleanup run while parent_ is still set, so they can still reach the
    // parent and the scene.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, the actions, callbacks and listeners stay registered; onExit has paused
    // them, and they resume if the node enters again.
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<long>(index));
    child->release();  // the parent's reference
    child->release();  // ours
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    // A node that is not a direct child is ignored; deeper descendants are not searched.
    if (it == children_.end()) return;
    detachChild(child, static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // Removes just the first match in child order, even if several children share the tag.
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// Children go from the back of the list, so each erase has no later elements to shift.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so this node can be destroyed by the time the call
    // returns.
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only, in sorted order, so among equal tags the lowest z order wins,
    // then the earliest arrival.
    for (Node* child : getChildren()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getChildren()) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    // Lower z order comes first and arrival breaks ties: children added with z 0, 1, 0 end up as
    // first, third, second.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenDirty_ = false;
}

const std::vector<Node*>& Node::getChildren() const {
    // The returned reference is to the live list, which adding or removing children changes. Code
    // that calls out to children while looping must therefore copy it first, as the life cycle
    // methods do.
    sortChildrenIfNeeded();
    return children_;
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    // The root is the only candidate, so a tree whose root is not a Scene gives null, and a Scene
    // asked directly gives itself.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::setLocalZOrder(int z) {
    if (localZOrder_ == z) return;
    localZOrder_ = z;
    // Only marks the parent's list; the sort waits for the next getChildren, so many changes in a
    // row cost one sort. The arrival number stays as it was.
    if (parent_) parent_->childrenDirty_ = true;
}

// -------------------------------------------------------------- transforms

AffineTransform Node::getNodeToParentTransform() const {
    const float radians = degreesToRadians(rotation_);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Clockwise rotation in a y-up space.
    AffineTransform t;
    // At 90 degrees and scale 1 this gives a = 0, b = -1, c = 1, d = 0, so the point (1, 0) goes
    // to (0, -1), a quarter turn clockwise.
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    Vec2 anchor = ignoreAnchorPointForPosition_ ? Vec2::ZERO : getAnchorPointInPoints();
    // position + R*S*(p - anchor)
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Works outward from the node to the root, combining one ancestor at a time. Nothing is
    // cached, so the cost grows with depth; without a parent the result is the node-to-parent
    // transform.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
    // The result is in the parent's space and covers this node's content size only, not its
    // children.
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// -------------------------------------------------------------- life cycle

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their callbacks is entered by
    // insertChild.
    running_ = true;
    resume();
    // Copy: an enter callback may change the children.
    std::vector<Node*> children = getChildren();
    // The references keep the copied pointers valid even if a callback removes a sibling.
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        // Skips children that a callback has moved away and those already entered, such as one
        // removed and added again meanwhile.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
    for (Node* child : children) child->release();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children = getChildren();
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
    for (Node* child : children) child->release();
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = getChildren();
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
    for (Node* child : children) child->release();
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added by an exit callback is not entered by
    // insertChild.
    running_ = false;
    std::vector<Node*> children = getChildren();
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
    for (Node* child : children) child->release();
}

void Node::cleanup() {
    // Unlike pause, this drops the registrations for good, and it goes through the whole subtree.
    if (Director* director = Director::peekInstance()) {
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    std::vector<Node*> children = getChildren();
    for (Node* child : children) child->retain();
    for (Node* child : children) child->cleanup();
    for (Node* child : children) child->release();
}

void Node::pause() {
    Director* director = Director::peekInstance();
    if (!director) return;
    // Affects this node alone; onExit reaches the subtree because each child's onExit pauses
    // itself.
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    director->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    Director* director = Director::peekInstance();
    if (!director) return;
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
    director->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// ----------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // A node that is not running, or that was paused, keeps new actions waiting.
    getActionManager()->addAction(action, this, !running_ || getScheduler()->isTargetPaused(this));
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return getActionManager()->getNumberOfRunningActionsInTarget(this); }

// ------------------------------------------------------ scheduled callbacks

void Node::schedule(const SchedulerCallback& callback, float interval, const std::string& key) {
    // On a node that is not running the callback is registered as paused, and the resume in
    // onEnter sets it going.
    getScheduler()->schedule(callback, this, interval, Scheduler::REPEAT_FOREVER, 0.0f, !running_, key);
}

void Node::schedule(const SchedulerCallback& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    getScheduler()->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const SchedulerCallback& callback, float delay, const std::string& key) {
    // A repeat count of 0 means a single call, so only the delay decides when it comes.
    getScheduler()->schedule(callback, this, 0.0f, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

void Node::scheduleUpdate() {
    // The fixed key lets unscheduleUpdate find this callback. The lambda holds a bare this and
    // does not keep the node alive; the destructor has the scheduler forget the node.
    getScheduler()->schedule([this](float dt) { update(dt); }, this, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f,
                             !running_, Scheduler::UPDATE_KEY);
}

void Node::unscheduleUpdate() { getScheduler()->unschedule(Scheduler::UPDATE_KEY, this); }

void Node::update(float) {}

// ---------------------------------------------------------------- services

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

// One hidden ancestor is enough for false. Opacity plays no part, and the root need not be a
// Scene.
bool Node::isVisibleUpToTheRoot() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace engine
