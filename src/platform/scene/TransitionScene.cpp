// The timing of scene transitions; what they look like is drawn from their progress (render/TransitionDraw.cpp).
#include "platform/scene/TransitionScene.h"

#include "platform/scene/Director.h"
#include "platform/trace/Trace.h"

#include <algorithm>

namespace platform {

namespace {
// Runs a timed change between two scenes. Unless both are the same scene, entering tells the old
// one that its exit has begun and then enters the new one. Scheduled updates add up the time until
// finish sends the old scene off and reports to the director. The finished_ flag, shared by finish
// and onExit, keeps the send-off from happening twice.
constexpr double kTimeEpsilon = 1e-6;
}

bool TransitionScene::initTransition(Kind kind, float duration, Scene* incoming, Color3B color)
{
    if (!incoming || !Scene::init()) return false;
    kind_ = kind;
    duration_ = std::max(duration, 0.0f);
    color_ = color;
    inScene_ = incoming;
    setName(std::string("transition:") + kindName(kind));
    return true;
}

const char* TransitionScene::kindName(Kind kind)
{
    switch (kind) {
    case Kind::FADE: return "fade";
    case Kind::MOVE_IN_LEFT: return "move-in-left";
    case Kind::MOVE_IN_RIGHT: return "move-in-right";
    case Kind::PROGRESS_OUT_IN: return "progress-out-in";
    case Kind::PROGRESS_RADIAL_CW: return "progress-radial-cw";
    case Kind::PROGRESS_HORIZONTAL: return "progress-horizontal";
    }
    return "unknown";
}

float TransitionScene::getProgress() const
{
    // A zero duration counts as complete, which also avoids dividing by zero.
    if (duration_ <= 0) return 1;
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    if (!isToTheSameScene()) {
        if (outScene_) outScene_->onExitTransitionDidStart();
        inScene_->onEnter();
    }
    scheduleUpdate();
}

void TransitionScene::update(float dt)
{
    if (finished_) return;
    elapsed_ += dt;
    // The margin absorbs rounding: three steps of 0.1f add up to slightly less than 0.3f, which
    // would otherwise cost one more frame.
    if (elapsed_ + kTimeEpsilon >= duration_) {
        elapsed_ = duration_;
        finish();
    }
}

void TransitionScene::finish()
{
    // Set before the director is told, so that an onExit during its switch does not send the old
    // scene off again.
    finished_ = true;
    unscheduleUpdate();
    sendOutSceneOff();
    Trace::write(TraceEvent("transition-end").add("kind", kindName(kind_)));
    Director::getInstance()->transitionDidFinish(this);
}

void TransitionScene::sendOutSceneOff()
{
    if (!outScene_ || isToTheSameScene()) return;
    outScene_->onExit();
    outScene_->cleanup();
}

void TransitionScene::onExit()
{
    Scene::onExit();
    // Replaced before it finished (a second scene change in a hurry): the old scene still has to go.
    if (!finished_) {
        finished_ = true;
        sendOutSceneOff();
        Trace::write(TraceEvent("transition-end").add("kind", kindName(kind_)).add("interrupted", true));
    }
}

void TransitionScene::cleanup()
{
    Scene::cleanup();
    outScene_.reset();
}

}  // namespace platform
