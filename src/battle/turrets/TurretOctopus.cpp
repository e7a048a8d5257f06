// The octopus's rings.
#include "battle/turrets/TurretOctopus.h"

#include "battle/bullets/BulletOctopus.h"

#include <cmath>

// Fires rings that need no aim: attack uses the point from aimOrSearch only as a sign that there
// is a target. fire picks the level's direction table, and fireRing moves the shared phase on and
// sends one bullet per direction.
TurretOctopus* TurretOctopus::create() { return platform::makeAutoreleased<TurretOctopus>(); }

TurretOctopus::TurretOctopus() : TurretBase(TURRET_OCTOPUS) {}

void TurretOctopus::launchTurret()
{
    TurretBase::launchTurret();
    scheduleUpdate();
}

void TurretOctopus::attack()
{
    if (!aimOrSearch()) return;
    showAttackAni();
    fire();
}

void TurretOctopus::fire()
{
    playFireSound();
    switch (turretLevel) {
    case TURRET_LV1: fire1(); break;
    case TURRET_LV2: fire2(); break;
    case TURRET_LV3: fire3(); break;
    }
}

void TurretOctopus::fire1() { fireRing(directions1, 6, 60); }
void TurretOctopus::fire2() { fireRing(directions2, 8, 45); }
void TurretOctopus::fire3() { fireRing(directions3, 12, 30); }

void TurretOctopus::fireRing(const int* directions, int count, int step)
{
    // The phase moves before the ring is fired and wraps at the gap between two drops: with a step
    // of 60, 55 is followed by 0, which continues the pattern evenly.
    phase = phase + 5 > step - 1 ? phase + 5 - step : phase + 5;
    for (int k = 0; k < count; ++k) {
        const int b = directions[k] + phase;
        // Converts counter-clockwise from +x into clockwise from up: 300 + 55 = 355 gives -265,
        // which becomes 95.
        int c = 90 - b;
        if (c > 179)
            c -= 360;
        else if (c <= -180)
            c += 360;
        const double radians = b * 3.1415926 / 180;
        BulletOctopus* bullet = BulletOctopus::create();
        if (!bullet) return;
        bullet->initLV(turretLevel);
        bullet->initRotationAndSpeed(static_cast<float>(c), static_cast<float>(std::cos(radians)) * bulletSpeedX,
                                     static_cast<float>(std::sin(radians)) * bulletSpeedY);
        sendBullet(bullet, getPosition());
        setBulletBombTypeAndFireFocusTarget(bullet);
    }
}
