// Making a node invisible at once.
#pragma once

#include "platform/actions/ActionInstant.h"

namespace platform {

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    Hide* clone() const override { return create(); }
    void update(float progress) override;
};

}  // namespace platform
