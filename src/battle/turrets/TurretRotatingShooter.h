// The rotating shooters (gourd, arrow, plane, skull, rocket, cluster bomb, toxic, bubble): the
// barrel turns to the target, then one bullet flies. A target within 10 degrees of the facing is
// shot at once; otherwise the barrel turns for 0.1 s and the shot follows. If the target is lost
// during the turn, the "hold" kinds do not fire, the "fire blind" kinds fire at the saved point.
#pragma once

#include "battle/turrets/TurretBase.h"

#include <vector>

class TurretRotatingShooter : public TurretBase {
public:
    enum class LostTarget { Hold, FireBlind };

    TurretRotatingShooter(TurretType type, LostTarget whenLost);

    void launchTurret() override;
    void attackEnemy();
    virtual void rotateTo(platform::Vec2 target);
    void doActionAfterRotate(const std::vector<platform::Vec2>& points);
    virtual void fire(platform::Vec2 target);

protected:
    void attackStep() override { attackEnemy(); }
    // The kind's bullet, made fresh for each shot.
    virtual BulletBase* createBullet() = 0;

    LostTarget whenLost;
};
