// Per-frame updates and timers, with removal safe in the middle of a pass.
#include "platform/scene/Scheduler.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Timer intervals are met in whole frames: a tiny tolerance absorbs the rounding of 1/60 sums.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// The map counts the live updates and timers of each target, so calls for a node with nothing
// scheduled return without searching the lists. The pointer dies when markRemoved drops the last
// count, so callers read it before they mark anything.
const Scheduler::Scheduled* Scheduler::scheduledFor(const Node* target) const
{
    auto found = scheduled_.find(target);
    return found == scheduled_.end() ? nullptr : &found->second;
}

void Scheduler::markRemoved(UpdateEntry& entry)
{
    // The entry is only flagged, because a pass may be walking the list by index; compact() erases
    // it later. Callers must pass an entry that is not flagged yet: a second call would count it
    // down twice.
    entry.removed = dirty_ = true;
    auto found = scheduled_.find(entry.target);
    if (--found->second.updates == 0 && found->second.timers == 0) scheduled_.erase(found);
}

void Scheduler::markRemoved(Timer& timer)
{
    timer.removed = dirty_ = true;
    auto found = scheduled_.find(timer.target);
    if (--found->second.timers == 0 && found->second.updates == 0) scheduled_.erase(found);
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused)
{
    const Scheduled* has = scheduledFor(target);
    // A target has at most one live update. Scheduling it again only changes the priority, and the
    // new order applies from the next pass, as sorting happens at its start.
    for (std::size_t i = 0; has && has->updates && i < updates_.size(); ++i) {
        UpdateEntry& entry = updates_[i];
        if (entry.target == target && !entry.removed) {
            if (entry.priority != priority) {
                entry.priority = priority;
                updatesUnsorted_ = true;
            }
            return;
        }
    }
    // Joining behind entries of the same or an earlier priority keeps the list in order.
    if (!updates_.empty() && updates_.back().priority > priority) updatesUnsorted_ = true;
    updates_.push_back({target, priority, nextSequence_++, false});
    ++scheduled_[target].updates;
    if (paused) pausedTargets_.insert(target);
}

void Scheduler::unscheduleUpdate(Node* target)
{
    const Scheduled* has = scheduledFor(target);
    if (!has || !has->updates) return;
    for (UpdateEntry& entry : updates_)
        if (entry.target == target && !entry.removed) markRemoved(entry);
    // Erasing during a pass would shift the entries update() has yet to reach, so the pass
    // compacts when it ends.
    if (!updating_) compact();
}

void Scheduler::schedule(Callback callback, Node* target, const std::string& key, float interval, unsigned repeat,
                         float delay, bool paused)
{
    // A key names one timer per target: scheduling it again replaces the old timer and starts
    // counting from zero. Other targets may use the same key.
    unschedule(key, target);
    // Each timer has its own allocation, so its address holds when the list grows while its
    // callback is running. Without a delay, delayDone starts true and the first call waits for one
    // interval.
    timers_.push_back(std::make_unique<Timer>(
        Timer{std::move(callback), target, key, interval, repeat, delay, 0.0, 0.0, delay <= 0, 0, false}));
    ++scheduled_[target].timers;
    if (paused) pausedTargets_.insert(target);
}

void Scheduler::unschedule(const std::string& key, const Node* target)
{
    const Scheduled* has = scheduledFor(target);
    if (!has || !has->timers) return;
    for (auto& timer : timers_)
        if (timer->target == target && timer->key == key && !timer->removed) markRemoved(*timer);
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const
{
    const Scheduled* has = scheduledFor(target);
    if (!has || !has->timers) return false;
    // Flagged timers count as gone although they are still in the list, so a timer asking about
    // its own key during its last call gets false.
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& timer) {
        return !timer->removed && timer->target == target && timer->key == key;
    });
}

