// Running actions per node, with removal that is safe while actions are being stepped.
#include "platform/actions/ActionManager.h"

#include "platform/actions/Action.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace platform {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

ActionManager::Entry* ActionManager::find(const Node* target)
{
    auto found = index_.find(target);
    return found == index_.end() ? nullptr : found->second;
}

const ActionManager::Entry* ActionManager::find(const Node* target) const
{
    auto found = index_.find(target);
    return found == index_.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    assert(action && target);
    Entry* entry = find(target);
    if (!entry) {
        entries_.push_back(std::make_unique<Entry>(Entry{target, {}, false}));
        entry = entries_.back().get();
        index_[target] = entry;
    }
    if (paused) pausedTargets_.insert(target);
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::restartAction(Action* action, Node* target, bool paused)
{
    assert(action && target);
    if (Entry* entry = find(target)) {
        if (std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) {
            action->stop();
            action->startWithTarget(target);
            return;
        }
    }
    addAction(action, target, paused);
}

void ActionManager::dropAction(Entry& entry, std::size_t index)
{
    entry.actions[index].reset();
    entry.hasRemovedSlots = true;
    slotsRemoved_ = true;
}

namespace {

void closeRemovedSlots(std::vector<RefPtr<Action>>& actions, bool& hasRemovedSlots)
{
    if (!hasRemovedSlots) return;
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    hasRemovedSlots = false;
}

}  // namespace

ActionManager::Entry* ActionManager::entryHolding(const Action* action)
{
    auto holds = [action](const Entry& entry) {
        return std::find(entry.actions.begin(), entry.actions.end(), action) != entry.actions.end();
    };
    // A running action's target is the node it was added for, unless the game moved it itself.
    if (Entry* own = find(action->getOriginalTarget()); own && holds(*own)) return own;
    for (auto& entry : entries_)
        if (holds(*entry)) return entry.get();
    return nullptr;
}

void ActionManager::removeAction(Action* action)
{
    if (!action) return;
    Entry* entry = entryHolding(action);
    if (!entry) return;
    const auto index = static_cast<std::size_t>(
        std::find(entry->actions.begin(), entry->actions.end(), action) - entry->actions.begin());
    ++updating_;
    action->stop();
    dropAction(*entry, index);
    --updating_;
    if (!updating_) compactEntry(entry);
}

void ActionManager::removeActionByTag(int tag, const Node* target) { removeActionsByTag(tag, target, false); }

void ActionManager::removeAllActionsByTag(int tag, const Node* target) { removeActionsByTag(tag, target, true); }

void ActionManager::removeActionsByTag(int tag, const Node* target, bool all)
{
    Entry* entry = find(target);
    if (!entry) return;
    ++updating_;  // a stop() may remove more; tidy up once, at the end
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        Action* action = entry->actions[i].get();
        if (!action || action->getTag() != tag) continue;
        action->stop();
        dropAction(*entry, i);
        if (!all) break;
    }
    --updating_;
    if (!updating_) compactEntry(entry);
}

void ActionManager::removeAllActionsFromTarget(const Node* target)
{
    Entry* entry = find(target);
    if (!entry) return;
    ++updating_;  // a stop() may remove more; tidy up once, at the end
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (Action* action = entry->actions[i].get()) {
            action->stop();
            dropAction(*entry, i);
        }
    }
    --updating_;
    if (!updating_) compactEntry(entry);
}

void ActionManager::removeAllActions()
{
    ++updating_;  // keep the entry list still while it is walked
    for (std::size_t e = 0; e < entries_.size(); ++e) removeAllActionsFromTarget(entries_[e]->target);
    --updating_;
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    const Entry* entry = find(target);
    if (!entry) return nullptr;
    for (const RefPtr<Action>& action : entry->actions)
        if (action && action->getTag() == tag) return action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                                  [](const RefPtr<Action>& a) { return a != nullptr; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const
{
    std::size_t total = 0;
    for (const auto& entry : entries_) total += getNumberOfRunningActionsInTarget(entry->target);
    return total;
}

void ActionManager::pauseTarget(const Node* target) { pausedTargets_.insert(target); }

void ActionManager::resumeTarget(const Node* target) { pausedTargets_.erase(target); }

void ActionManager::forgetTarget(const Node* target)
{
    removeAllActionsFromTarget(target);
    pausedTargets_.erase(target);
    // During a pass the emptied entry stays until the pass ends; it must not point at a dead node,
    // nor be found again by a new node that happens to get the same address.
    auto found = index_.find(target);
    if (found != index_.end()) {
        found->second->target = nullptr;
        index_.erase(found);
    }
}

void ActionManager::update(float dt)
{
    ++updating_;
    // Targets and actions added during the pass wait for the next frame.
    const std::size_t entryTotal = entries_.size();
    for (std::size_t e = 0; e < entryTotal; ++e) {
        Entry* entry = entries_[e].get();
        if (!entry->target || isTargetPaused(entry->target)) continue;
        RefPtr<Node> keepAlive(entry->target);
        const std::size_t actionTotal = entry->actions.size();
        for (std::size_t i = 0; i < actionTotal && !isTargetPaused(entry->target); ++i) {
            RefPtr<Action> action = entry->actions[i];  // the step may drop the manager's reference
            if (!action) continue;
            action->step(dt);
            // The step may have removed the action (a call-back that stops all actions, say).
            if (entry->actions[i] == action && action->isDone()) {
                action->stop();
                if (entry->actions[i] == action) dropAction(*entry, i);
            }
        }
    }
    --updating_;
    if (!updating_ && slotsRemoved_) compact();
}

void ActionManager::compactEntry(Entry* entry)
{
    closeRemovedSlots(entry->actions, entry->hasRemovedSlots);
    if (!entry->actions.empty() || !entry->target) return;
    // A node that runs an action again gets a new entry at the end, as if this one were gone.
    index_.erase(entry->target);
    entry->target = nullptr;
    if (++emptiedEntries_ * 2 > entries_.size()) compact();
}

void ActionManager::compact()
{
    for (auto& entry : entries_) {
        closeRemovedSlots(entry->actions, entry->hasRemovedSlots);
        if (entry->actions.empty()) {
            if (entry->target) index_.erase(entry->target);
            entry.reset();
        }
    }
    entries_.erase(std::remove(entries_.begin(), entries_.end(), nullptr), entries_.end());
    emptiedEntries_ = 0;
    slotsRemoved_ = false;
}

}  // namespace platform
