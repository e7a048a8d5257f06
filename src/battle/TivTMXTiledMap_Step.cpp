// The battle map's per-frame step in its fixed order, the crop damage and the clean-up passes
// for spent bullets, dead enemies (with the spare-enemy pool) and destroyed obstacles.
#include "battle/TivTMXTiledMap.h"

#include "battle/BattleScreenHooks.h"
#include "battle/BattleTrace.h"
#include "battle/bullets/BulletBase.h"
#include "battle/turrets/TurretBase.h"
#include "battle/turrets/TurretConstants.h"
#include "battle/units/Enemy.h"
#include "battle/units/Gorvo.h"
#include "battle/units/Obstacle.h"
#include "framework/TivAudioManager.h"
#include "platform/sprites/Animation.h"
#include "platform/ui/Label.h"
#include "presentation/AnimationManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using platform::Vec2;

namespace {
// The first-time tutorial asks for focus fire, and shows the props, once an enemy has come this
// far along the first map's road: past its bend, just before the hinted turret can reach it.
constexpr float kTutorialHintLeft = 250;
constexpr float kTutorialHintTop = 370;
}  // namespace

void TivTMXTiledMap::update(float dt)
{
    (void)dt;
    if (startCounter < kBattleStartCount || battleOver) {
        refreshWaveLookahead();
        return;
    }
    if (!firstWaveTraced) {
        firstWaveTraced = true;
        battletrace::waveBegun(currentWave, totalWaves);
    }
    updateEnemy();
    updateGorvo();
    updateDiedBullet();
    updateDiedEnemy();
    updateDiedObstacle();
    updateCheckGamePassed();
    updateDiedTornado();
    updateDiedBomb();
    updateTurretLoopSounds();
    refreshWaveLookahead();
}

void TivTMXTiledMap::updateGorvo()
{
    std::vector<Enemy*> arrived;
    if (currentWave == 2) secondWavePauseGame();
    for (Enemy* enemy : enemyArray) {
        if (enemy->getStatus() != STATUS_LIVE) continue;
        const Vec2 p = enemy->getPosition();
        if (p.x >= kTutorialHintLeft && p.y < kTutorialHintTop) {
            if (currentWave == 1) focusFirePauseGame();
            if (currentWave == 2) createPropHelpPauseGame();
        }
        // A dying enemy (its death animation still playing) has no bite left.
        if (!enemy->isAlive() || !gorvoRect.containsPoint(p)) continue;
        enemy->stopForEatGorvo();
        arrived.push_back(enemy);
        sugarHP = std::max(0, sugarHP - (isLargeEnemyType(enemy->getEnemyType()) ? 2 : 1));
        korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/crash.mp3");
        if (gorvo) gorvo->setHp(sugarHP);
        hpLabel->setString(std::to_string(sugarHP));
        battletrace::enemyReachedCrop(*enemy, sugarHP);
        if (sugarHP == 0) {
            loseBattle();
            return;
        }
    }
    for (Enemy* enemy : arrived) {
        if (enemy == focusEnemy) clearFocusEnemy();
        enemyArray.eraseObject(enemy);
        addDiedEnemyToCache(enemy);
    }
}

void TivTMXTiledMap::updateDiedBullet()
{
    // Alive until every unit it hit has let go and the list is swept.
    std::vector<platform::RefPtr<BulletBase>> spent;
    for (BulletBase* bullet : bulletArray)
        if (bullet->getStatus() == STATUS_DEAD) spent.emplace_back(bullet);
    if (spent.empty()) return;
    std::vector<const BulletBase*> gone;
    gone.reserve(spent.size());
    for (const platform::RefPtr<BulletBase>& bullet : spent) {
        bullet->handOffHits();
        bulletGrid.remove(bullet.get());
        bullet->removeFromParent(true);
        gone.push_back(bullet.get());
    }
    // One sweep for all of them, the flying ones keeping their order.
    std::sort(gone.begin(), gone.end(), std::less<const BulletBase*>());
    bulletArray.eraseIf([&gone](BulletBase* bullet) {
        return std::binary_search(gone.begin(), gone.end(), bullet, std::less<const BulletBase*>());
    });
}

void TivTMXTiledMap::updateDiedEnemy()
{
    std::vector<Enemy*> dead;
    for (Enemy* enemy : enemyArray)
        if (enemy->getStatus() == STATUS_DEAD) dead.push_back(enemy);
    // A frozen enemy's ice goes with it.
    for (Enemy* enemy : dead)
        if (enemy->getFreezeNumber() > Enemy::kFrozenMark) removeChildByTag(enemy->getFreezeNumber(), true);
    for (Enemy* enemy : dead) {
        if (enemy == focusEnemy) clearFocusEnemy();
        addDiedEnemyToCache(enemy);
    }
}

void TivTMXTiledMap::addDiedEnemyToCache(Enemy* enemy)
{
    platform::RefPtr<Enemy> keep(enemy);
    enemyArray.eraseObject(enemy);
    if (Enemy::enemyCacheArray.contains(enemy)) return;
    if (Enemy::enemyCacheArray.size() < Enemy::kSparePoolLimit) {
        Enemy::enemyCacheArray.pushBack(enemy);
        // A pause of the map holds a dying enemy too (it is still on the road); the map's resume
        // wakes only the ones alive by then, so one that died meanwhile comes out of the pool held
        // for good and blocks its wave.
        enemy->resume();
        enemy->resetData(false);
        enemy->setPosition(-1000, -1000);
        enemy->setVisible(false);
        enemy->setState(STATUS_POOLED);
    } else {
        enemy->removeFromParent(true);
    }
}

