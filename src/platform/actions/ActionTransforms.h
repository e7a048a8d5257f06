// Scaling and turning a node.
#pragma once

#include "platform/actions/ActionInterval.h"

namespace platform {

// Scales to the given factors, ending exactly on them.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
};

// Multiplies the scale the node has when the action starts by the given factors.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float factorX_ = 1, factorY_ = 1;
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
};

// Turns to an absolute angle in degrees (clockwise), the shorter way round: the turn is never more
// than half a turn, and exactly half a turn goes clockwise. The node ends on exactly the angle asked
// for, not on a whole turn away from it, so code that compares its rotation with that angle works;
// while turning, the rotation runs within half a turn of that angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float end_ = 0;
    float start_ = 0;
};

// Turns by `degrees` (clockwise when positive) from the angle the node has when the action starts.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float delta_ = 0;
    float start_ = 0;
    float end_ = 0;
};

}  // namespace platform
