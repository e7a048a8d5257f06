// Straight and hopping moves.
#include "platform/actions/ActionMoves.h"

#include "platform/actions/Tween.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Moves a node by interpolating between two stored points, so each update writes a whole position
// and rounding does not build up from step to step. init keeps only what was asked for;
// startWithTarget reads the node's position and must run before update. clone passes on the
// request, not the measured start, so a copy measures afresh from its own node.
MoveTo* MoveTo::create(float duration, Vec2 position) { return makeAutoreleased<MoveTo>(duration, position); }

bool MoveTo::init(float duration, Vec2 position)
{
    end_ = position;
    return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float progress)
{
    if (target_) target_->setPosition(tween::lerp(start_, end_, progress));
}

MoveBy* MoveBy::create(float duration, Vec2 delta) { return makeAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, Vec2 delta)
{
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    // Worked out at every start: from x = 10 with a delta of 5, the first run ends at 15 and a
    // second at 20.
    end_ = start_ + delta_;
}

void MoveBy::update(float progress)
{
    if (target_) target_->setPosition(tween::lerp(start_, end_, progress));
}

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps)
{
    return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Vec2 delta, float height, int jumps)
{
    delta_ = delta;
    height_ = height;
    // A negative count becomes 0, which update treats as a straight move.
    jumps_ = std::max(jumps, 0);
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + delta_;
}

void JumpBy::update(float progress)
{
    if (!target_) return;
    Vec2 position = tween::lerp(start_, end_, progress);
    if (progress != 0 && progress != 1 && jumps_ > 0) {
        // Within each hop, 4·f·(1 − f) rises from 0 to 1 at the middle and falls back to 0.
        const float hop = progress * jumps_ - std::floor(progress * jumps_);
        // With 2 jumps and height 40, progress 0.125 gives hop 0.25 and adds 30; progress 0.25
        // gives hop 0.5 and adds the full 40.
        position.y += height_ * 4 * hop * (1 - hop);
    }
    target_->setPosition(position);
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps)
{
    return makeAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, Vec2 position, float height, int jumps)
{
    position_ = position;
    // The distance is unknown until the node's position is read, so a zero delta stands in until
    // startWithTarget.
    return JumpBy::init(duration, Vec2(), height, jumps);
}

JumpTo* JumpTo::clone() const { return create(duration_, position_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target)
{
    // Must come first, as it sets start_. The end_ it computes uses an outdated delta_ and is
    // replaced below.
    JumpBy::startWithTarget(target);
    delta_ = position_ - start_;
    end_ = position_;
}

}  // namespace platform
