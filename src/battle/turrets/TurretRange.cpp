// The area turrets' reach test, burst and area damage.
#include "battle/turrets/TurretRange.h"

#include "battle/BattleTrace.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "presentation/AnimationManager.h"

#include <algorithm>
#include <vector>

// Keeps one burst animation for each level and strikes whatever lives inside the circle at the
// moment of firing. An attack step first tests the reach; with a target there it runs showFireAni,
// which starts the burst and then calls fire for the damage. The searching flag carries over
// between attempts and marks a turret that found nothing last time.
TurretRange::TurretRange(TurretType type, const int (&fireAnimations)[kTurretLevelCount], const RangeSlow& rangeSlow)
    : TurretBase(type), slows(constants().slowSlot >= 0), slow(rangeSlow)
{
    AnimationManager* animations = AnimationManager::getInstance();
    for (int level = 0; level < kTurretLevelCount; ++level)
        fireAnimates[level] = animations->createAnimate(static_cast<TivAnimationType>(fireAnimations[level]));
}

bool TurretRange::init()
{
    // The base must succeed first; the burst sprite is then centred on the body size.
    if (!TurretBase::init()) return false;
    effectSprite = platform::Sprite::create();
    effectSprite->setPosition(bodySize.width * 0.5f, bodySize.height * 0.5f);
    addChild(effectSprite, 300);
    return true;
}

void TurretRange::update(float dt)
{
    // The icon follows the turret (it may have been moved since launch).
    TurretBase::launchTurret();
    TurretBase::update(dt);
}

bool TurretRange::isInAttackRange() const
{
    // The focused enemy or obstacle is asked about first; only without one in reach does any
    // target enemy count.
    if (isFocusEnemyInReach()) return true;
    if (isFocusObstacleInRange()) return true;
    return getTargetEnemy() != nullptr;
}

void TurretRange::attack()
{
    if (!isInAttackRange()) {
        searching = true;
        return;
    }
    // The first burst after a search restarts the frame count, so frames spent waiting do not
    // count on.
    if (searching) {
        searching = false;
        frameCounter = 0;
    }
    showFireAni();
    showAttackAni();
}

void TurretRange::showFireAni()
{
    if (platform::Animate* burst = fireAnimates[turretLevel].get()) {
        // A clone is played, so the speed set for this burst leaves the stored animation as it
        // was.
        platform::Animate* play = burst->clone();
        play->setDelayPerUnit(GameGlobal::sharedGlobal().isSpeedable() ? 0.01f : 0.02f);
        play->setRestoreOriginalFrame(true);
        effectSprite->stopAllActions();
        effectSprite->runAction(play);
    }
    // The damage does not depend on the picture: a level without an animation still hurts.
    fire();
}

void TurretRange::fire()
{
    playFireSound();
    TivTMXTiledMap* battle = map();
    if (!battle) return;
    const platform::Vec2& p = getPosition();
    const float reach = static_cast<float>(attackRange) + kEnemyReachExtra;
    // A kill must not change the list walked.
    const std::vector<Enemy*> enemies = battle->getEnemyArray().raw();
    for (Enemy* enemy : enemies) {
        if (enemy->getStatus() != STATUS_LIVE || p.distance(enemy->getPosition()) > reach) continue;
        // Traced before the damage, since the hit may end the enemy's life.
        if (enemy->isAlive()) battletrace::enemyHit(*enemy, turretType, "area", hurt);
        enemy->showAttacked(hurt, turretType);
        if (slows) {
            enemy->laySlow(constants().slowSlot, slowLength(), slow.factors[turretLevel]);
        }
    }
    const std::vector<Obstacle*> obstacles = battle->getObstacleArray().raw();
    for (Obstacle* obstacle : obstacles) {
        // An obstacle is tested by its whole rectangle, so its edge in the circle is enough; an
        // enemy is tested by its position.
        if (obstacle->getStatus() != STATUS_LIVE || !isRoundIntersectRectangle(p, obstacle->getRect())) continue;
        obstacle->showAttacked(hurt, turretType);
    }
}

int TurretRange::slowLength() const
{
    const int table = static_cast<int>(slow.frames[turretLevel]);
    // A factor of 0 is a full stop and is capped: a table value of 120 with a longest stop of 100
    // gives 100. Other factors keep the table's length.
    return slow.factors[turretLevel] == 0 ? std::min(table, longestStop()) : table;
}
