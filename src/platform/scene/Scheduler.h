// Per-frame updates and timers of nodes, advanced by the director once a frame.
//
// Order within one `update(dt)`:
//   1. per-node updates, lowest priority number first, ties in the order they were scheduled;
//   2. timers, in the order they were created.
// Updates and timers scheduled during the pass start with the next frame; ones removed during the
// pass are skipped from then on. A paused target's updates and timers keep their state and skip turns.
//
// A timer is called at most once an update and is told the game time since its previous call (since
// it was scheduled, for the first one), not its interval: a timer shorter than a frame is called
// every frame with the frame's time. A timer that comes late by more than an interval (one huge
// update) is called once and keeps its rhythm from there; the calls it missed are dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);
    // Replaces a timer of the same key on the same target, keeping nothing of the old one.
    void schedule(Callback callback, Node* target, const std::string& key, float interval, unsigned repeat, float delay,
                  bool paused);
    void unschedule(const std::string& key, const Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    void unscheduleAllTimersForTarget(const Node* target);
    void unscheduleAllForTarget(const Node* target);
    void unscheduleAll();

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const
    {
        return !pausedTargets_.empty() && pausedTargets_.count(target) != 0;
    }

    void update(float dt);

    std::size_t updateCount() const;
    std::size_t timerCount() const;

private:
    struct UpdateEntry {
        Node* target;
        int priority;
        unsigned sequence;
        bool removed;
    };
    struct Timer {
        Callback callback;
        Node* target;
        std::string key;
        double interval;
        unsigned repeat;  // further calls after the first; kRepeatForever never ends
        double delay;
        double elapsed;        // towards the delay, then towards the next interval
        double sinceLastCall;  // what the callback is told
        bool delayDone;
        unsigned timesCalled;
        bool removed;
    };

    // What a target has scheduled and not removed. Nodes come and go by the hundred a frame in a
    // busy battle, most of them with nothing scheduled: they are let go without walking the lists.
    struct Scheduled {
        unsigned updates = 0;
        unsigned timers = 0;
    };
    const Scheduled* scheduledFor(const Node* target) const;
    void markRemoved(UpdateEntry& entry);
    void markRemoved(Timer& timer);
    void fireTimer(Timer& timer, float dt);
    void compact();

    std::vector<UpdateEntry> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;  // on the heap: a running callback stays put when the list grows
    std::unordered_set<const Node*> pausedTargets_;
    std::unordered_map<const Node*, Scheduled> scheduled_;  // answers "has it any?" only; never walked
    unsigned nextSequence_ = 0;
    bool updatesUnsorted_ = false;
    bool dirty_ = false;  // something is marked removed
    int updating_ = 0;
};

}  // namespace platform
