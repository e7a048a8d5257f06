// The root of what the director shows; a scene fills the design area from its lower-left corner.
#pragma once

#include "platform/scene/Node.h"

namespace platform {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    // True for the transition scenes that wrap an incoming scene.
    virtual bool isTransition() const { return false; }
};

}  // namespace platform
