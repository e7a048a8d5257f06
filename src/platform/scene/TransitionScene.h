// Scene changes that take time: the outgoing scene gives way to the incoming one over `duration`
// seconds, then the director runs the incoming scene on its own. Both scenes keep running meanwhile.
//
// The outgoing scene is whatever runs when the director starts the transition. A transition to the
// scene already running only shows the change: the scene stays on stage and keeps its actions and
// timers. A transition replaced before its end (another change asked for in a hurry) sends its
// outgoing scene off at once and leaves the incoming one, already on stage, to the director.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Scene.h"

namespace platform {

class TransitionScene : public Scene {
public:
    enum class Kind {
        FADE,          // the old scene fades to a colour, the new one fades in from it
        MOVE_IN_LEFT,  // the new scene slides in from the left over the old one
        MOVE_IN_RIGHT,
        PROGRESS_OUT_IN,      // the old scene shrinks away from the centre, the new one grows into place
        PROGRESS_RADIAL_CW,   // the new scene is revealed by a clockwise sweep
        PROGRESS_HORIZONTAL,  // the new scene is revealed from left to right
    };

    bool initTransition(Kind kind, float duration, Scene* incoming, Color3B color = Color3B::black());
    bool isTransition() const override { return true; }

    Kind getKind() const { return kind_; }
    float getDuration() const { return duration_; }
    // 0 when the transition begins, 1 on its last frame.
    float getProgress() const;
    Scene* getInScene() const { return inScene_; }
    // Null until the director starts the transition.
    Scene* getOutScene() const { return outScene_; }
    // The director's, just before it puts the transition on stage.
    void setOutScene(Scene* outgoing) { outScene_ = outgoing; }
    bool isFinished() const { return finished_; }
    // True when the scene comes in in place of itself.
    bool isToTheSameScene() const { return outScene_.get() == inScene_.get(); }
    Color3B getColor() const { return color_; }
    static const char* kindName(Kind kind);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    void finish();
    void sendOutSceneOff();

    Kind kind_ = Kind::FADE;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
    Color3B color_;
    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
};

}  // namespace platform
