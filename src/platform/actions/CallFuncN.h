// Calling back into game code at once, with the node the action runs on.
#pragma once

#include "platform/actions/ActionInstant.h"

#include <functional>

namespace platform {

// Calls back with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> callback);
    bool init(std::function<void(Node*)> callback);
    CallFuncN* clone() const override { return create(callback_); }
    void update(float progress) override;

private:
    std::function<void(Node*)> callback_;
};

}  // namespace platform
