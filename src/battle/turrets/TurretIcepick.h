// The icepick: it turns to its target like a rotating shooter and fires a fan of three, four or
// five icicles (by level) that fly straight along the fan.
#pragma once

#include "battle/turrets/TurretRotatingShooter.h"

class TurretIcepick : public TurretRotatingShooter {
public:
    static TurretIcepick* create();
    TurretIcepick();

    void rotateTo(platform::Vec2 target) override;
    void fire(platform::Vec2 target) override;
    void fire1();
    void fire2();
    void fire3();

    int getFacing() const { return facing; }
    int getHeading() const { return heading; }
    // Counter-clockwise from +x, for a facing clockwise from up in -179..180.
    static int headingOf(int facing);

protected:
    BulletBase* createBullet() override;

private:
    void fireFan(const int* angleOffsets, const int* rotationOffsets, int count);

    int facing = 0;
    int angleOffsets1[3] = {41, 0, 319};
    int angleOffsets2[4] = {39, 12, 348, 321};
    int angleOffsets3[5] = {42, 16, 0, 344, 318};
    int heading = 90;
    int rotationOffsets1[3] = {-41, 0, 41};
    int rotationOffsets2[4] = {-39, -12, 12, 39};
    int rotationOffsets3[5] = {-42, -16, 0, 16, 42};
};
