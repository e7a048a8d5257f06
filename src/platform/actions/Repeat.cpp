// Rounds of one action on one clock.
#include "platform/actions/Repeat.h"

#include "platform/base/Log.h"

namespace platform {

// Turns the progress of the whole into a time and walks through the rounds that this time has
// reached, starting, applying and stopping the one inner action for each. The count of ended
// rounds persists between updates, so startWithTarget must reset it before a new run.
Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    if (!action) {
        logWarning("Repeat: no action to repeat");
        return nullptr;
    }
    return makeAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times)
{
    inner_.emplace(action, 0.0);
    times_ = times;
    total_ = inner_->length() * times;
    return initWithDuration(static_cast<float>(total_));
}

Repeat* Repeat::clone() const { return create(static_cast<FiniteTimeAction*>(inner_->action()->clone()), times_); }

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    ++run_;
    completed_ = 0;
    innerStarted_ = false;
    if (times_ > 0 && !inner_->isInstant()) {
        inner_->action()->startWithTarget(target);
        innerStarted_ = true;
    }
}

void Repeat::stop()
{
    ++run_;
    if (innerStarted_) {
        // Cleared before the call, so a nested stop() does not stop the inner action twice.
        innerStarted_ = false;
        inner_->action()->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float progress) { updateToTime(progress == 1 ? total_ : progress * total_); }

void Repeat::updateToTime(double time)
{
    if (!target_) return;
    const unsigned run = run_;
    const double length = inner_->length();
    while (completed_ < times_) {
        if (!innerStarted_) {
            inner_->action()->startWithTarget(target_);
            innerStarted_ = true;
        }
        const double roundStart = length * completed_;
        const bool last = completed_ + 1 == times_;
        // An instant action repeats all its rounds in the frame it is reached.
        const bool reached = inner_->isInstant() || time + kTimeEpsilon >= roundStart + length;
        // A timed last round is left open even past its end: with three rounds of 0.5 s, time 1.6
        // reaches the third as 0.6.
        if (!reached || (last && !inner_->isInstant())) {
            inner_->applyAt(time - roundStart);
            return;
        }
        inner_->applyAt(length);
        // Applying the round may have stopped or restarted this action; the state then belongs to
        // another run and must not be advanced here.
        if (run != run_) return;
        innerStarted_ = false;
        inner_->action()->stop();
        ++completed_;
    }
}

}  // namespace platform
