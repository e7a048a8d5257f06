// Show, hide, place, remove and call-back actions.
#include "platform/actions/ActionInstants.h"

#include "platform/scene/Node.h"

#include <utility>

namespace platform {

// Carries out each instant action's effect on its target node. The factories pass their arguments
// on to init, which keeps them for update. ActionInstant::step marks the action done and then
// calls update(1), so the progress value carries no information here. Once stop has cleared
// target_, update does nothing.
Show* Show::create() { return makeAutoreleased<Show>(); }

void Show::update(float progress)
{
    (void)progress;
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return makeAutoreleased<Hide>(); }

void Hide::update(float progress)
{
    (void)progress;
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return makeAutoreleased<ToggleVisibility>(); }

void ToggleVisibility::update(float progress)
{
    (void)progress;
    // The flag is read when the step runs, not at creation, so two toggles in a row leave the node
    // as it was.
    if (target_) target_->setVisible(!target_->isVisible());
}

Place* Place::create(Vec2 position) { return makeAutoreleased<Place>(position); }

bool Place::init(Vec2 position)
{
    position_ = position;
    return true;
}

void Place::update(float progress)
{
    (void)progress;
    if (target_) target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return makeAutoreleased<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup)
{
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float progress)
{
    (void)progress;
    if (!target_) return;
    RefPtr<Node> node(target_);  // the parent may hold the last reference
    // cleanup_ is read before the call and no member is used after it, when clean-up may already
    // have stopped this action.
    node->removeFromParent(cleanup_);
}

CallFunc* CallFunc::create(std::function<void()> callback)
{
    return makeAutoreleased<CallFunc>(std::move(callback));
}

bool CallFunc::init(std::function<void()> callback)
{
    callback_ = std::move(callback);
    return true;
}

void CallFunc::update(float progress)
{
    (void)progress;
    if (!target_ || !callback_) return;
    // The callback may drop the last reference to this action, which would destroy callback_ while
    // it is still executing; the local reference delays that until update returns.
    RefPtr<CallFunc> self(this);
    RefPtr<Node> node(target_);
    callback_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback)
{
    return makeAutoreleased<CallFuncN>(std::move(callback));
}

bool CallFuncN::init(std::function<void(Node*)> callback)
{
    callback_ = std::move(callback);
    return true;
}

void CallFuncN::update(float progress)
{
    (void)progress;
    if (!target_ || !callback_) return;
    RefPtr<CallFuncN> self(this);
    RefPtr<Node> node(target_);
    callback_(node);
}

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> callback, void* data)
{
    return makeAutoreleased<CallFuncND>(std::move(callback), data);
}

bool CallFuncND::init(std::function<void(Node*, void*)> callback, void* data)
{
    callback_ = std::move(callback);
    // clone passes on the same pointer, so its data must outlive every copy still to run.
    data_ = data;
    return true;
}

void CallFuncND::update(float progress)
{
    (void)progress;
    if (!target_ || !callback_) return;
    RefPtr<CallFuncND> self(this);
    RefPtr<Node> node(target_);
    callback_(node, data_);
}

}  // namespace platform
