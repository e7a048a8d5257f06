// How a turret chooses what to shoot, aims, and sends a bullet off; the circle tests it shares.
#include "battle/BattleGeometry.h"
#include "battle/BattleTrace.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/bullets/BulletBase.h"
#include "battle/turrets/TurretBase.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"

#include <algorithm>
#include <cmath>

using platform::Vec2;

// Picks the point a turret shoots at, works out the aim and hands a finished bullet to the map. An
// attack step asks aimOrSearch for a point, which goes through getBulletTargetPos and leaves
// targetEnemy and targetIsFocus behind for the shot. fireBullet and
// setBulletBombTypeAndFireFocusTarget then prepare the bullet from that state, so the aim has to
// come first. The map is looked up anew in each method that needs it and may be null.
bool TurretBase::isStillAlive(const Enemy* enemy)
{
    TivTMXTiledMap* battle = map();
    // Membership in the map's array is tested before status and HP, and && stops at the first
    // failure, so neither is read from an enemy that has left the array.
    return enemy && battle && battle->getEnemyArray().contains(enemy) && enemy->getStatus() == STATUS_LIVE &&
           enemy->getHP() > 0;
}

bool TurretBase::isStillWalking(const Enemy* enemy)
{
    TivTMXTiledMap* battle = map();
    // HP is left out here, so an enemy at zero HP passes as long as its status is still
    // STATUS_LIVE.
    return enemy && battle && battle->getEnemyArray().contains(enemy) && enemy->getStatus() == STATUS_LIVE;
}

bool TurretBase::isEnemyInReach(const Enemy* enemy) const
{
    // The limit is inclusive: with an attack range of 150, an enemy 185 points away is in reach
    // and one at 186 is not.
    return enemy && getPosition().distance(enemy->getPosition()) <= static_cast<float>(attackRange) + kEnemyReachExtra;
}

// The map keeps a killed focus target until its removal pass; a turret does not waste shots on a
// target that is already dying.
bool TurretBase::isFocusEnemyInReach() const
{
    TivTMXTiledMap* battle = map();
    return battle && battle->isFocusEnemy() && battle->getFocusEnemy()->isAlive() &&
           isEnemyInReach(battle->getFocusEnemy());
}

bool TurretBase::isFocusObstacleInRange() const
{
    TivTMXTiledMap* battle = map();
    return battle && battle->isFocusObstacle() && battle->getFocusObstacle()->isAlive() &&
           isRoundIntersectRectangle(getPosition(), battle->getFocusObstacle()->getRect());
}

std::optional<Vec2> TurretBase::aimOrSearch()
{
    const Vec2 target = getBulletTargetPos();
    if (target.x == 0 || target.y == 0) {
        searching = true;
        return std::nullopt;
    }
    // The counter restarts only on the change from searching to having a target. Resetting it on
    // each call would keep the reload from ever running its length.
    if (searching) {
        searching = false;
        frameCounter = 0;
    }
    return target;
}

Vec2 TurretBase::getBulletTargetPos()
{
    TivTMXTiledMap* battle = map();
    if (!battle) return Vec2();
    if (isFocusEnemyInReach()) {
        targetIsFocus = true;
        targetEnemy.set(battle->getFocusEnemy());
        return battle->getFocusEnemy()->getPosition();
    }
    // A focus enemy that exists but is out of reach still rules out the focus obstacle here. The
    // turret then falls through to the nearest enemy.
    if (!battle->isFocusEnemy() && isFocusObstacleInRange()) {
        targetIsFocus = true;
        // An obstacle is not an Enemy, so the reference is emptied rather than left on the enemy
        // of an earlier shot.
        targetEnemy.reset();
        const platform::Rect r = battle->getFocusObstacle()->getRect();
        return Vec2(r.getMidX(), r.getMidY());
    }
    Enemy* nearest = getTargetEnemy();
    if (nearest && nearest->getStatus() == STATUS_LIVE && nearest->getHP() > 0) {
        targetIsFocus = false;
        targetEnemy.set(nearest);
        return nearest->getPosition();
    }
    targetEnemy.reset();
    return Vec2();
}

