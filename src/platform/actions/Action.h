// The base of every timed action. Time is fixed-step: each frame steps a running action by 1/60 s,
// the first step included, so a 1 s action reaches its end on the 60th frame after it was run.
#pragma once

#include "platform/base/Ref.h"

namespace platform {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is stopped; it no longer touches the target afterwards.
    virtual void stop();
    // Advances by `dt` seconds of game time.
    virtual void step(float dt) = 0;
    // Applies the state at `progress` (0 at the start, 1 at the end).
    virtual void update(float progress) { (void)progress; }
    virtual bool isDone() const = 0;
    // A fresh, unstarted copy (repeats and sequences restart their inner actions through it).
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

}  // namespace platform
