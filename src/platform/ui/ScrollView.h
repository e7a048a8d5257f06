// A window onto a larger strip of content: the paged screens (themes, maps, help, the sell shop)
// show one page of a wide content layer through it and slide the layer from page to page.
#pragma once

#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Layer.h"

namespace platform {

class ScrollViewDelegate;

enum class ScrollViewDirection { HORIZONTAL, VERTICAL, BOTH };

// The view is a layer of its view size (placed by its lower-left corner) holding one child, the
// container, whose position is the content offset: offset (−W, 0) shows the second page of a strip of
// pages W wide. Everything under the view is clipped to the view's rectangle, touches included: a tap
// outside it reaches nothing of the content (menus in it, views nested in it).
//
// The view moves the container itself when touch handling is on (the default): a touch that begins on
// the view drags the content along the allowed direction(s), and on release the content glides back
// inside the bounds. Owners that want their own gestures switch it off and drive the view with
// setContentOffset instead.
class ScrollView : public Layer, public TouchHandler {
public:
    // An animated scroll lasts 0.15 s, 9 frames: quick enough to follow a flick, long enough to be seen.
    static constexpr float kScrollDuration = 0.15f;
    // The tag of the running scroll on the view, so that a new scroll replaces it.
    static constexpr int kScrollActionTag = 0x5c7011;

    // No container: an empty layer of the view size is made. The view's content size is the view size.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool init(Size viewSize, Node* container);
    // A view of no size with an empty container.
    bool init() override { return init(Size(), nullptr); }

    Node* getContainer() const { return container_.get(); }
    // Replaces the container (null: an empty one). The container's anchor becomes its lower-left corner
    // so that its position is the offset whatever its scale; its position is kept. A running scroll stops.
    void setContainer(Node* container);
    // Also the content size of the view.
    void setViewSize(Size size);
    Size getViewSize() const { return viewSize_; }
    // The directions a drag moves the content in (both by default).
    void setDirection(ScrollViewDirection direction) { direction_ = direction; }
    ScrollViewDirection getDirection() const { return direction_; }
    // Not retained.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Moves the content to `offset`, at once or in a kScrollDuration glide, replacing any running scroll.
    // Offsets from code are taken as they are, not clamped to the bounds: the paged screens start the
    // strip beyond them on purpose. The delegate hears of every change.
    void setContentOffset(Vec2 offset, bool animated = false);
    // A glide of `seconds` (at once when not positive).
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const;
    // True while an animated scroll runs.
    bool isScrolling() const;
    // The range a drag released by the user is brought back into: the content's far edge at the view's
    // far edge (min) to its near edge at the view's near edge (max, which is (0, 0)). Content smaller
    // than the view along an axis rests at 0 on that axis. Measured with the container's scale.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // Registered with the touch dispatcher while the view is on stage and touch handling is on.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Not swallowing, so the owner's own handlers still see the touch; 0 by default.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // True while a touch of the view's own is dragging the content.
    bool isDragging() const { return draggingTouch_ != kNoTouch; }
    // The view's rectangle in world coordinates (the bounding box, should the view be rotated).
    Rect getViewRectInWorld() const;

    void onEnter() override;
    void onExit() override;
    void beginChildren(Renderer& renderer, const AffineTransform& toWorld) override;
    void endChildren(Renderer& renderer, const AffineTransform& toWorld) override;
    bool clipsChildrenAt(Vec2 worldPoint) const override;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

private:
    friend class ScrollOffsetTo;
    static constexpr int kNoTouch = -1;

    // Places the container and tells the delegate, leaving a running scroll alone (the scroll calls it).
    void moveContainer(Vec2 offset);
    void stopScrolling();
    bool isShownOnScreen() const;
    // After a drag: back inside the bounds along the directions the user can move.
    void relocateContainer();
    void releaseTouch();

    RefPtr<Node> container_;
    Size viewSize_;
    ScrollViewDirection direction_ = ScrollViewDirection::BOTH;
    ScrollViewDelegate* delegate_ = nullptr;
    bool touchEnabled_ = true;
    int touchPriority_ = 0;
    int draggingTouch_ = kNoTouch;
};

}  // namespace platform
