// A call-back given the node and the caller's pointer; the action and the node stay alive until it has returned.
#include "platform/actions/CallFuncND.h"

#include "platform/scene/Node.h"

#include <utility>

namespace platform {

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> callback, void* data)
{
    return makeAutoreleased<CallFuncND>(std::move(callback), data);
}

bool CallFuncND::init(std::function<void(Node*, void*)> callback, void* data)
{
    callback_ = std::move(callback);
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
