// The electronic ball: a lightning beam from the ball to its target, with a glow around the ball.
#pragma once

#include "battle/turrets/TurretContinuouslyShoot.h"

class TurretElectronicBall : public TurretContinuouslyShoot {
public:
    static TurretElectronicBall* create();
    TurretElectronicBall();

    bool init() override;
    void update(float dt) override;
    void setTurretLevel(TurretLevel level) override;
    // Turns and stretches the beam; the ball itself does not turn.
    void rotateTo(platform::Vec2 target) override;

private:
    void runGlow();
};
