// Flipping a node between shown and hidden at once.
#pragma once

#include "platform/actions/ActionInstant.h"

namespace platform {

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    ToggleVisibility* clone() const override { return create(); }
    void update(float progress) override;
};

}  // namespace platform