Enemy* TurretBase::getTargetEnemy() const
{
    TivTMXTiledMap* battle = map();
    if (!battle) return nullptr;
    const Vec2& p = getPosition();
    const float reach = static_cast<float>(attackRange) + kEnemyReachExtra;
    double best = 2147483648.0;
    Enemy* chosen = nullptr;
    for (Enemy* enemy : battle->getEnemyArray()) {
        // One already falling is no target: the turret would turn away from the living for it.
        if (enemy->getStatus() != STATUS_LIVE || !enemy->isAlive()) continue;
        const float d = p.distance(enemy->getPosition());
        // The strict comparison with best keeps the earlier enemy of the array when two are
        // equally near.
        if (d <= reach && d < best) {
            best = d;
            chosen = enemy;
        }
    }
    return chosen;
}

float TurretBase::getRotateAngle(Vec2 target) const
{
    // The turret node itself never turns, so its own space is the map's, moved to its centre.
    const Vec2 v = target - getPosition();
    const float length = v.length();
    if (length == 0) return 0;
    // The clamp guards against rounding that would push the ratio past 1 and make acos return NaN.
    // An offset of (30, 40) has length 50 and ratio 0.8, about 36.9 degrees; (-30, 40) gives the
    // same angle negated.
    const float angle = std::acos(std::clamp(v.y / length, -1.0f, 1.0f)) * 57.29578f;
    return v.x <= 0 ? -angle : angle;
}

void TurretBase::initSpeedAndAngle(Vec2 target, float& speedX, float& speedY, float& angle) const
{
    Vec2 d = target - getPosition();
    const float length = d.length();
    // The offset becomes a unit direction, so (30, 40) with both bullet speeds at 10 gives speeds
    // of 6 and 8. A target on the turret's own centre has no direction, and the fixed one avoids
    // dividing by zero.
    d = length != 0 ? Vec2(d.x / length, d.y / length) : Vec2(1, 0);
    speedX = bulletSpeedX * d.x;
    speedY = bulletSpeedY * d.y;
    angle = getRotateAngle(target);
}

void TurretBase::fireBullet(Vec2 target, BulletBase* bullet)
{
    bullet->initLV(turretLevel);
    float speedX = 0, speedY = 0, angle = 0;
    initSpeedAndAngle(target, speedX, speedY, angle);
    bullet->initRotationAndSpeed(angle, speedX, speedY);
    sendBullet(bullet, getBulletShootPosition());
}

void TurretBase::sendBullet(BulletBase* bullet, Vec2 at)
{
    TivTMXTiledMap* battle = map();
    bullet->setPosition(at);
    if (battle) {
        battle->addChild(bullet, bulletZOrder);
        battle->addBullet(bullet);
    }
    // Launched last, when the bullet has its position and, if there is a map, its parent and its
    // place in the bullet list.
    bullet->launchBullet();
    battletrace::shotFired(turretType, turretLevel, bullet->getKindName());
}

void TurretBase::setBulletBombTypeAndFireFocusTarget(BulletBase* bullet)
{
    bullet->setConvergeable(targetIsFocus);
    if (targetIsFocus) {
        // targetIsFocus dates from the aim, while the focus itself is read from the map now, the
        // enemy before the obstacle as in the aim.
        TivTMXTiledMap* battle = map();
        platform::Node* target = nullptr;
        if (battle && battle->isFocusEnemy())
            target = battle->getFocusEnemy();
        else if (battle && battle->isFocusObstacle())
            target = battle->getFocusObstacle();
        bullet->setConvergeTarget(target);
        if (!target) bullet->setConvergeable(false);  // the focus ended between the aim and the shot
    }
    bullet->setBombable(bombable);
}

bool TurretBase::isRoundIntersectRectangle(Vec2 centre, const platform::Rect& rect) const
{
    const float midX = rect.getMidX(), midY = rect.getMidY();
    const float halfW = rect.size.width / 2, halfH = rect.size.height / 2;
    // Clamping the centre's offset to the half sizes gives the nearest point of the rectangle. A
    // rectangle 52 wide centred 100 points to the right at the same height has it 74 away, so a
    // range of 74 just touches. A centre inside the rectangle gives distance 0.
    const Vec2 closest(midX + std::clamp(centre.x - midX, -halfW, halfW),
                       midY + std::clamp(centre.y - midY, -halfH, halfH));
    return centre.distance(closest) <= static_cast<float>(attackRange);
}

bool TurretBase::isRoundIntersectRotatedRectangle(Vec2 centre, float radius, const platform::Rect& rect, float rotation)
{
    return ::isRoundIntersectRotatedRectangle(centre, radius, rect, rotation);
}
