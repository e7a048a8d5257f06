// The scroll view: the container's position as the content offset, drags by the finger, glides by code.
#include "platform/ui/ScrollView.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/ui/ScrollOffsetTo.h"
#include "platform/ui/ScrollViewDelegate.h"

#include <algorithm>

namespace platform {

// Shows part of a container node through a clipped window and moves the container to scroll.
// Changes of offset, whether from a drag, from code or from a ScrollOffsetTo glide, go through
// moveContainer, which also tells the delegate. A touch is followed by its id from onTouchBegan
// until releaseTouch; when it ends, relocateContainer glides the content back if it lies outside
// the bounds. Direct moves and new glides first stop the running glide, so two never compete for
// the position.
ScrollView* ScrollView::create(Size viewSize, Node* container)
{
    return makeAutoreleased<ScrollView>(viewSize, container);
}

bool ScrollView::init(Size viewSize, Node* container)
{
    if (!Layer::init()) return false;
    // The size comes first because setContainer gives the empty layer it makes for a null
    // container the size in viewSize_.
    setViewSize(viewSize);
    setContainer(container);
    return true;
}

void ScrollView::setContainer(Node* container)
{
    // A glide acts on the view, not on the container, so one left running would go on to move the
    // new container.
    stopScrolling();
    if (container_) removeChild(container_.get(), true);
    if (!container) {
        Layer* empty = Layer::create();
        empty->setContentSize(viewSize_);
        container = empty;
    }
    container->setAnchorPoint({0, 0});
    container_ = container;
    addChild(container);
}

void ScrollView::setViewSize(Size size)
{
    viewSize_ = size;
    setContentSize(size);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kScrollDuration);
        return;
    }
    stopScrolling();
    moveContainer(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds)
{
    // Passing false here leads to the direct move, so the two setters, which call each other,
    // cannot loop.
    if (seconds <= 0) {
        setContentOffset(offset, false);
        return;
    }
    stopScrolling();
    Action* scroll = ScrollOffsetTo::create(seconds, offset);
    scroll->setTag(kScrollActionTag);
    runAction(scroll);
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2(); }

bool ScrollView::isScrolling() const { return getActionByTag(kScrollActionTag) != nullptr; }

Vec2 ScrollView::maxContainerOffset() const { return {0, 0}; }

Vec2 ScrollView::minContainerOffset() const
{
    if (!container_) return {0, 0};
    const Size content = container_->getContentSize();
    // With a view 320 wide and content 960 wide at scale 1, the lowest x is 320 - 960 = -640.
    // Content 200 wide would give 120, which min brings down to 0.
    return {std::min(0.0f, viewSize_.width - content.width * container_->getScaleX()),
            std::min(0.0f, viewSize_.height - content.height * container_->getScaleY())};
}

void ScrollView::moveContainer(Vec2 offset)
{
    if (!container_) return;
    container_->setPosition(offset);
    // Told after the move, so a delegate that asks for the content offset gets the new one.
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::stopScrolling() { stopActionByTag(kScrollActionTag); }

void ScrollView::setTouchEnabled(bool enabled)
{
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    // Off stage only the flag changes; onEnter reads it and registers the handler then.
    if (!isRunning()) return;
    TouchDispatcher& dispatcher = Director::getInstance()->getTouchDispatcher();
    if (enabled) {
        dispatcher.addTargetedHandler(this, touchPriority_, false);
    } else {
        // The drag in progress ends where it is: the owner has taken the content over.
        dispatcher.removeHandler(this);
        releaseTouch();
    }
}

void ScrollView::setTouchPriority(int priority)
{
    touchPriority_ = priority;
    TouchDispatcher& dispatcher = Director::getInstance()->getTouchDispatcher();
    if (dispatcher.hasHandler(this)) dispatcher.setPriority(this, priority);
}

Rect ScrollView::getViewRectInWorld() const { return getNodeToWorldTransform().applyToRect(Rect({0, 0}, viewSize_)); }

void ScrollView::onEnter()
{
    Layer::onEnter();
    if (touchEnabled_) Director::getInstance()->getTouchDispatcher().addTargetedHandler(this, touchPriority_, false);
}

void ScrollView::onExit()
{
    Director::getInstance()->getTouchDispatcher().removeHandler(this);
    // An id left over from a drag cut short here would keep isDragging true, and onTouchBegan
    // would refuse touches after the view came back.
    releaseTouch();
    Layer::onExit();
}

void ScrollView::beginChildren(Renderer& renderer, const AffineTransform& toWorld)
{
    renderer.pushClipRect(toWorld.applyToRect(Rect({0, 0}, viewSize_)));
}

void ScrollView::endChildren(Renderer& renderer, const AffineTransform& toWorld)
{
    (void)toWorld;
    renderer.popClipRect();
}

bool ScrollView::clipsChildrenAt(Vec2 worldPoint) const { return !getViewRectInWorld().containsPoint(worldPoint); }

bool ScrollView::isShownOnScreen() const
{
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool ScrollView::onTouchBegan(Touch& touch)
{
    // One finger drags; a second one is left to whoever else wants it.
    if (!touchEnabled_ || isDragging() || !isRunning() || !isShownOnScreen()) return false;
    if (!getViewRectInWorld().containsPoint(touch.getLocation())) return false;
    if (getParent() && !getParent()->showsChildrenAt(touch.getLocation())) return false;  // inside another view
    // Catching the strip mid-glide holds it under the finger.
    stopScrolling();
    draggingTouch_ = touch.getId();
    return true;
}

void ScrollView::onTouchMoved(Touch& touch)
{
    if (touch.getId() != draggingTouch_) return;
    // In the view's own space, so a scaled view keeps the content under the finger.
    Vec2 delta = convertToNodeSpace(touch.getLocation()) - convertToNodeSpace(touch.getPreviousLocation());
    if (direction_ == ScrollViewDirection::HORIZONTAL) delta.y = 0;
    if (direction_ == ScrollViewDirection::VERTICAL) delta.x = 0;
    // A drag purely along the locked axis ends here, without a needless call to the delegate.
    if (delta == Vec2()) return;
    setContentOffset(getContentOffset() + delta, false);
}

void ScrollView::onTouchEnded(Touch& touch)
{
    if (touch.getId() != draggingTouch_) return;
    releaseTouch();
    relocateContainer();
}

// A cancelled drag may also have left the content out of bounds, so it needs the same glide back.
void ScrollView::onTouchCancelled(Touch& touch) { onTouchEnded(touch); }

void ScrollView::releaseTouch() { draggingTouch_ = kNoTouch; }

void ScrollView::relocateContainer()
{
    const Vec2 current = getContentOffset();
    // low never exceeds high, because the minimum is capped at 0 and the maximum is 0; std::clamp
    // requires this order.
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    Vec2 target = current;
    // The axis the user cannot drag is the owner's to place; it stays as it is.
    if (direction_ != ScrollViewDirection::VERTICAL) target.x = std::clamp(current.x, low.x, high.x);
    if (direction_ != ScrollViewDirection::HORIZONTAL) target.y = std::clamp(current.y, low.y, high.y);
    // With x bounds from -640 to 0, a release at -700 glides to -640, while one at -300 stays
    // where it is.
    if (target != current) setContentOffset(target, true);
}

}  // namespace platform
