// Turning and firing of the rotating shooters.
#include "battle/turrets/TurretRotatingShooter.h"

#include "battle/bullets/BulletBase.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Sprite.h"

#include <cmath>

using platform::Vec2;

TurretRotatingShooter::TurretRotatingShooter(TurretType type, LostTarget lost) : TurretBase(type), whenLost(lost) {}

void TurretRotatingShooter::launchTurret()
{
    TurretBase::launchTurret();
    scheduleUpdate();
}

void TurretRotatingShooter::attackEnemy()
{
    const std::optional<platform::Vec2> aim = aimOrSearch();
    if (!aim) return;
    const platform::Vec2 target = *aim;
    const float angle = getRotateAngle(target);
    if (std::fabs(angle - topSprite->getRotation()) < kFacingTolerance) {
        rotateTo(target);
        showAttackAni();
        fire(target);
        return;
    }
    if (rotating) return;  // this attempt is spent on the running turn
    const std::vector<Vec2> points{target};
    topSprite->runAction(
        platform::Sequence::create(platform::RotateTo::create(kTurnSeconds, angle),
                                   platform::CallFunc::create([this, points] { doActionAfterRotate(points); })));
    rotating = true;
}

void TurretRotatingShooter::rotateTo(Vec2 target)
{
    rotating = false;
    topSprite->setRotation(getRotateAngle(target));
}

void TurretRotatingShooter::doActionAfterRotate(const std::vector<Vec2>& points)
{
    rotating = false;
    if (points.empty()) return;
    Vec2 target = points.front();
    // A target taken as an enemy is looked at again. The hold is only trusted while the enemy is
    // the same spawn, so a dead or recycled enemy is never aimed at.
    if (targetEnemy.wasSet()) {
        Enemy* enemy = targetEnemy.get();
        const bool stillThere = whenLost == LostTarget::Hold ? isStillAlive(enemy) : isStillWalking(enemy);
        if (stillThere) {
            target = enemy->getPosition();
            rotateTo(target);
        } else if (whenLost == LostTarget::Hold) {
            return;
        }
    }
    showAttackAni();
    fire(target);
}

void TurretRotatingShooter::fire(Vec2 target)
{
    playFireSound();
    BulletBase* bullet = createBullet();
    if (!bullet) return;
    fireBullet(target, bullet);
    setBulletBombTypeAndFireFocusTarget(bullet);
}
