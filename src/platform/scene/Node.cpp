// The node tree: transforms, children in z-order, life on stage, and the node's share of the
// director's actions and timers.
#include "platform/scene/Node.h"

#include "platform/actions/ActionManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <numbers>

namespace platform {

namespace {
// One counter serves the children of all nodes. addChild and reorderChild each take the next
// number from it, and the sort uses it to break ties between equal z-orders.
unsigned nextOrderOfArrival = 1;

Scheduler& scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager& actionManager() { return Director::getInstance()->getActionManager(); }
}  // namespace

Node* Node::create() { return makeAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node()
{
    // Children outlive nothing of ours: cut their parent links before the array releases them.
    for (Node* child : children_) child->parent_ = nullptr;
    // At exit the director may be gone before the last nodes are, hence the lookup that can return
    // null. While it lives, the scheduler holds plain pointers to this node, and an entry left
    // behind would make the next pass touch a destroyed object.
    if (Director* director = Director::getInstanceIfAlive()) {
        director->getActionManager().forgetTarget(this);
        director->getScheduler().unscheduleAllForTarget(this);
    }
}

void Node::setPosition(Vec2 position)
{
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor)
{
    anchorPoint_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(Size size)
{
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScaleX(float scale)
{
    scaleX_ = scale;
    markTransformDirty();
}

void Node::setScaleY(float scale)
{
    scaleY_ = scale;
    markTransformDirty();
}

void Node::setRotation(float degrees)
{
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

void Node::setOpacity(std::uint8_t opacity)
{
    opacity_ = opacity;
    // A parent that does not cascade counts as 255, the neutral factor, so the node then shows its
    // own opacity.
    std::uint8_t parentOpacity = (parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    // The product is worked out in int, so it cannot overflow eight bits, and the division rounds
    // down: 128 under a parent shown at 128 gives 16384 / 255 = 64.
    displayedOpacity_ = static_cast<std::uint8_t>(opacity_ * parentOpacity / 255);
    std::uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    cascadeOpacity_ = enabled;
    // Switching the cascade off sends 255 down, which gives the children their own opacity back.
    // This node's displayed value does not depend on its own flag and stays as it is.
    std::uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setColor(Color3B color)
{
    color_ = color;
    Color3B parentColor = (parent_ && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::white();
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(Color3B parentColor)
{
    // Each channel is scaled as opacity is: 200 under a parent channel of 100 gives 20000 / 255 =
    // 78, and a white parent changes nothing.
    displayedColor_ = {static_cast<std::uint8_t>(color_.r * parentColor.r / 255),
                       static_cast<std::uint8_t>(color_.g * parentColor.g / 255),
                       static_cast<std::uint8_t>(color_.b * parentColor.b / 255)};
    Color3B passed = cascadeColor_ ? displayedColor_ : Color3B::white();
    for (Node* child : children_) child->updateDisplayedColor(passed);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    cascadeColor_ = enabled;
    Color3B passed = cascadeColor_ ? displayedColor_ : Color3B::white();
    for (Node* child : children_) child->updateDisplayedColor(passed);
}

// The other overloads end up here. The child must be without a parent: moving it means removing it
// from the old one first. Its place, tag, order and displayed looks are all set before onEnter, so
// its hooks find it fully attached.
void Node::addChild(Node* child, int zOrder, int tag)
{
    assert(child && "addChild of null");
    assert(!child->parent_ && "the child already has a parent");
    assert(child != this);
    children_.pushBack(child);
    child->parent_ = this;
    child->tag_ = tag;
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = nextOrderOfArrival++;
    // Nothing is sorted here; the next getSortedChildren() does it once, however many children
    // were added in between.
    childrenSorted_ = false;
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    // On a running parent the child comes on stage at once and gets both hooks in a row. Otherwise
    // it waits for the parent's own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    // Null and the child of another parent are ignored, so removing the same child twice does
    // nothing the second time.
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    // With several children of the same tag, one call removes the first one found and leaves the
    // rest.
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup)
{
    RefPtr<Node> keepAlive(child);  // onExit and cleanup may drop the last outside reference
    // The hooks and cleanup run while the child still has its parent and its place in the array,
    // so they can look up the tree. Only then is it unlinked.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.eraseObject(child);
}

void Node::removeAllChildren(bool cleanup)
{
    // The array is emptied before any hook runs: a child that a hook adds lands in the new array
    // and stays, while the old ones are held by the local array until the loop ends.
    Vector<Node> old;
    old.swap(children_);
    for (Node* child : old) {
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::removeFromParent(bool cleanup)
{
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const
{
    // Looks at direct children only. Among equal tags the first in the array wins, and that can
    // change when the array is sorted for drawing.
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::reorderChild(Node* child, int zOrder)
{
    assert(child && child->parent_ == this);
    child->zOrder_ = zOrder;
    // A new number moves the child behind its siblings of the same z-order, even if its own
    // z-order did not change: with A (1) and B (2) both at 0, reordering A to 0 gives it 3, and
    // the order becomes B, A.
    child->orderOfArrival_ = nextOrderOfArrival++;
    childrenSorted_ = false;
}

void Node::setLocalZOrder(int zOrder)
{
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        // Without a parent there is nothing to sort. The value is kept, and addChild without a
        // z-order picks it up later.
        zOrder_ = zOrder;
    }
}

void Node::sortChildrenIfNeeded()
{
    if (childrenSorted_) return;
    std::vector<Node*> order(children_.begin(), children_.end());
    std::sort(order.begin(), order.end(), [](const Node* a, const Node* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->orderOfArrival_ < b->orderOfArrival_;
    });
    // The new array takes hold of every child before the old one is let go, so no child loses its
    // last reference during the swap.
    Vector<Node> sorted;
    for (Node* child : order) sorted.pushBack(child);
    children_.swap(sorted);
    childrenSorted_ = true;
}

const Vector<Node>& Node::getSortedChildren()
{
    sortChildrenIfNeeded();
    return children_;
}

AffineTransform Node::getNodeToParentTransform() const
{
    // The cache covers this node's own place and shape only, so moving a parent does not spoil it.
    // A setter that changes an input must call markTransformDirty(), or the old matrix is
    // returned.
    if (!transformDirty_) return transform_;
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = position_;
    // Adding the anchor here cancels the subtraction below, so the lower-left corner lands on the
    // position: a layer of 896 × 512 with anchor 0.5 at (0, 0) has origin (448, 256) and,
    // unrotated and unscaled, an offset of (0, 0).
    if (ignoreAnchorPointForPosition_) origin += anchor;
    float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    float cosine = std::cos(radians), sine = std::sin(radians);
    AffineTransform t;
    // The signs make positive angles turn clockwise: at 90 degrees and scale 1, a is 0 and b is
    // -1, so the node's x axis points down.
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    // The anchor stays fixed under rotation and scale, and lands on the position.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    transform_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Only the local matrices are cached; the product is built again on each call, from this node
    // up to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const
{
    // For a node of 100 × 40 with anchor 0.5, its lower-left corner comes out as (-50, -20).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

bool Node::showsChildrenAt(Vec2 worldPoint) const
{
    // The walk starts at this node itself, because its own clip hides its children too.
    for (const Node* node = this; node; node = node->parent_)
        if (node->clipsChildrenAt(worldPoint)) return false;
    return true;
}

Rect Node::getBoundingBox() const { return getNodeToParentTransform().applyToRect(Rect({0, 0}, contentSize_)); }

void Node::onEnter()
{
    // Set before the children enter, so that a child added by one of their hooks is entered by
    // addChild. The running_ test below then skips a child that was removed and added again during
    // the walk.
    running_ = true;
    resume();
    // A child's onEnter may add or remove siblings; walk a snapshot.
    Vector<Node> snapshot(children_);
    for (Node* child : snapshot)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish()
{
    Vector<Node> snapshot(children_);
    for (Node* child : snapshot)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    Vector<Node> snapshot(children_);
    for (Node* child : snapshot)
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit()
{
    // Actions and timers are paused, not dropped: a node removed without cleanup goes on with them
    // when a later onEnter resumes it. Clearing running_ before the walk keeps children added by
    // the hooks from entering.
    pause();
    running_ = false;
    Vector<Node> snapshot(children_);
    for (Node* child : snapshot)
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup()
{
    // Works on stage or off, since it does not look at running_. The snapshot keeps the children
    // alive while their own cleanup runs.
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    Vector<Node> snapshot(children_);
    for (Node* child : snapshot) child->cleanup();
}

Action* Node::runAction(Action* action)
{
    assert(action);
    actionManager().addAction(action, this, !running_);
    return action;
}

Action* Node::restartAction(Action* action)
{
    assert(action);
    actionManager().restartAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actionManager().removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const { return actionManager().getNumberOfRunningActionsInTarget(this); }

// Off stage the update is registered as paused, and the resume() in onEnter sets it going. Timers
// work the same way.
void Node::scheduleUpdateWithPriority(int priority) { scheduler().scheduleUpdate(this, priority, !running_); }
void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(TimerCallback callback, const std::string& key, float interval, unsigned repeat, float delay)
{
    scheduler().schedule(std::move(callback), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key)
{
    // A repeat of 0 means one call in all, after which the scheduler drops the timer. With no
    // delay, the call comes the next time the scheduler reaches it.
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllTimersForTarget(this); }

void Node::pause()
{
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resume()
{
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

}  // namespace platform
