// A sequence keeps one clock and hands it on from each action to the next.
#include "platform/actions/Sequence.h"

#include "platform/base/Log.h"

namespace platform {

// Lays the actions end to end on one clock, each part knowing its own start time. An update turns
// progress into a time and runs through the parts from the current one, finishing those the clock
// has passed and applying the rest of the time to the one it stands in. The position in the list
// persists between updates, so startWithTarget must reset it.
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return makeAutoreleased<Sequence>(actions);
}

Sequence* Sequence::create(const Vector<FiniteTimeAction>& actions)
{
    return create(std::vector<FiniteTimeAction*>(actions.begin(), actions.end()));
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    parts_.clear();
    total_ = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            logWarning("Sequence: a missing action was left out");
            continue;
        }
        parts_.emplace_back(action, total_);
        // The running end is the next part's start: lengths of 0.5, 0 and 1 give starts of 0, 0.5
        // and 0.5 and a total of 1.5.
        total_ = parts_.back().end();
    }
    return initWithDuration(static_cast<float>(total_));
}

Sequence* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(parts_.size());
    for (const ChildAction& part : parts_) copies.push_back(static_cast<FiniteTimeAction*>(part.action()->clone()));
    return create(copies);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    ++run_;
    current_ = 0;
    currentStarted_ = false;
    // The first part takes its starting state now, as a single action would.
    if (!parts_.empty() && !parts_.front().isInstant()) {
        parts_.front().action()->startWithTarget(target);
        currentStarted_ = true;
    }
}

void Sequence::stop()
{
    ++run_;
    if (currentStarted_ && current_ < parts_.size()) {
        currentStarted_ = false;
        parts_[current_].action()->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float progress) { updateToTime(progress == 1 ? total_ : progress * total_); }

void Sequence::updateToTime(double time)
{
    if (!target_) return;
    const unsigned run = run_;
    while (current_ < parts_.size()) {
        const ChildAction& part = parts_[current_];
        const bool last = current_ + 1 == parts_.size();
        const bool reached = part.isReachedAt(time);
        // An instant part that is not yet due stays unstarted.
        if (part.isInstant() && !reached) return;
        if (!currentStarted_) {
            part.action()->startWithTarget(target_);
            currentStarted_ = true;
        }
        // The last timed part stays open until the sequence stops: an ease may still swing it.
        if (!reached || (last && !part.isInstant())) {
            part.applyAt(time - part.start());
            return;
        }
        // A finished part gets exactly its own length; the loop then offers the same clock time to
        // the next part, so no time is lost between them.
        part.applyAt(part.length());
        // Applying the part may have stopped or restarted the sequence, and current_ then belongs
        // to another run.
        if (run != run_) return;
        currentStarted_ = false;
        part.action()->stop();
        ++current_;
    }
}

}  // namespace platform
