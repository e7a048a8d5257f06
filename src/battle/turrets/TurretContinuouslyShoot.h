// The continuous-fire turrets (electronic ball, fire gourd): they lock on to one target, keep a
// beam on it and hurt it on every frame until the lock is lost: the target leaves the range + 35,
// stops walking, stops being the focus, or (for an ordinary lock) a focus target comes into reach.
#pragma once

#include "battle/turrets/TurretBase.h"

class BeamBullet;
class Obstacle;

class TurretContinuouslyShoot : public TurretBase {
public:
    explicit TurretContinuouslyShoot(TurretType type);

    void setTurretLevel(TurretLevel level) override;
    void launchTurret() override;
    void pauseTurret() override;
    void resumeTurret() override;
    void changeToSpeed1x() override;
    void changeToSpeed2x() override;
    bool isAttackingMode() const override { return attacking; }
    virtual void rotateTo(platform::Vec2 target) = 0;

    // Takes a lock and answers its point, or (0, 0) with no lock taken.
    platform::Vec2 getAttackPoint();
    bool isInAttackRange(platform::Vec2 point) const;
    // One frame of burning.
    virtual void attack();

    bool isLockedOnEnemy() const { return lockOnEnemy; }
    bool isLockedOnFocusEnemy() const { return lockOnFocusEnemy; }
    bool isLockedOnFocusObstacle() const { return lockOnFocusObstacle; }
    Enemy* getLockedEnemy() const { return lockedEnemy.get(); }
    BeamBullet* getBeam() const { return beam; }

protected:
    // Back to searching. Every lock flag and reference goes with it: a flag left set would send the
    // next frames down a lock that no longer exists.
    void loseLock();
    // Checks the lock held; on success names its target (an enemy, or the focus obstacle) and the
    // point to burn, otherwise loses the lock and answers false.
    bool checkLock(platform::Vec2& point, Enemy*& enemy, Obstacle*& obstacle);
    void burnEnemy(Enemy* enemy);
    void burnObstacle(Obstacle* obstacle);
    // The turret's damage per frame: the table's, twice that at double speed (per second the same).
    void applySpeedToHurt(bool doubleSpeed);

    EnemyRef lockedEnemy;
    platform::Node* lockedFocusObject = nullptr;  // compared with the map's focus, never read
    bool lockOnEnemy = false;
    bool lockOnFocusObstacle = false;
    bool lockOnFocusEnemy = false;
    platform::Sprite* effectSprite = nullptr;
    bool soundRestart = true;
    BeamBullet* beam = nullptr;
};
