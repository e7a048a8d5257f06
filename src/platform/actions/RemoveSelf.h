// Removing the node an action runs on from its parent, at once.
#pragma once

#include "platform/actions/ActionInstant.h"

namespace platform {

// Takes the node out of its parent; with clean-up (the default) its actions and timers stop, this
// one and whatever the node was still running included.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    RemoveSelf* clone() const override { return create(cleanup_); }
    void update(float progress) override;

private:
    bool cleanup_ = true;
};

}  // namespace platform
