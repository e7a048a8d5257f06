// The application delegate: the host calls it when the game has launched, goes to the background
// and comes back. It sets up the display and the game's services in their fixed order and runs
// the first scene.
#pragma once

#include "app/StartPoint.h"
#include "platform/base/Geometry.h"

namespace platform {
class Scene;
}

namespace app {

// The game's design resolution: every screen is laid out on this area.
inline constexpr platform::Size kDesignResolution{896, 512};

class GameApp {
public:
    struct Launch {
        platform::Size screenPixels{896, 512};  // the size of the view the game draws into
        long seed = 0;                          // for the random generator; the host picks it
        StartPoint start;
    };

    // The start-up sequence, then the first scene runs; true when it does.
    bool applicationDidFinishLaunching(const Launch& launch);
    // The frame loop stops and the music pauses; a running battle pauses behind its dialog.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // What has to happen between two frames, outside any: a battle the player chose to resume is
    // played again here, and once a new screen is on stage the pictures only the screens before
    // it used are let go. The host calls it before each frame.
    void catchUp();

    // Replaces the running scene by a new scene of the start point the game launched with, built
    // from the files as they are now (F5 in the window). False when there is none to build.
    bool restartStartScene();

    // The scene a run starts with: the loading screen, a menu screen, or a battle on a map the
    // stored progress has opened; none (after one line saying why) for a map still closed.
    static platform::Scene* createStartScene(const StartPoint& start);

private:
    void releasePicturesOfLeftScreens();

    StartPoint start_;
    const platform::Scene* lastScene_ = nullptr;  // only compared, never used
};

}  // namespace app
