// A call-back with no arguments.
#include "platform/actions/CallFunc.h"

#include "platform/scene/Node.h"

#include <utility>

namespace platform {

// Keeps a callable and runs it at each update, whatever the progress, if there is a target and the
// callable is not empty.
CallFunc* CallFunc::create(std::function<void()> callback) { return makeAutoreleased<CallFunc>(std::move(callback)); }

bool CallFunc::init(std::function<void()> callback)
{
    callback_ = std::move(callback);
    return true;
}

void CallFunc::update(float progress)
{
    (void)progress;
    if (!target_ || !callback_) return;
    // callback_ lives inside this action, so losing the action mid-call would destroy the function
    // while it runs.
    RefPtr<CallFunc> self(this);
    RefPtr<Node> node(target_);
    callback_();
}

}  // namespace platform
