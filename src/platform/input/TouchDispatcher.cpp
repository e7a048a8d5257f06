// Delivery of touches to targeted handlers, with claiming and swallowing.
#include "platform/input/TouchDispatcher.h"

#include "platform/scene/Director.h"
#include "platform/trace/Trace.h"

#include <algorithm>

namespace platform {

// Follows each touch from its beginning to its end and tells the handlers that claimed it. A
// beginning stores a Touch under its id and records the id in each claiming registration; moves
// and ends then go to those registrations alone. Each delivery walks a snapshot of raw
// Registration pointers, so while dispatching_ is above zero removals only set a flag, and sorting
// and erasing wait until the outermost delivery is over.
TouchHandler::~TouchHandler()
{
    // A handler that dies while registered must not be called again.
    if (Director* director = Director::getInstanceIfAlive()) director->getTouchDispatcher().removeHandler(this);
}

TouchDispatcher::~TouchDispatcher() = default;

// Skips flagged registrations, so a handler removed during a delivery can be added again at once:
// it gets a fresh entry while the old one waits to be erased.
TouchDispatcher::Registration* TouchDispatcher::find(const TouchHandler* handler)
{
    for (auto& registration : registrations_)
        if (registration->handler == handler && !registration->removed) return registration.get();
    return nullptr;
}

bool TouchDispatcher::hasHandler(const TouchHandler* handler) const
{
    return std::any_of(registrations_.begin(), registrations_.end(),
                       [&](const auto& r) { return r->handler == handler && !r->removed; });
}

void TouchDispatcher::addTargetedHandler(TouchHandler* handler, int priority, bool swallowsTouches)
{
    assert(handler);
    if (find(handler)) return;
    // The sequence number settles equal priorities; a handler removed and added again goes behind
    // its equals.
    registrations_.push_back(
        std::make_unique<Registration>(Registration{handler, priority, swallowsTouches, nextSequence_++, false, {}}));
    dirty_ = true;
    if (!dispatching_) sortAndCompact();
}

void TouchDispatcher::removeHandler(TouchHandler* handler)
{
    if (Registration* registration = find(handler)) {
        // Only flagged here, because erasing would free a Registration that a snapshot further up
        // the stack still points to.
        registration->removed = true;
        registration->claimed.clear();
        dirty_ = true;
        if (!dispatching_) sortAndCompact();
    }
}

void TouchDispatcher::removeAllHandlers()
{
    for (auto& registration : registrations_) {
        registration->removed = true;
        registration->claimed.clear();
    }
    dirty_ = true;
    if (!dispatching_) sortAndCompact();
}

void TouchDispatcher::setPriority(TouchHandler* handler, int priority)
{
    if (Registration* registration = find(handler)) {
        // During a delivery the running snapshot keeps its old order; the new priority counts once
        // the list has been sorted again.
        registration->priority = priority;
        dirty_ = true;
        if (!dispatching_) sortAndCompact();
    }
}

// Call it only with dispatching_ at zero, since it destroys flagged registrations. Priorities 5,
// 0, 0 with sequences 0, 1, 2 come out in the sequence order 1, 2, 0.
void TouchDispatcher::sortAndCompact()
{
    if (!dirty_) return;
    registrations_.erase(
        std::remove_if(registrations_.begin(), registrations_.end(), [](const auto& r) { return r->removed; }),
        registrations_.end());
    std::stable_sort(registrations_.begin(), registrations_.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->sequence < b->sequence;
    });
    dirty_ = false;
}

std::vector<TouchDispatcher::Registration*> TouchDispatcher::snapshot() const
{
    // Handlers added while a touch is delivered hear the next touch; removed ones are skipped.
    std::vector<Registration*> order;
    order.reserve(registrations_.size());
    for (const auto& registration : registrations_) order.push_back(registration.get());
    return order;
}

// The id alone is not enough: a handler may end this touch and begin another under the same id.
// The caller's shared pointer keeps the old Touch allocated, so the two addresses must differ.
bool TouchDispatcher::isActive(int id, const Touch* touch) const
{
    auto found = touches_.find(id);
    return found != touches_.end() && found->second.get() == touch;
}

