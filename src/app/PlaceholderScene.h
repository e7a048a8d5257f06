// The scene the host shows until the game's own screens are in: a title, the start point it was
// asked for, and one button that answers taps.
#pragma once

#include "platform/scene/Scene.h"

#include <string>

namespace app {

class PlaceholderScene : public platform::Scene {
public:
    static PlaceholderScene* create(const std::string& startPoint);
    using platform::Scene::init;
    bool init(const std::string& startPoint);

    int getTapCount() const { return tapCount_; }

private:
    void onButton();

    std::string startPoint_;
    int tapCount_ = 0;
};

}  // namespace app
