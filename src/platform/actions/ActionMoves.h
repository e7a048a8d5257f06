// Moving a node: in a straight line, or in hops.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

namespace platform {

// Moves from wherever the node is when the action starts to `position`, ending exactly on it.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, Vec2 position);
    bool init(float duration, Vec2 position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 start_, end_;
};

// Moves by `delta` from wherever the node is when the action starts; repeated, it keeps going.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 delta_;
    Vec2 start_, end_;
};

// Hops `jumps` times over `delta`, each hop `height` above the straight line (a parabola). Zero
// jumps is a straight move.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    bool init(float duration, Vec2 delta, float height, int jumps);
    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_, end_;
};

// Hops to `position`, ending exactly on it.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    bool init(float duration, Vec2 position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 position_;
};

}  // namespace platform
