// The old scene shrinks away into the centre while the new one grows into place.
#pragma once

#include "platform/scene/TransitionScene.h"

namespace platform {

class TransitionProgressOutIn : public TransitionScene {
public:
    static TransitionProgressOutIn* create(float duration, Scene* scene);
    using TransitionScene::init;
    bool init(float duration, Scene* scene) { return initTransition(Kind::PROGRESS_OUT_IN, duration, scene); }
};

}  // namespace platform
