// Scene changes that take time: the outgoing scene gives way to the incoming one over `duration`
// seconds, then the director runs the incoming scene on its own. Both scenes keep running meanwhile.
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
    Scene* getOutScene() const { return outScene_; }
    Color3B getColor() const { return color_; }
    static const char* kindName(Kind kind);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    void finish();

    Kind kind_ = Kind::FADE;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
    Color3B color_;
    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
};

}  // namespace platform
