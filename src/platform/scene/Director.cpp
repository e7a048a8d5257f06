// The frame loop, the running scene and the placement of the design area on the screen.
#include "platform/scene/Director.h"

#include "platform/actions/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/input/InputQueue.h"
#include "platform/input/KeypadDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/TransitionScene.h"
#include "platform/trace/Trace.h"

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace platform {

// Holds the one director; at exit it is torn down like a reset, and later questions get null.
struct DirectorSlot {
    std::unique_ptr<Director> director;
    // Set by the destructor alone, so after a reset getInstance() can still make a new director.
    bool destroyedAtExit = false;

    ~DirectorSlot()
    {
        // The flag is set after this call because nodes freed during it may still ask for the
        // director.
        destroy();
        destroyedAtExit = true;
    }
    void destroy();
};

namespace {
DirectorSlot slot;

// The name a scene goes by in the trace: its own name, or the class of what it shows.
std::string sceneName(Scene* scene)
{
    if (!scene->getName().empty()) return scene->getName();
    // A scene with exactly one child is taken as a wrapper, and the child's class names it.
    const Node* shown = scene->getChildrenCount() == 1 ? scene->getChildren().front() : scene;
    const char* mangled = typeid(*shown).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangled text is malloc memory owned by this function. It has been copied into the
    // string by now, and freeing null is harmless.
    std::free(demangled);
    return name;
}
}  // namespace

Viewport computeViewport(Size designSize, Size screenSize, FitPolicy policy)
{
    Viewport viewport;
    // An empty size would lead to division by zero. The default scale of 1 and zero offset stay,
    // so screenToDesign() can still divide by the scale.
    if (designSize.width <= 0 || designSize.height <= 0 || screenSize.width <= 0 || screenSize.height <= 0) {
        viewport.visibleSize = designSize;
        return viewport;
    }
    float scaleX = screenSize.width / designSize.width;
    float scaleY = screenSize.height / designSize.height;
    if (policy == FitPolicy::SHOW_ALL) {
        // A 1920 × 1080 screen and an 896 × 512 design give ratios of about 2.143 and 2.109. The
        // smaller one is taken, leaving bars 15 pixels wide at left and right.
        viewport.scale = std::min(scaleX, scaleY);
        viewport.visibleSize = designSize;
        viewport.visibleOrigin = {0, 0};
    } else {
        // With the same sizes the larger ratio, about 2.143, is taken: 896 × 504 design pixels are
        // visible, starting at (0, 4).
        viewport.scale = std::max(scaleX, scaleY);
        viewport.visibleSize = {screenSize.width / viewport.scale, screenSize.height / viewport.scale};
        viewport.visibleOrigin = {(designSize.width - viewport.visibleSize.width) / 2,
                                  (designSize.height - viewport.visibleSize.height) / 2};
    }
    // Centres the scaled design area. Where NO_BORDER crops, the offset is negative.
    viewport.offset = {(screenSize.width - designSize.width * viewport.scale) / 2,
                       (screenSize.height - designSize.height * viewport.scale) / 2};
    return viewport;
}

Director* Director::getInstance()
{
    assert(!slot.destroyedAtExit && "the director was asked for after exit");
    if (!slot.director) slot.director = std::make_unique<Director>(ConstructionKey());
    return slot.director.get();
}

Director* Director::getInstanceIfAlive() { return slot.director.get(); }

void Director::reset()
{
    if (!slot.director) return;
    // Scenes get their exit calls here; destroy() by itself just drops the references.
    slot.director->end();
    slot.destroy();
}

void DirectorSlot::destroy()
{
    if (!director) return;
    // Nodes freed now still unregister from the director's parts, so it must answer meanwhile; the
    // parts themselves then go with it, when nothing asks for it any more.
    director->releaseScenes();
    director.reset();
}

Director::Director(ConstructionKey)
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()),
      inputQueue_(std::make_unique<InputQueue>())
{
    viewport_ = computeViewport(designSize_, screenSize_, policy_);
}

// Defined here, where the types of the owned parts are complete, since the header merely declares
// them.
Director::~Director() = default;

void Director::releaseScenes()
{
    runningScene_.reset();
    nextScene_.reset();
    AutoreleasePool::shared().drain();
}

void Director::runWithScene(Scene* scene)
{
    assert(scene);
    // The first scene enters before this call returns; later ones wait for the end of a step.
    if (!runningScene_) {
        nextScene_ = scene;
        setNextScene();
    } else {
        replaceScene(scene);
    }
}

