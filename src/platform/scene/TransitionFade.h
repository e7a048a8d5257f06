// The old scene fades to a colour (black unless given), then the new one fades in from it.
#pragma once

#include "platform/scene/TransitionScene.h"

namespace platform {

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, Color3B color = Color3B::black());
    using TransitionScene::init;
    bool init(float duration, Scene* scene, Color3B color)
    {
        return initTransition(Kind::FADE, duration, scene, color);
    }
};

}  // namespace platform
