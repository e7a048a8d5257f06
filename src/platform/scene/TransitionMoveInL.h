// The new scene slides in from the left over the old one.
#pragma once

#include "platform/scene/TransitionScene.h"

namespace platform {

class TransitionMoveInL : public TransitionScene {
public:
    static TransitionMoveInL* create(float duration, Scene* scene);
    using TransitionScene::init;
    bool init(float duration, Scene* scene) { return initTransition(Kind::MOVE_IN_LEFT, duration, scene); }
};

}  // namespace platform