void Director::replaceScene(Scene* scene)
{
    assert(scene);
    nextScene_ = scene;
}

void Director::transitionDidFinish(TransitionScene* transition)
{
    // A transition that has already been cut short is no longer the running scene, so its report
    // is ignored.
    if (runningScene_.get() == transition && !nextScene_) nextScene_ = transition->getInScene();
}

void Director::endRunningTransition()
{
    // The cast holds because callers check isTransition() first. The two local references keep
    // both scenes alive while runningScene_ changes.
    RefPtr<TransitionScene> transition(static_cast<TransitionScene*>(runningScene_.get()));
    RefPtr<Scene> shown(transition->getInScene());
    const bool sameScene = transition->isToTheSameScene();
    // Cut short, its onExit sends the outgoing scene off; the incoming one stays on stage.
    transition->onExitTransitionDidStart();
    transition->onExit();
    transition->cleanup();
    runningScene_ = shown;
    if (!sameScene) shown->onEnterTransitionDidFinish();
}

void Director::setNextScene()
{
    RefPtr<Scene> incoming = nextScene_;
    // Cleared before any scene callback runs, so a change requested from onEnter or onExit is kept
    // for the next step.
    nextScene_.reset();
    if (incoming == runningScene_) return;
    if (runningScene_ && runningScene_->isTransition()) {
        endRunningTransition();
        if (incoming == runningScene_) return;  // the scene it was bringing in, already on stage
    }
    // Read after endRunningTransition(), which may have put another scene in runningScene_.
    RefPtr<Scene> outgoing = runningScene_;
    if (incoming->isTransition()) {
        auto* transition = static_cast<TransitionScene*>(incoming.get());
        assert(!transition->getInScene()->isTransition() && "a transition brings in a scene, not another transition");
        // Both scenes stay on stage until the transition ends; it sends the outgoing one off itself.
        transition->setOutScene(outgoing);
        touchDispatcher_->cancelAllTouches();
        Trace::write(TraceEvent("scene")
                         .add("name", sceneName(transition->getInScene()))
                         .add("transition", TransitionScene::kindName(transition->getKind()))
                         .add("duration", transition->getDuration()));
    } else {
        if (outgoing) {
            outgoing->onExitTransitionDidStart();
            outgoing->onExit();
            outgoing->cleanup();
        }
        Trace::write(TraceEvent("scene").add("name", sceneName(incoming)));
    }
    // Set before onEnter, so that code run there finds the incoming scene as the running one.
    runningScene_ = incoming;
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
}

void Director::end()
{
    // Ending the transition first leaves its incoming scene running, which then exits below like
    // an ordinary scene.
    if (runningScene_ && runningScene_->isTransition()) endRunningTransition();
    if (runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    runningScene_.reset();
    nextScene_.reset();
    touchDispatcher_->removeAllHandlers();
    AutoreleasePool::shared().drain();
}

void Director::step()
{
    if (!animating_) return;
    ++frameCount_;
    float dt = getDeltaTime();
    if (runningScene_ && runningScene_->isTransition())
        inputQueue_->discard();
    else
        inputQueue_->deliver(*touchDispatcher_, *keypadDispatcher_);
    scheduler_->update(dt);
    actionManager_->update(dt);
    // Done after both updates, so a scene that asks to be replaced from a timer or an action is
    // not taken down in the middle of them.
    if (nextScene_) setNextScene();
    AutoreleasePool::shared().drain();
    if (frameDrawer_ && runningScene_) frameDrawer_(runningScene_);
}

void Director::setDesignResolution(Size designSize, FitPolicy policy)
{
    designSize_ = designSize;
    policy_ = policy;
    viewport_ = computeViewport(designSize_, screenSize_, policy_);
}

void Director::setScreenSize(Size screenPixels)
{
    screenSize_ = screenPixels;
    viewport_ = computeViewport(designSize_, screenSize_, policy_);
}

Vec2 Director::screenToDesign(Vec2 screenPixel) const
{
    // Windows count rows from the top; the design area counts from the bottom.
    float fromBottom = screenSize_.height - screenPixel.y;
    // Undoes the viewport placement. On 1920 × 1080 with SHOW_ALL, pixel (960, 540) becomes (945 /
    // 2.109, 540 / 2.109), which is (448, 256). Pixels in the bars give coordinates outside the
    // design area.
    return {(screenPixel.x - viewport_.offset.x) / viewport_.scale,
            (fromBottom - viewport_.offset.y) / viewport_.scale};
}

}  // namespace platform
