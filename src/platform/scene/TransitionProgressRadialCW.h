// The new scene is revealed by a clockwise sweep about the centre.
#pragma once

#include "platform/scene/TransitionScene.h"

namespace platform {

class TransitionProgressRadialCW : public TransitionScene {
public:
    static TransitionProgressRadialCW* create(float duration, Scene* scene);
    using TransitionScene::init;
    bool init(float duration, Scene* scene) { return initTransition(Kind::PROGRESS_RADIAL_CW, duration, scene); }
};

}  // namespace platform
