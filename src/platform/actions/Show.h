// Making a node visible at once.
#pragma once

#include "platform/actions/ActionInstant.h"

namespace platform {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    Show* clone() const override { return create(); }
    void update(float progress) override;
};

}  // namespace platform
