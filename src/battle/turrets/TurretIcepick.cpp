// The icepick's facing and its fans.
#include "battle/turrets/TurretIcepick.h"

#include "battle/bullets/BulletIcepick.h"
#include "platform/sprites/Sprite.h"

#include <cmath>

// Keeps the turning of the rotating shooter but replaces its single shot with a fan. fire stores
// the facing and the heading derived from it, and fireFan makes one bullet per entry of the
// level's two offset tables.
TurretIcepick* TurretIcepick::create() { return platform::makeAutoreleased<TurretIcepick>(); }

TurretIcepick::TurretIcepick() : TurretRotatingShooter(TURRET_ICEPICK, LostTarget::Hold) {}

BulletBase* TurretIcepick::createBullet() { return BulletIcepick::create(); }

void TurretIcepick::rotateTo(platform::Vec2 target)
{
    rotating = false;
    // The fraction is cut off because the fan is computed in whole degrees.
    facing = static_cast<int>(getRotateAngle(target));
    topSprite->setRotation(static_cast<float>(facing));
}

// Up (0) becomes 90, right (90) becomes 0 and left (-90) becomes 180. From 91 on, 450 is used so
// that the result stays positive: 180 gives 270.
int TurretIcepick::headingOf(int facingDegrees)
{
    return facingDegrees <= 90 ? 90 - facingDegrees : 450 - facingDegrees;
}

void TurretIcepick::fire(platform::Vec2 target)
{
    // Taken anew, since after a turn to a target that is not an enemy rotateTo has not run.
    facing = static_cast<int>(getRotateAngle(target));
    playFireSound();
    heading = headingOf(facing);
    switch (turretLevel) {
    case TURRET_LV1: fire1(); break;
    case TURRET_LV2: fire2(); break;
    case TURRET_LV3: fire3(); break;
    }
}

void TurretIcepick::fire1() { fireFan(angleOffsets1, rotationOffsets1, 3); }
void TurretIcepick::fire2() { fireFan(angleOffsets2, rotationOffsets2, 4); }
void TurretIcepick::fire3() { fireFan(angleOffsets3, rotationOffsets3, 5); }

void TurretIcepick::fireFan(const int* angles, const int* rotations, int count)
{
    for (int k = 0; k < count; ++k) {
        // Flight and sprite angles run in opposite directions, hence the mirrored tables. At level
        // 1 with facing 90 the heading is 0: flights 41, 0, 319 go with rotations 49, 90, 131.
        const int flight = (angles[k] + heading) % 360;
        int rotation = rotations[k] + facing;
        // Brings the angle back into -179..179: 160 + 41 = 201 becomes -159.
        if (rotation > 179)
            rotation -= 360;
        else if (rotation < -179)
            rotation += 360;
        const double radians = flight * 3.1415926 / 180;
        BulletBase* bullet = createBullet();
        if (!bullet) return;
        bullet->initLV(turretLevel);
        bullet->initRotationAndSpeed(static_cast<float>(rotation), static_cast<float>(std::cos(radians)) * bulletSpeedX,
                                     static_cast<float>(std::sin(radians)) * bulletSpeedY);
        sendBullet(bullet, getPosition());
        setBulletBombTypeAndFireFocusTarget(bullet);
    }
}