void TivTMXTiledMap::updateDiedObstacle()
{
    std::vector<Obstacle*> destroyed;
    for (Obstacle* obstacle : obstacleArray)
        if (obstacle->getStatus() == STATUS_DEAD) destroyed.push_back(obstacle);
    for (Obstacle* obstacle : destroyed) {
        if (obstacle == focusObstacle) clearFocusObstacle();
        const Vec2 gl = postionToTileGL(obstacle->getPosition());
        const int c0 = static_cast<int>(gl.x), r0 = static_cast<int>(gl.y);
        for (int c = c0; c < c0 + obstacle->getTileWidth(); ++c)
            for (int r = r0; r < r0 + obstacle->getTileHeight(); ++r)
                if (c >= 0 && c < kGridColumns && r >= 0 && r < kGridRows && tileState[c][r] != TILE_TURRET)
                    tileState[c][r] = TILE_TOUCHABLE;
        platform::RefPtr<Obstacle> keep(obstacle);
        obstacleArray.eraseObject(obstacle);
        obstacle->removeFromParent(true);
    }
    if (obstacleArray.empty()) showHarvest();
}

void TivTMXTiledMap::addBullet(BulletBase* bullet)
{
    bulletArray.pushBack(bullet);
    bulletGrid.add(bullet);
}

void TivTMXTiledMap::setSugarHP(int hp)
{
    sugarHP = std::max(0, hp);
    if (gorvo) gorvo->setHp(sugarHP);
    if (hpLabel) hpLabel->setString(std::to_string(sugarHP));
    battletrace::cropHealth(sugarHP, "heal");
}

namespace {
// An obstacle's poison runs in its own step and its fall in its smoke's animation: holding both
// keeps a held (or ended) battle from paying for it.
void holdObstacle(Obstacle* obstacle, bool hold)
{
    hold ? obstacle->pause() : obstacle->resume();
    for (platform::Node* part : obstacle->getChildren()) hold ? part->pause() : part->resume();
}
}  // namespace

void TivTMXTiledMap::pauseMap()
{
    isPaused = true;
    for (Enemy* enemy : enemyArray)
        if (enemy->getStatus() == STATUS_LIVE) enemy->pause();
    for (BulletBase* bullet : bulletArray) bullet->pauseBullet();
    for (TurretBase* turret : turretArray) turret->pauseTurret();
    for (Obstacle* obstacle : obstacleArray) holdObstacle(obstacle, true);
    // Nothing sounds from a held map; the next step after the resume starts a beam's loop again.
    silenceBeamLoops();
}

void TivTMXTiledMap::resumeMap()
{
    isPaused = false;
    for (Enemy* enemy : enemyArray)
        if (enemy->getStatus() == STATUS_LIVE) enemy->resume();
    for (BulletBase* bullet : bulletArray) bullet->resumeBullet();
    for (TurretBase* turret : turretArray) turret->resumeTurret();
    for (Obstacle* obstacle : obstacleArray) holdObstacle(obstacle, false);
}

bool TivTMXTiledMap::areObstaclesCleared() const
{
    for (const Obstacle* obstacle : obstacleArray)
        if (obstacle->isAlive()) return false;
    return true;
}

void TivTMXTiledMap::searchTargetAndAttack(Vec2 center, int radius, float power, TurretType turretType,
                                           bool toObstacles, BulletBase* bullet)
{
    const TurretConstants* kind = turretConstants(turretType);
    if (!kind || kind->splash.effect == 0) return;
    const EffectType effect = static_cast<EffectType>(kind->splash.effect);
    if (radius <= 0) return;
    // The splash's look, found when the first unit in reach needs it.
    platform::Animation* look = nullptr;
    auto splashLook = [&look, effect] {
        if (!look) look = AnimationManager::getInstance()->createAnimationEffect(effect);
        return look;
    };
    if (toObstacles) {
        // Obstacles are never slowed; one without a type ignores the splash itself.
        const std::vector<Obstacle*> obstacles = obstacleArray.raw();
        for (Obstacle* obstacle : obstacles) {
            const float d = center.distance(obstacle->getPosition());
            if (d <= 0 || d > static_cast<float>(radius)) continue;
            const float damage = power * (static_cast<float>(radius) - d) / static_cast<float>(radius);
            obstacle->showAttacked(damage, splashLook(), turretType);
        }
        return;
    }
    const std::vector<Enemy*> enemies = enemyArray.raw();  // a kill must not change the list walked
    // An enemy farther than the radius along either axis is farther in all: it is passed over before
    // the distance is taken (with a point to spare, so that rounding never decides).
    const float reach = static_cast<float>(radius) + 1;
    for (Enemy* enemy : enemies) {
        const Vec2 at = enemy->getPosition();
        if (std::fabs(at.x - center.x) > reach || std::fabs(at.y - center.y) > reach) continue;
        const float d = center.distance(at);
        if (enemy->getHP() <= 0 || d <= 0 || d > static_cast<float>(radius)) continue;
        const float damage = power * (static_cast<float>(radius) - d) / static_cast<float>(radius);
        if (enemy->isAlive()) battletrace::enemyHit(*enemy, turretType, "splash", damage);
        enemy->showAttacked(damage, splashLook());
        // A slowing splash slows what it spares.
        if (bullet && bullet->getCutSpeedBool() && enemy->getHP() > 0) {
            bullet->slowEnemy(*enemy);
            enemy->showAttackedAni(turretType);
        }
    }
}

void TivTMXTiledMap::focusFirePauseGame()
{
    if (gameLayer) gameLayer->focusFire(0.1f);
}

void TivTMXTiledMap::secondWavePauseGame()
{
    if (gameLayer) gameLayer->focusFireForObstacle();
}

void TivTMXTiledMap::createPropHelpPauseGame()
{
    if (gameLayer) gameLayer->createPropHelp();
}
