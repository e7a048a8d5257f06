// The new scene slides in from the right over the old one.
#pragma once

#include "platform/scene/TransitionScene.h"

namespace platform {

class TransitionMoveInR : public TransitionScene {
public:
    static TransitionMoveInR* create(float duration, Scene* scene);
    using TransitionScene::init;
    bool init(float duration, Scene* scene) { return initTransition(Kind::MOVE_IN_RIGHT, duration, scene); }
};

}  // namespace platform
