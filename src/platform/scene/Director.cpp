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
#include <typeinfo>

namespace platform {

namespace {
Director* instance = nullptr;
bool destroyedAtExit = false;

struct DirectorOwner {
    ~DirectorOwner()
    {
        delete instance;
        instance = nullptr;
        destroyedAtExit = true;
    }
};
DirectorOwner owner;

// The name a scene goes by in the trace: its own name, or the class of what it shows.
std::string sceneName(Scene* scene)
{
    if (!scene->getName().empty()) return scene->getName();
    const Node* shown = scene->getChildrenCount() == 1 ? scene->getChildren().front() : scene;
    const char* mangled = typeid(*shown).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}
}  // namespace

Viewport computeViewport(Size designSize, Size screenSize, FitPolicy policy)
{
    Viewport viewport;
    if (designSize.width <= 0 || designSize.height <= 0 || screenSize.width <= 0 || screenSize.height <= 0) {
        viewport.visibleSize = designSize;
        return viewport;
    }
    float scaleX = screenSize.width / designSize.width;
    float scaleY = screenSize.height / designSize.height;
    if (policy == FitPolicy::SHOW_ALL) {
        viewport.scale = std::min(scaleX, scaleY);
        viewport.visibleSize = designSize;
        viewport.visibleOrigin = {0, 0};
    } else {
        viewport.scale = std::max(scaleX, scaleY);
        viewport.visibleSize = {screenSize.width / viewport.scale, screenSize.height / viewport.scale};
        viewport.visibleOrigin = {(designSize.width - viewport.visibleSize.width) / 2,
                                  (designSize.height - viewport.visibleSize.height) / 2};
    }
    viewport.offset = {(screenSize.width - designSize.width * viewport.scale) / 2,
                       (screenSize.height - designSize.height * viewport.scale) / 2};
    return viewport;
}

Director* Director::getInstance()
{
    assert(!destroyedAtExit && "the director was asked for after exit");
    if (!instance) instance = new Director();
    return instance;
}

Director* Director::getInstanceIfAlive() { return instance; }

void Director::reset()
{
    if (!instance) return;
    instance->end();
    delete instance;
    instance = nullptr;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()),
      inputQueue_(std::make_unique<InputQueue>())
{
    viewport_ = computeViewport(designSize_, screenSize_, policy_);
}

Director::~Director()
{
    // Nodes still alive unregister through getInstanceIfAlive(); keep it answering while we go.
    runningScene_.reset();
    nextScene_.reset();
    AutoreleasePool::shared().drain();
}

void Director::runWithScene(Scene* scene)
{
    assert(scene);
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

void Director::setNextScene()
{
    RefPtr<Scene> incoming = nextScene_;
    nextScene_.reset();
    RefPtr<Scene> outgoing = runningScene_;
    bool transitionIn = incoming->isTransition();
    bool transitionOut = outgoing && outgoing->isTransition();
    // A transition runs both scenes itself; it only hands over the incoming one when it ends.
    if (outgoing && !transitionIn) {
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        outgoing->cleanup();
    }
    runningScene_ = incoming;
    if (transitionIn) {
        auto* transition = static_cast<TransitionScene*>(incoming.get());
        Trace::write(TraceEvent("scene")
                         .add("name", sceneName(transition->getInScene()))
                         .add("transition", TransitionScene::kindName(transition->getKind()))
                         .add("duration", transition->getDuration()));
    } else if (!transitionOut) {
        Trace::write(TraceEvent("scene").add("name", sceneName(incoming)));
    }
    if (transitionOut && static_cast<TransitionScene*>(outgoing.get())->getInScene() == incoming.get()) {
        // The transition already brought this scene on stage.
        incoming->onEnterTransitionDidFinish();
    } else {
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
    }
}

void Director::end()
{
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
    inputQueue_->deliver(*touchDispatcher_, *keypadDispatcher_);
    scheduler_->update(dt);
    actionManager_->update(dt);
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
    return {(screenPixel.x - viewport_.offset.x) / viewport_.scale,
            (fromBottom - viewport_.offset.y) / viewport_.scale};
}

}  // namespace platform
