// The node tree: every visible thing of the game is a node with a place, a size and children.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class Action;
class Renderer;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    Node();
    virtual bool init() { return true; }
    ~Node() override;

    // Place and shape. Rotation is in degrees, clockwise; the anchor is a fraction of the content size.
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(Vec2 anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const
    {
        return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    }
    virtual void setContentSize(Size size);
    const Size& getContentSize() const { return contentSize_; }
    void setScale(float scale)
    {
        setScaleX(scale);
        setScaleY(scale);
    }
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // Layers and scenes place their lower-left corner at the position whatever their anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    // Looks.
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    // The opacity the node is drawn with: its own, times its parent's when the parent cascades.
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(Color3B color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // Children, drawn and updated in z-order; equal z-orders keep the order they were added in.
    virtual void addChild(Node* child) { addChild(child, child->getLocalZOrder(), child->getTag()); }
    virtual void addChild(Node* child, int zOrder) { addChild(child, zOrder, child->getTag()); }
    virtual void addChild(Node* child, int zOrder, int tag);
    // Removing with cleanup stops the child's actions and timers, and those of its descendants.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }
    Node* getChildByTag(int tag) const;
    const Vector<Node>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void reorderChild(Node* child, int zOrder);
    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return zOrder_; }
    // Children in drawing order (sorted on demand).
    const Vector<Node>& getSortedChildren();
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // Transforms between this node's space, its parent's and the world (the running scene).
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The same, measured from the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    // The content rectangle in the parent's space (axis-aligned around a rotated node).
    Rect getBoundingBox() const;

    // Life on stage: onEnter when the node joins a running scene, onExit when it leaves.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops every action and timer of this node and its descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions.
    Action* runAction(Action* action);
    // Starts the action from its beginning: one running on this node already keeps its place in
    // the frame's order of actions (no new entry), one that is not is run.
    Action* restartAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Per-frame update and timers; a paused node's actions and timers do not advance.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    using TimerCallback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    // Calls `callback` every `interval` seconds (every frame for 0) after `delay`, `repeat` + 1 times.
    void schedule(TimerCallback callback, const std::string& key, float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0);
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    virtual void pause();
    virtual void resume();

    // Drawing; the renderer walks the tree and calls draw with the node-to-world transform.
    virtual void draw(Renderer& renderer, const AffineTransform& toWorld)
    {
        (void)renderer;
        (void)toWorld;
    }
    // Around the node's own drawing and its children's: a node that changes how its subtree is drawn
    // (a clip, say) sets that up in the first and undoes it in the second.
    virtual void beginChildren(Renderer& renderer, const AffineTransform& toWorld)
    {
        (void)renderer;
        (void)toWorld;
    }
    virtual void endChildren(Renderer& renderer, const AffineTransform& toWorld)
    {
        (void)renderer;
        (void)toWorld;
    }
    // True where such a clip hides the children: touches there must not reach them either.
    virtual bool clipsChildrenAt(Vec2 worldPoint) const
    {
        (void)worldPoint;
        return false;
    }
    // True when no clip of this node or of its ancestors hides this node's children at the point.
    bool showsChildrenAt(Vec2 worldPoint) const;

protected:
    void updateDisplayedOpacity(std::uint8_t parentOpacity);
    void updateDisplayedColor(Color3B parentColor);
    void markTransformDirty() { transformDirty_ = true; }

private:
    void detachChild(Node* child, bool cleanup);
    void sortChildrenIfNeeded();

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorPointForPosition_ = false;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    std::uint8_t opacity_ = 255, displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_, displayedColor_;
    bool cascadeColor_ = false;

    Node* parent_ = nullptr;
    Vector<Node> children_;
    bool childrenSorted_ = true;
    int zOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    void* userData_ = nullptr;
    bool running_ = false;
};

}  // namespace platform
