// A call-back given the node; the action and the node stay alive until it has returned.
#include "platform/actions/CallFuncN.h"

#include "platform/scene/Node.h"

#include <utility>

namespace platform {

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

}  // namespace platform
