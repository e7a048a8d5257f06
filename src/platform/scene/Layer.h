// A plain full-screen layer: screens and overlays fill the design area from its lower-left corner.
#pragma once

#include "platform/scene/Node.h"

namespace platform {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace platform
