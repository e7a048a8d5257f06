// Calling back into game code at once, with the node and a pointer of the caller's.
#pragma once

#include "platform/actions/ActionInstant.h"

#include <functional>

namespace platform {

// Calls back with the node and a pointer given when the action was made (not owned).
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(std::function<void(Node*, void*)> callback, void* data);
    bool init(std::function<void(Node*, void*)> callback, void* data);
    CallFuncND* clone() const override { return create(callback_, data_); }
    void update(float progress) override;

private:
    std::function<void(Node*, void*)> callback_;
    void* data_ = nullptr;
};

}  // namespace platform