void Scheduler::unscheduleAllTimersForTarget(const Node* target)
{
    const Scheduled* has = scheduledFor(target);
    if (!has || !has->timers) return;
    for (auto& timer : timers_)
        if (timer->target == target && !timer->removed) markRemoved(*timer);
    if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(const Node* target)
{
    // Done even when nothing is scheduled: marks are kept by address, and a new node at the same
    // address would otherwise start out paused.
    pausedTargets_.erase(target);
    if (!scheduledFor(target)) return;
    for (UpdateEntry& entry : updates_)
        if (entry.target == target && !entry.removed) markRemoved(entry);
    for (auto& timer : timers_)
        if (timer->target == target && !timer->removed) markRemoved(*timer);
    if (!updating_) compact();
}

void Scheduler::unscheduleAll()
{
    // The flags are set directly, since the counts are cleared in one go below. A pass under way
    // skips whatever it has not reached yet.
    for (UpdateEntry& entry : updates_) entry.removed = true;
    for (auto& timer : timers_) timer->removed = true;
    scheduled_.clear();
    dirty_ = true;
    pausedTargets_.clear();
    if (!updating_) compact();
}

// The mark belongs to the target, not to its entries, and does not nest: one resume undoes any
// number of pauses. Timers gather no time while paused.
void Scheduler::pauseTarget(const Node* target) { pausedTargets_.insert(target); }

void Scheduler::resumeTarget(const Node* target) { pausedTargets_.erase(target); }

void Scheduler::update(float dt)
{
    // A counter rather than a flag, so that a nested call leaves compacting to the outermost pass.
    ++updating_;
    if (updatesUnsorted_) {
        std::stable_sort(updates_.begin(), updates_.end(), [](const UpdateEntry& a, const UpdateEntry& b) {
            return a.priority != b.priority ? a.priority < b.priority : a.sequence < b.sequence;
        });
        updatesUnsorted_ = false;
    }
    // Entries added during the pass land past `count` and wait for the next frame.
    const std::size_t updateTotal = updates_.size();
    for (std::size_t i = 0; i < updateTotal; ++i) {
        // A copy, because the update may schedule others and make the list reallocate. It is taken
        // at the entry's turn, so removals made earlier in this pass are seen.
        UpdateEntry entry = updates_[i];
        if (entry.removed || isTargetPaused(entry.target)) continue;
        // The node may lose its last outside reference in its own update; this holds it until the
        // call returns.
        RefPtr<Node> keepAlive(entry.target);
        entry.target->update(dt);
    }
    // Counted after the updates have run, so a timer they schedule is already advanced in this
    // frame, while one scheduled by a timer's callback waits for the next.
    const std::size_t timerTotal = timers_.size();
    for (std::size_t i = 0; i < timerTotal; ++i) {
        Timer* timer = timers_[i].get();
        if (timer->removed || isTargetPaused(timer->target)) continue;
        RefPtr<Node> keepAlive(timer->target);
        fireTimer(*timer, dt);
    }
    --updating_;
    if (!updating_) compact();
}

void Scheduler::fireTimer(Timer& timer, float dt)
{
    timer.elapsed += dt;
    timer.sinceLastCall += dt;
    if (!timer.delayDone) {
        if (timer.elapsed + kTimeEpsilon < timer.delay) return;
        // What runs over the delay counts towards the first interval: a delay of 0.1 reached at
        // 0.12 leaves 0.02.
        timer.elapsed -= timer.delay;
        timer.delayDone = true;
        // The delay itself brings the first call; the interval counts from there.
    } else if (timer.interval > 0) {
        if (timer.elapsed + kTimeEpsilon < timer.interval) return;
        timer.elapsed -= timer.interval;
    }
    // One pass makes at most one call. With an interval of 0.1 and a step of 0.25, 0.15 is left
    // after the subtraction above and is cut to 0.05, so the next call is due 0.05 early.
    if (timer.interval <= 0) {
        timer.elapsed = 0;
    } else if (timer.elapsed + kTimeEpsilon >= timer.interval) {
        // Late by a whole interval or more: the missed calls are dropped, the phase is kept.
        timer.elapsed = std::fmod(timer.elapsed, timer.interval);
    }
    ++timer.timesCalled;
    // `repeat` counts the calls after the first: with 2, the third call makes 3 > 2 and is the
    // last.
    bool last = timer.repeat != kRepeatForever && timer.timesCalled > timer.repeat;
    if (last) markRemoved(timer);  // before the call, so that it may schedule the same key again
    // The callback gets the time since its previous call, not the interval. For the first call
    // that includes the delay.
    const float passed = static_cast<float>(timer.sinceLastCall);
    timer.sinceLastCall = 0;
    // Timers are freed only between passes, so the call may unschedule or replace this one safely.
    timer.callback(passed);
}

void Scheduler::compact()
{
    if (!dirty_) return;
    dirty_ = false;
    // remove_if keeps the order of the remaining entries, so a sorted list stays sorted.
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return e.removed; }),
                   updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->removed; }),
                  timers_.end());
}

std::size_t Scheduler::updateCount() const
{
    // Flagged entries stay in the list until a pass ends, so its size would count too many.
    return static_cast<std::size_t>(
        std::count_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return !e.removed; }));
}

std::size_t Scheduler::timerCount() const
{
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->removed; }));
}

}  // namespace platform