void TouchDispatcher::touchBegan(int id, Vec2 location)
{
    if (touches_.count(id)) finishTouch(id, location, true);  // a lost end: close the old one first
    const std::shared_ptr<Touch> touch = std::make_shared<Touch>(id, location);
    touches_[id] = touch;
    Trace::write(TraceEvent("touch").add("phase", "began").add("id", id).add("x", location.x).add("y", location.y));

    // A count rather than a flag, because handlers can start a delivery inside this one:
    // cancelling from onTouchBegan takes it from 1 to 2 and back, and only the return to 0 allows
    // compacting.
    ++dispatching_;
    const std::vector<Registration*> order = snapshot();
    for (Registration* registration : order) {
        if (registration->removed) continue;
        const bool claims = registration->handler->onTouchBegan(*touch);
        // Tested before the claim is recorded; otherwise the id would stay in claimed and a later
        // touch with that id would reach a handler that never claimed it.
        if (!isActive(id, touch.get())) break;  // cancelled by the handler: over for everyone
        if (claims) {
            // A handler that removed itself during the call gets no claim, though its answer still
            // hides the touch if it swallows.
            if (!registration->removed) registration->claimed.push_back(id);
            if (registration->swallows) break;
        }
    }
    --dispatching_;
    if (!dispatching_) sortAndCompact();
}

void TouchDispatcher::touchMoved(int id, Vec2 location)
{
    auto found = touches_.find(id);
    if (found == touches_.end()) return;
    const std::shared_ptr<Touch> touch = found->second;
    touch->moveTo(location);
    Trace::write(TraceEvent("touch").add("phase", "moved").add("id", id).add("x", location.x).add("y", location.y));
    ++dispatching_;
    const std::vector<Registration*> order = snapshot();
    for (Registration* registration : order) {
        if (!isActive(id, touch.get())) break;  // cancelled by an earlier handler
        if (registration->removed) continue;
        auto& claimed = registration->claimed;
        if (std::find(claimed.begin(), claimed.end(), id) != claimed.end()) registration->handler->onTouchMoved(*touch);
    }
    --dispatching_;
    if (!dispatching_) sortAndCompact();
}

void TouchDispatcher::touchEnded(int id, Vec2 location) { finishTouch(id, location, false); }

void TouchDispatcher::cancelAllTouches()
{
    // The ids are copied first, because finishTouch erases from touches_ and handlers may change
    // the map as well.
    std::vector<int> ids;
    for (const auto& [id, touch] : touches_) ids.push_back(id);
    for (int id : ids) {
        auto found = touches_.find(id);  // a handler of an earlier one may have ended it already
        if (found != touches_.end()) finishTouch(id, found->second->getLocation(), true);
    }
}

void TouchDispatcher::finishTouch(int id, Vec2 location, bool cancelled)
{
    auto found = touches_.find(id);
    if (found == touches_.end()) return;
    const std::shared_ptr<Touch> touch = std::move(found->second);
    // Taken out of the map before any handler runs, so a nested end or cancel of this id finds
    // nothing and returns, and nobody hears the same end twice.
    touches_.erase(found);
    touch->moveTo(location);
    Trace::write(TraceEvent("touch")
                     .add("phase", cancelled ? "cancelled" : "ended")
                     .add("id", id)
                     .add("x", location.x)
                     .add("y", location.y));
    ++dispatching_;
    const std::vector<Registration*> order = snapshot();
    for (Registration* registration : order) {
        if (registration->removed) continue;
        auto& claimed = registration->claimed;
        auto claim = std::find(claimed.begin(), claimed.end(), id);
        if (claim == claimed.end()) continue;
        // Dropped before the call, so a claim the handler makes on a new touch with the same id is
        // not erased along with the old one.
        claimed.erase(claim);
        if (cancelled)
            registration->handler->onTouchCancelled(*touch);
        else
            registration->handler->onTouchEnded(*touch);
    }
    --dispatching_;
    if (!dispatching_) sortAndCompact();
}

}  // namespace platform
