// The fire gourd's turn, flame and burning.
#include "battle/turrets/TurretFireGourd.h"

#include "battle/TivTMXTiledMap.h"
#include "battle/bullets/BulletFireGourd.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Sprite.h"

#include <cmath>

using platform::Vec2;

// Turns the gourd and its one lasting flame together and burns the target only when both face it.
// update looks for a target while searching and calls attack while attacking. attack either burns
// at once or starts a turn, whose end calls doActionAfterRotate for one burn. The rotating flag
// links these steps: it is set when a turn starts and cleared at its end or by rotateTo.
TurretFireGourd* TurretFireGourd::create() { return platform::makeAutoreleased<TurretFireGourd>(); }

TurretFireGourd::TurretFireGourd() : TurretContinuouslyShoot(TURRET_FIRE_GOURD) {}

bool TurretFireGourd::init()
{
    BulletFireGourd* flame = BulletFireGourd::create();
    if (!flame) return false;
    beam = flame;
    beam->setPosition(bodySize.width * 0.5f, bodySize.height * 0.5f);
    // Anchored at its bottom centre, the flame turns around the gourd's middle and stretches away
    // from it.
    beam->setAnchorPoint(Vec2(0.5f, 0));
    addChild(beam, 1);
    beam->launchBullet();
    beam->setVisible(false);
    return TurretBase::init();
}

void TurretFireGourd::update(float dt)
{
    (void)dt;
    updateUpgradable();
    if (paused) return;
    if (searching) {
        beam->setVisible(false);
        const Vec2 point = getAttackPoint();
        // A zero in either coordinate means that no target was found, so the search goes on next
        // frame.
        if (point.x != 0 && point.y != 0) {
            searching = false;
            attacking = true;
            soundRestart = true;
        }
    } else if (attacking) {
        attack();
    }
}

void TurretFireGourd::rotateTo(Vec2 target)
{
    rotating = false;
    const float angle = getRotateAngle(target);
    topSprite->setRotation(angle);
    beam->setRotation(angle);
    beam->setScaleY(getPosition().distance(target) / static_cast<float>(attackRange));
    beam->setVisible(true);
}

void TurretFireGourd::attack()
{
    Vec2 point;
    Enemy* enemy = nullptr;
    Obstacle* obstacle = nullptr;
    // checkLock fills in the point and the locked enemy or obstacle; when it fails, nothing is
    // turned or burned.
    if (!checkLock(point, enemy, obstacle)) return;
    const float angle = getRotateAngle(point);
    if (std::fabs(angle - topSprite->getRotation()) < kFacingTolerance) {
        rotateTo(point);
        if (enemy) burnEnemy(enemy);
        if (obstacle) burnObstacle(obstacle);
        return;
    }
    // A running turn is left to finish; starting another would put two rotations on the same
    // sprite.
    if (rotating) return;
    // The callback runs after this method has returned, so it captures its own copy of the point.
    const std::vector<Vec2> points{point};
    topSprite->runAction(
        platform::Sequence::create(platform::RotateTo::create(kTurnSeconds, angle),
                                   platform::CallFunc::create([this, points] { doActionAfterRotate(points); })));
    // The flame makes the same turn in the same time, which keeps it in line with the gourd.
    beam->runAction(platform::RotateTo::create(kTurnSeconds, angle));
    rotating = true;
}

void TurretFireGourd::doActionAfterRotate(const std::vector<Vec2>& points)
{
    beam->setVisible(true);
    rotating = false;
    if (points.empty()) return;
    Vec2 target = points.front();
    TivTMXTiledMap* battle = map();
    if (!battle) return;
    // An enemy may have walked on during the turn, so its present position replaces the saved
    // point.
    if ((lockOnEnemy && lockedEnemy.get()) || lockOnFocusEnemy) {
        Enemy* enemy = lockOnFocusEnemy ? battle->getFocusEnemy() : lockedEnemy.get();
        if (!isStillAlive(enemy)) return;
        target = enemy->getPosition();
        rotateTo(target);
    } else {
        // The turn has already set the angle, so only the flame's length is left to set.
        beam->setScaleY(getPosition().distance(target) / static_cast<float>(attackRange));
    }
    // The one burn at the end of the turn, while the lock still holds.
    if (lockOnFocusObstacle) {
        // The player's focus can change during the turn; only the object that was locked is
        // burned.
        if (battle->getFocusObstacle() && battle->getFocusObstacle() == lockedFocusObject)
            burnObstacle(battle->getFocusObstacle());
    } else if (lockOnFocusEnemy) {
        if (battle->getFocusEnemy() && battle->getFocusEnemy() == lockedFocusObject) burnEnemy(battle->getFocusEnemy());
    } else if (lockOnEnemy) {
        if (isStillAlive(lockedEnemy.get())) burnEnemy(lockedEnemy.get());
    }
}
