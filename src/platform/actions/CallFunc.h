// Calling back into game code at once.
#pragma once

#include "platform/actions/ActionInstant.h"

#include <functional>

namespace platform {

// Calls back into game code. The call may stop the node's actions or remove the node: the action
// and its node stay alive until the call has returned.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);
    bool init(std::function<void()> callback);
    CallFunc* clone() const override { return create(callback_); }
    void update(float progress) override;

private:
    std::function<void()> callback_;
};

}  // namespace platform
