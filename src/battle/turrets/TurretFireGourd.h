// The fire gourd: a flame that turns with the gourd; it only burns once the gourd faces its target.
#pragma once

#include "battle/turrets/TurretContinuouslyShoot.h"

#include <vector>

class TurretFireGourd : public TurretContinuouslyShoot {
public:
    static TurretFireGourd* create();
    TurretFireGourd();

    bool init() override;
    void update(float dt) override;
    void rotateTo(platform::Vec2 target) override;
    void attack() override;
    void doActionAfterRotate(const std::vector<platform::Vec2>& points);
};
