// Runs the actions of every node, once a frame, after the scheduler.
//
// Targets are visited in the order their first running action was added; a target's actions in
// the order they were run. An action that finishes is stopped and dropped in the same frame.
// Removing an action looks only at its own target's actions.
#pragma once

#include "platform/base/Ref.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();  // where Action is complete

    void addAction(Action* action, Node* target, bool paused);
    // Stops and starts again an action running on `target`, where it stands; adds one that is not.
    void restartAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    // Pausing holds for actions run later too, until the target is resumed.
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const
    {
        return !pausedTargets_.empty() && pausedTargets_.count(target) != 0;
    }
    // Drops everything known about a target that is being destroyed.
    void forgetTarget(const Node* target);

    void update(float dt);

private:
    struct Entry {
        Node* target;
        std::vector<RefPtr<Action>> actions;  // null marks a removed slot until the pass ends
        bool hasRemovedSlots = false;
    };

    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    void removeActionsByTag(int tag, const Node* target, bool all);
    void dropAction(Entry& entry, std::size_t index);
    void compactEntry(Entry* entry);
    void compact();
    Entry* entryHolding(const Action* action);


    // In the order targets arrived; on the heap, so that an entry being stepped stays put when a new
    // target arrives during the pass.
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> index_;
    std::unordered_set<const Node*> pausedTargets_;
    int updating_ = 0;
    // A slot was emptied since the last sweep: a pass that removed nothing leaves the list alone.
    bool slotsRemoved_ = false;
    // Entries emptied outside a pass: they leave the index at once but stay in `entries_`, without a
    // target, until enough of them make sweeping the list worth it, so that removing a node's last
    // action costs the same however many nodes have actions.
    std::size_t emptiedEntries_ = 0;
};

}  // namespace platform
