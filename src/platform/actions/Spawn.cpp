// A spawn keeps one clock for all of its actions.
#include "platform/actions/Spawn.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace platform {

// Drives several actions on one target from a single time value. init wraps the non-null actions
// and takes the longest length as the total; updateToTime then walks the parts in order, taking
// them from WAITING through RUNNING to ENDED. states_ is indexed in step with parts_. Because
// applying a part can stop or restart the spawn, run_ is compared after each one.
Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return makeAutoreleased<Spawn>(actions); }

Spawn* Spawn::create(const Vector<FiniteTimeAction>& actions)
{
    return create(std::vector<FiniteTimeAction*>(actions.begin(), actions.end()));
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    parts_.clear();
    total_ = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            logWarning("Spawn: a missing action was left out");
            continue;
        }
        parts_.emplace_back(action, 0.0);
        total_ = std::max(total_, parts_.back().length());
    }
    states_.assign(parts_.size(), ChildState::WAITING);
    return initWithDuration(static_cast<float>(total_));
}

Spawn* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(parts_.size());
    for (const ChildAction& part : parts_) copies.push_back(static_cast<FiniteTimeAction*>(part.action()->clone()));
    return create(copies);
}

bool Spawn::isOpenEnded(const ChildAction& part) const
{
    // The tolerance absorbs rounding: in a 2 s spawn a 2 s part stays open, while a 1 s part is
    // closed at 1 s.
    return !part.isInstant() && part.length() + kTimeEpsilon >= total_;
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    ++run_;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        states_[i] = ChildState::WAITING;
        // Instant parts stay WAITING here; updateToTime starts them once their time is reached.
        if (parts_[i].isInstant()) continue;
        parts_[i].action()->startWithTarget(target);
        states_[i] = ChildState::RUNNING;
    }
}

void Spawn::stop()
{
    ++run_;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (states_[i] != ChildState::RUNNING) continue;
        // Marked before the call, so a nested stop() skips this part instead of stopping it twice.
        states_[i] = ChildState::ENDED;
        parts_[i].action()->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float progress) { updateToTime(progress == 1 ? total_ : progress * total_); }

void Spawn::updateToTime(double time)
{
    if (!target_) return;
    const unsigned run = run_;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        // An ended part stays ended until the next start, even if the time runs backwards.
        if (states_[i] == ChildState::ENDED) continue;
        const ChildAction& part = parts_[i];
        const bool reached = part.isReachedAt(time);
        if (part.isInstant() && !reached) continue;
        if (states_[i] == ChildState::WAITING) {
            part.action()->startWithTarget(target_);
            states_[i] = ChildState::RUNNING;
        }
        if (!reached || isOpenEnded(part)) {
            part.applyAt(time);
            // The states now belong to another run or to a stopped spawn, so this loop must not
            // touch them.
            if (run != run_) return;
            continue;
        }
        // A late frame is cut to the part's own length: a 1 s part reached at 1.02 s is applied at
        // 1 s.
        part.applyAt(part.length());
        if (run != run_) return;
        states_[i] = ChildState::ENDED;
        part.action()->stop();
    }
}

}  // namespace platform
