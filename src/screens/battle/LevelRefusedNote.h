// What the player sees when a chosen level cannot start (its files are damaged or gone): one line
// saying so, then map select again, after a moment or at once on a tap or the back key. Nothing of
// the player's progress is touched.
#pragma once

#include "platform/input/KeypadDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Layer.h"

#include <string>

namespace platform {
class Label;
class Scene;
}  // namespace platform

class LevelRefusedNote : public platform::Layer, public platform::TouchHandler, public platform::KeypadHandler {
public:
    static constexpr float kShownSeconds = 2.5f;

    static platform::Scene* scene(int theme, int level);
    static LevelRefusedNote* create(int theme, int level);
    bool init(int theme, int level);

    bool onTouchBegan(platform::Touch& touch) override;
    void onTouchEnded(platform::Touch& touch) override;
    void keyBackClicked() override;
    void onEnter() override;
    void onExit() override;

    platform::Label* getLine() const { return line; }

private:
    // Once, whichever comes first.
    void leave();

    platform::Label* line = nullptr;
    bool left = false;
};
