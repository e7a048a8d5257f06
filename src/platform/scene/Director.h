// The director owns the frame: it runs the scene, advances time one fixed frame at a time and
// knows how the 896 × 512 design area sits on the screen.
//
// One `step()`: queued input is delivered, then the scheduler (per-node updates, timers), then the
// actions, then a pending scene change, then the autorelease pool is drained, then the frame is drawn.
// While a transition runs, queued input is dropped instead of delivered, and the touches that were
// down when it began are cancelled: neither scene is to be touched mid-change.
//
// Scene changes: the last scene asked for before the end of a step is the one that comes, and every
// scene that went on stage leaves it exactly once (onExit, then cleanup). A change asked for while a
// transition runs cuts the transition short and starts from its incoming scene.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/DesignSize.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class ActionManager;
class InputQueue;
class KeypadDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;
class TransitionScene;

enum class FitPolicy {
    SHOW_ALL,   // the whole design area is visible, with bars where the aspect ratio differs
    NO_BORDER,  // the screen is filled; the design area is cropped on the longer side
};

// Where the design area lands on a screen of a given pixel size.
struct Viewport {
    float scale = 1;     // screen pixels per design pixel
    Vec2 offset;         // screen pixel of the design origin, from the lower-left corner
    Vec2 visibleOrigin;  // design coordinates of the visible area's lower-left corner
    Size visibleSize;    // size of the visible area in design pixels
};
Viewport computeViewport(Size designSize, Size screenSize, FitPolicy policy);

class Director {
public:
    static constexpr double kFrameInterval = 1.0 / 60.0;

    static Director* getInstance();
    // Null once the director has been destroyed at exit (destructors of late objects ask for it).
    static Director* getInstanceIfAlive();
    // Tears everything down and starts afresh: for tests and for a host that restarts the game.
    static void reset();

    // Runs the first scene, or replaces the running one at the end of the current (or next) step.
    // Replacing the running scene by itself changes nothing.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // A transition that reached its end hands the stage to its incoming scene, unless a newer change
    // is already waiting.
    void transitionDidFinish(TransitionScene* transition);
    Scene* getRunningScene() const { return runningScene_; }
    // Stops the scene and empties the pool; the host calls this before it quits.
    void end();

    // One frame of exactly `kFrameInterval` seconds of game time.
    void step();
    std::uint64_t getFrameCount() const { return frameCount_; }
    float getDeltaTime() const { return static_cast<float>(kFrameInterval); }

    // The frame loop of an application that went to the background stops; it starts again on return.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    void setDesignResolution(Size designSize, FitPolicy policy);
    void setScreenSize(Size screenPixels);
    Size getDesignSize() const { return designSize_; }
    Size getScreenSize() const { return screenSize_; }
    FitPolicy getFitPolicy() const { return policy_; }
    const Viewport& getViewport() const { return viewport_; }
    Vec2 getVisibleOrigin() const { return viewport_.visibleOrigin; }
    Size getVisibleSize() const { return viewport_.visibleSize; }
    // Screen pixel (origin top-left, as windows report them) to design coordinates.
    Vec2 screenToDesign(Vec2 screenPixel) const;
    float getContentScaleFactor() const { return 1.0f; }

    // Drawing is attached by the host: the window backend or the offscreen renderer.
    using FrameDrawer = std::function<void(Scene*)>;
    void setFrameDrawer(FrameDrawer drawer) { frameDrawer_ = std::move(drawer); }

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }
    TouchDispatcher& getTouchDispatcher() { return *touchDispatcher_; }
    KeypadDispatcher& getKeypadDispatcher() { return *keypadDispatcher_; }
    InputQueue& getInputQueue() { return *inputQueue_; }

private:
    // Only getInstance() can make the key, so only it makes a director.
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    explicit Director(ConstructionKey);
    ~Director();

private:
    friend struct DirectorSlot;

    void setNextScene();
    // Takes a running transition off the stage and puts its incoming scene in its place.
    void endRunningTransition();
    // Everything that must happen while the director can still be found: scenes off, pool drained.
    void releaseScenes();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
    std::unique_ptr<InputQueue> inputQueue_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    FrameDrawer frameDrawer_;
    std::uint64_t frameCount_ = 0;
    bool animating_ = true;
    Size designSize_ = kDesignSize;
    Size screenSize_ = kDesignSize;
    FitPolicy policy_ = FitPolicy::SHOW_ALL;
    Viewport viewport_;
};

}  // namespace platform
