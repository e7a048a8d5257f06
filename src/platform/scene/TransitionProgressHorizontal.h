// The new scene is revealed from left to right.
#pragma once

#include "platform/scene/TransitionScene.h"

namespace platform {

class TransitionProgressHorizontal : public TransitionScene {
public:
    static TransitionProgressHorizontal* create(float duration, Scene* scene);
    using TransitionScene::init;
    bool init(float duration, Scene* scene) { return initTransition(Kind::PROGRESS_HORIZONTAL, duration, scene); }
};

}  // namespace platform
