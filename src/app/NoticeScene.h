// A plain screen with one message, for a start that cannot go on (another game holds the data
// directory); it stays until the window is closed.
#pragma once

#include "platform/scene/Scene.h"

#include <string>

namespace app {

class NoticeScene : public platform::Scene {
public:
    static NoticeScene* create(const std::string& message);
    using platform::Scene::init;
    bool init(const std::string& message);
};

}  // namespace app
